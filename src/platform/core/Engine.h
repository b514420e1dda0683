#pragma once
// The main loop of the engine: one frame in a fixed order, with hooks where a backend plugs in.

#include <functional>

namespace engine {

// One frame, in this order:
//   start of the components that have not started yet,
//   fixed steps (0..n of Time::fixedDeltaTime of scaled time): fixedUpdate of all, then the physics hook,
//   input hook, update, due routines and named calls, tween hook, lateUpdate, draw hook,
//   destruction of what was queued, pending scene loads.
class Engine {
public:
    static void frame(float pUnscaledDeltaSeconds);
    static void setInputHook(std::function<void()> pHook);
    static void setDrawHook(std::function<void()> pHook);
    static void setPhysicsHook(std::function<void(float)> pHook);
    static void setTweenHook(std::function<void(float, float)> pHook);
    // The first request tells every live component (onApplicationQuit) at once, before anything is torn down.
    static void requestQuit();
    static bool quitRequested();
    // The application goes to the background (true) or comes back (false); each change is told to every live
    // component (onApplicationPause).
    static void setApplicationPaused(bool pPaused);
    static bool applicationPaused();
    // Tests: destroys every object (with their callbacks) and clears scenes, time, timers, hooks and registrations.
    static void reset();

    static bool inFrame();
    // At a high time scale physics falls behind rather than stalling the frame; the rest of the backlog is dropped.
    static void setMaxFixedStepsPerFrame(int pSteps);
    static int maxFixedStepsPerFrame();
    static constexpr int DEFAULT_MAX_FIXED_STEPS = 10;

private:
    static void runFixedSteps();
};

}  // namespace engine
