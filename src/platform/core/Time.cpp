/*
 * Holds the game's clocks in one static Clock and advances them once per frame in beginFrame().
 * Times are added up in double and narrowed to float only in the public getters. The scheduler
 * moves currentTime to each timer's due time during its walk and then calls restoreFrameTime(),
 * while frameTime keeps the frame's own value.
 */
#include "platform/core/Time.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

struct Clock {
    double frameTime = 0;    // scaled time at the start of this frame
    double currentTime = 0;  // what time() reports: the frame time, or a timer's due time while it runs
    double unscaledTime = 0;
    double levelLoadTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    std::uint64_t frames = 0;
    bool inFixedStep = false;
};

Clock& clock()
{
    static Clock c;
    return c;
}

}  // namespace

float Time::deltaTime()
{
    // Only the reported delta changes in a fixed step; the stored frame delta is kept for the rest
    // of the frame.
    return clock().inFixedStep ? FIXED_DELTA_TIME : clock().deltaTime;
}

float Time::unscaledDeltaTime()
{
    return clock().unscaledDeltaTime;
}

float Time::fixedDeltaTime()
{
    return FIXED_DELTA_TIME;
}

float Time::time()
{
    return static_cast<float>(clock().currentTime);
}

float Time::unscaledTime()
{
    return static_cast<float>(clock().unscaledTime);
}

float Time::timeSinceLevelLoad()
{
    return static_cast<float>(clock().currentTime - clock().levelLoadTime);
}

void Time::setTimeScale(float pScale)
{
    // std::clamp would let NaN through, and NaN would then spoil every later scaled time.
    if (!std::isfinite(pScale)) {
        Log::warning("Time scale " + std::to_string(pScale) + " ignored");
        return;
    }
    clock().timeScale = std::clamp(pScale, 0.f, MAX_TIME_SCALE);
}

float Time::timeScale()
{
    return clock().timeScale;
}

std::uint64_t Time::frameCount()
{
    return clock().frames;
}

double Time::preciseTime()
{
    return clock().currentTime;
}

double Time::preciseUnscaledTime()
{
    return clock().unscaledTime;
}

void Time::beginFrame(float pUnscaledDelta)
{
    auto& c = clock();
    ++c.frames;
    c.unscaledDeltaTime = pUnscaledDelta;
    // The scale is read once here, so a setTimeScale() during a frame shows from the next one. A
    // delta of 0.5 at scale 2 adds 1.0 to frameTime and 0.5 to unscaledTime.
    c.deltaTime = pUnscaledDelta * c.timeScale;
    c.unscaledTime += pUnscaledDelta;
    c.frameTime += c.deltaTime;
    c.currentTime = c.frameTime;
}

void Time::setInFixedStep(bool pInFixedStep)
{
    clock().inFixedStep = pInFixedStep;
}

void Time::setCurrentTime(double pTime)
{
    clock().currentTime = pTime;
}

void Time::restoreFrameTime()
{
    clock().currentTime = clock().frameTime;
}

void Time::markLevelLoaded()
{
    clock().levelLoadTime = clock().currentTime;
}

void Time::reset()
{
    clock() = Clock{};
}

}  // namespace engine
