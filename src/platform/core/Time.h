#pragma once
// The game clock: scaled and unscaled frame time, the global time scale and the fixed physics step.

#include <cstdint>

namespace engine {

struct Time {
public:
    // Inside fixedUpdate and the physics hook deltaTime() is the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    // Inside a named call or a routine woken by a timed wait this is the time the call was due.
    static float time();
    static float unscaledTime();
    static float timeSinceLevelLoad();
    static void setTimeScale(float pScale);  // clamped to 0..MAX_TIME_SCALE
    static float timeScale();
    // Frames begun so far; the first frame is number 1.
    static std::uint64_t frameCount();

    // The same clocks in double, which timers compare against so that long sessions keep their precision.
    static double preciseTime();
    static double preciseUnscaledTime();

    static constexpr float MAX_TIME_SCALE = 100.f;
    static constexpr float FIXED_DELTA_TIME = 0.02f;

private:
    friend class Engine;
    friend class Scheduler;
    friend class SceneManager;
    static void beginFrame(float pUnscaledDelta);
    static void setInFixedStep(bool pInFixedStep);
    static void setCurrentTime(double pTime);
    static void restoreFrameTime();
    static void markLevelLoaded();
    static void reset();
};

}  // namespace engine
