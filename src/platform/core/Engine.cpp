/*
 * Runs the game loop one frame at a time, in a fixed order that game code can rely on. The hooks,
 * the fixed-step backlog and the quit and pause flags sit in one shared LoopState, which every
 * function here reaches through loop(). Hooks are optional: an empty one is skipped, and a set one
 * stays until replaced or reset.
 */
#include "platform/core/Engine.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

struct LoopState {
    std::function<void()> input;
    std::function<void()> draw;
    std::function<void(float)> physics;
    std::function<void(float, float)> tween;
    // Scaled seconds not yet used up by fixed steps, carried from frame to frame.
    double fixedBacklog = 0;
    int maxFixedSteps = Engine::DEFAULT_MAX_FIXED_STEPS;
    bool inFrame = false;
    bool quit = false;
    bool paused = false;
};

LoopState& loop()
{
    // Built on first use, so a hook can be set before main begins.
    static LoopState s;
    return s;
}

// Clears the in-frame flag however the frame ends, an exception from game code included.
struct FrameScope {
    FrameScope() { loop().inFrame = true; }
    ~FrameScope() { loop().inFrame = false; }
};

}  // namespace

void Engine::runFixedSteps()
{
    auto& s = loop();
    World& world = World::get();
    const double step = Time::FIXED_DELTA_TIME;
    s.fixedBacklog += Time::deltaTime();
    int steps = 0;
    // The tolerance keeps a frame of exactly one step from losing it to rounding.
    while (s.fixedBacklog >= step - 1e-9 && steps < s.maxFixedSteps) {
        // The tolerance can admit a step slightly larger than the backlog; max stops the remainder
        // going below zero.
        s.fixedBacklog = std::max(0.0, s.fixedBacklog - step);
        ++steps;
        Time::setInFixedStep(true);
        world.runPass(World::Pass::FixedUpdate);
        if (s.physics) {
            s.physics(Time::FIXED_DELTA_TIME);
        }
        Time::setInFixedStep(false);
    }
    if (s.fixedBacklog >= step) {
        // At the step limit whole steps are dropped and the fraction kept, so a slow frame leaves
        // no growing debt. With a step of 0.02, a limit of 5 and a backlog of 0.25, five steps
        // leave 0.15, which becomes 0.01.
        s.fixedBacklog = std::fmod(s.fixedBacklog, step);
    }
}

void Engine::frame(float pUnscaledDeltaSeconds)
{
    auto& s = loop();
    if (s.inFrame) {
        Log::error("Engine::frame called from inside a frame");
        return;
    }
    if (!std::isfinite(pUnscaledDeltaSeconds) || pUnscaledDeltaSeconds < 0) {
        Log::warning("Frame step " + std::to_string(pUnscaledDeltaSeconds) + " s taken as 0");
        pUnscaledDeltaSeconds = 0;
    }
    // Comes after the nested-call check, or a refused call would clear the outer frame's flag on
    // returning.
    FrameScope scope;
    World& world = World::get();
    Time::beginFrame(pUnscaledDeltaSeconds);
    world.startPending();
    runFixedSteps();
    if (s.input) {
        s.input();
    }
    world.runPass(World::Pass::Update);
    Scheduler::get().runDue();
    if (s.tween) {
        s.tween(Time::deltaTime(), Time::unscaledDeltaTime());
    }
    world.runPass(World::Pass::LateUpdate);
    if (s.draw) {
        s.draw();
    }
    // After drawing, so objects queued for destruction during this frame still exist when it is
    // drawn.
    world.processDestroyed();
    SceneManager::processPending();
    // What the new scene's build queued for destruction goes now, not a frame later.
    world.processDestroyed();
}

void Engine::setInputHook(std::function<void()> pHook)
{
    loop().input = std::move(pHook);
}

void Engine::setDrawHook(std::function<void()> pHook)
{
    loop().draw = std::move(pHook);
}

void Engine::setPhysicsHook(std::function<void(float)> pHook)
{
    loop().physics = std::move(pHook);
}

void Engine::setTweenHook(std::function<void(float, float)> pHook)
{
    loop().tween = std::move(pHook);
}

void Engine::requestQuit()
{
    if (loop().quit) {
        return;
    }
    // Set before delivery, so a handler that requests quitting again returns at once instead of
    // recursing.
    loop().quit = true;
    World::get().deliverApplicationQuit();
}

void Engine::setApplicationPaused(bool pPaused)
{
    if (loop().paused == pPaused) {
        return;
    }
    loop().paused = pPaused;
    World::get().deliverApplicationPause(pPaused);
}

bool Engine::applicationPaused()
{
    return loop().paused;
}

bool Engine::quitRequested()
{
    return loop().quit;
}

bool Engine::inFrame()
{
    return loop().inFrame;
}

void Engine::setMaxFixedStepsPerFrame(int pSteps)
{
    // At least one step, or fixed updates would stop altogether.
    loop().maxFixedSteps = std::max(1, pSteps);
}

int Engine::maxFixedStepsPerFrame()
{
    return loop().maxFixedSteps;
}

void Engine::reset()
{
    if (loop().inFrame) {
        Log::error("Engine::reset called from inside a frame");
        return;
    }
    World::get().reset();
    Scheduler::get().reset();
    SceneManager::reset();
    Time::reset();
    Random::seed(Random::DEFAULT_SEED);
    // Drops the hooks and step limit too, so they must be set again afterwards.
    loop() = LoopState{};
}

}  // namespace engine
