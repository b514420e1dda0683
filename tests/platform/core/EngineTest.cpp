/*
 * Runs single engine frames and checks the order of their stages, the limit on fixed steps, and
 * the handling of bad steps, nested calls and a reset. Hooks and probe callbacks append to one
 * `calls` list, so a test can compare a whole frame with one expected sequence. `take()` empties
 * that list, which keeps set-up callbacks out of the next comparison.
 */
#include "CoreTestSupport.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

#include <gmock/gmock.h>

#include <limits>

using namespace engine;
using coretest::Probe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class EngineTest : public coretest::CoreTest {
protected:
    void hookAll()
    {
        Engine::setInputHook([this] { calls.push_back("input"); });
        Engine::setPhysicsHook([this](float pStep) {
            EXPECT_FLOAT_EQ(pStep, 0.02f);
            calls.push_back("physics");
        });
        Engine::setTweenHook([this](float, float) { calls.push_back("tween"); });
        Engine::setDrawHook([this] { calls.push_back("draw"); });
    }
};

TEST_F(EngineTest, FrameRunsInTheFixedOrder)
{
    hookAll();
    Probe& fresh = addProbe("p");
    step();
    take();
    fresh.invoke("call", 0, [this] { calls.push_back("named call"); });
    fresh.onLateUpdateDo = [&fresh] { destroy(fresh.gameObject()); };
    // 0.04 s holds two fixed steps of 0.02 s, hence two fixedUpdate and physics pairs before the
    // single update. The object destroyed in lateUpdate gets its teardown callbacks only after the
    // draw.
    step(1, 0.04f);
    EXPECT_THAT(take(), ElementsAre("p.fixedUpdate", "physics", "p.fixedUpdate", "physics", "input", "p.update",
                                    "named call", "tween", "p.lateUpdate", "draw", "p.onDisable", "p.onDestroy"));
}

TEST_F(EngineTest, FixedStepsAreCappedAndTheBacklogDropped)
{
    int physicsSteps = 0;
    Engine::setPhysicsHook([&](float) { ++physicsSteps; });
    Engine::setMaxFixedStepsPerFrame(3);
    Time::setTimeScale(100);
    // At 0.02 s a step, 10 s would need 500 steps; the cap runs 3 and drops the rest, so the next
    // 0.02 s frame owes just one.
    step(1, 0.1f);  // 10 s of game time
    EXPECT_EQ(physicsSteps, 3);
    Time::setTimeScale(1);
    physicsSteps = 0;
    step(1, 0.02f);
    EXPECT_EQ(physicsSteps, 1) << "the dropped backlog does not come back";
    Time::setTimeScale(0);
    step(5, 0.02f);
    EXPECT_EQ(physicsSteps, 1);
}

TEST_F(EngineTest, BadFrameStepIsTakenAsZero)
{
    LogCapture log;
    // The negative and the NaN step each log a warning and still count as a frame, but add no
    // time.
    step(1, -1.f);
    step(1, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(log.count(LogLevel::Warning), 2u);
    EXPECT_EQ(Time::time(), 0.f);
    EXPECT_EQ(Time::frameCount(), 2u);
}

TEST_F(EngineTest, NestedFrameAndResetAreRefused)
{
    Probe& probe = addProbe("p");
    LogCapture log;
    // Both calls come from inside a running frame, so each logs an error and has no effect: the
    // count stays at 1 and the object survives.
    probe.onUpdateDo = [] {
        Engine::frame(0.02f);
        Engine::reset();
    };
    step();
    EXPECT_EQ(log.count(LogLevel::Error), 2u);
    EXPECT_EQ(Time::frameCount(), 1u);
    EXPECT_NE(findObject("p"), nullptr);
}

TEST_F(EngineTest, ResetClearsHooksRegistrationsAndQuit)
{
    hookAll();
    SceneManager::registerScene("TitleScene", [](Scene&) {});
    Engine::requestQuit();
    EXPECT_TRUE(Engine::quitRequested());
    Engine::reset();
    EXPECT_FALSE(Engine::quitRequested());
    EXPECT_FALSE(SceneManager::hasScene("TitleScene"));
    step();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(Engine::maxFixedStepsPerFrame(), Engine::DEFAULT_MAX_FIXED_STEPS);
}

}  // namespace
