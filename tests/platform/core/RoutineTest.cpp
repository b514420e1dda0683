/*
 * Runs coroutines owned by a component and checks when each wait resumes, in what order, and what
 * ends a routine early. A body runs at once up to its first wait; after that the frames driven by
 * `step()` resume it. Frames are 0.02 s unless a test says otherwise, so a wait of 0.05 s ends in
 * the third. Routines write to `log`, `dueTimes` or locals of the test, and hold references to
 * those locals, so each routine must be finished or cancelled before they go out of scope.
 */
#include "CoreTestSupport.h"

#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

#include <gmock/gmock.h>

#include <stdexcept>

using namespace engine;
using coretest::Probe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Set when the routine's frame is destroyed, so tests can see that a cancelled routine was cleaned up.
struct Sentinel {
    bool* destroyed;
    ~Sentinel() { *destroyed = true; }
};

class RoutineTest : public coretest::CoreTest {
protected:
    Routine steps(bool& pGo)
    {
        co_await waitSeconds(0.05f);
        // While a timed wait resumes, the clock shows its due time and not the frame's, so this
        // logs 0.05 although the frame ends at 0.06. Four characters of "0.050000" are kept.
        log.push_back("seconds at " + std::to_string(Time::time()).substr(0, 4));
        co_await nextFrame();
        log.push_back("frame " + std::to_string(Time::frameCount()));
        co_await until([&pGo] { return pGo; });
        log.push_back("until at frame " + std::to_string(Time::frameCount()));
    }

    // Never returns, so its frame is freed only by cancelling it; the sentinel in that frame then
    // sets the flag.
    Routine ticking(int& pTicks, bool& pDestroyed, float pPeriod = 0.1f)
    {
        Sentinel sentinel{&pDestroyed};
        for (;;) {
            co_await waitSeconds(pPeriod);
            ++pTicks;
            dueTimes.push_back(Time::time());
        }
    }

    std::vector<std::string> log;
    std::vector<float> dueTimes;
};

TEST_F(RoutineTest, WaitsForSecondsFramesAndConditions)
{
    Probe& probe = addProbe("p");
    bool go = false;
    probe.startRoutine(steps(go));
    step(2);  // t = 0.04
    EXPECT_THAT(log, IsEmpty());
    step();
    EXPECT_THAT(log, ElementsAre("seconds at 0.05")) << "woken in frame 3 at its due time";
    step();
    EXPECT_THAT(log, ElementsAre("seconds at 0.05", "frame 4"));
    // The condition is false in frames 5 to 7 and nothing is logged. Once it is set, frame 8 finds
    // it true and resumes the routine.
    step(3);
    EXPECT_EQ(log.size(), 2u);
    go = true;
    step();
    EXPECT_THAT(log, ElementsAre("seconds at 0.05", "frame 4", "until at frame 8"));
}

TEST_F(RoutineTest, BodyRunsAtOnceUpToItsFirstWait)
{
    Probe& probe = addProbe("p");
    int runs = 0;
    // A lambda's captures live in the lambda object and not in the coroutine's frame, so `routine`
    // has to stay in scope until the last resume.
    auto routine = [&runs]() -> Routine {
        ++runs;
        co_await nextFrame();
        ++runs;
    };
    const RoutineHandle handle = probe.startRoutine(routine());
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(probe.isRoutineRunning(handle));
    step();
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(probe.isRoutineRunning(handle));
}

TEST_F(RoutineTest, TimedWaitsCatchUpAtHighTimeScale)
{
    Probe& probe = addProbe("p");
    int ticks = 0;
    bool destroyed = false;
    probe.startRoutine(ticking(ticks, destroyed));
    Time::setTimeScale(100);
    // One frame covers 1.55 s and must resume the 0.1 s loop 15 times. Each new wait counts from
    // the due time of the last one, giving 0.1, 0.2 and so on to 1.5; counting from the end of the
    // frame would give a single tick.
    step(1, 0.0155f);  // 1.55 s
    EXPECT_EQ(ticks, 15);
    ASSERT_EQ(dueTimes.size(), 15u);
    EXPECT_NEAR(dueTimes.front(), 0.1f, 1e-5f);
    EXPECT_NEAR(dueTimes.back(), 1.5f, 1e-4f);

    Time::setTimeScale(0);
    step(10);
    EXPECT_EQ(ticks, 15) << "scaled waits freeze at time scale 0";
    // The routine writes to these locals until its frame is freed, so it ends before they do.
    probe.stopAllRoutines();
    EXPECT_TRUE(destroyed);
}

TEST_F(RoutineTest, EqualDeadlinesRunInTheOrderTheyWereScheduled)
{
    Probe& probe = addProbe("p");
    // The name is taken by value so that it is copied into the coroutine's frame and still exists
    // after the wait.
    auto waiter = [this](std::string pName) -> Routine {
        co_await waitSeconds(0.05f);
        log.push_back(pName);
    };
    for (const char* name : {"c", "a", "b"}) {
        // The names are out of alphabetical order on purpose: only the order of scheduling
        // explains the result. The named call is due at the same time and takes its place in the
        // same order.
        probe.startRoutine(waiter(name));
    }
    probe.invoke("call", 0.05f, [this] { log.push_back("named call"); });
    step(3);
    EXPECT_THAT(log, ElementsAre("c", "a", "b", "named call"));
}

TEST_F(RoutineTest, RealtimeWaitRunsAtTimeScaleZero)
{
    Probe& probe = addProbe("p");
    bool done = false;
    auto popup = [&done]() -> Routine {
        co_await waitSecondsRealtime(0.05f);
        done = true;
    };
    // Scaled time stands still here, so only the unscaled frame steps can end the wait: 0.04 s is
    // too short and 0.06 s is enough.
    Time::setTimeScale(0);
    probe.startRoutine(popup());
    step(2);
    EXPECT_FALSE(done);
    step();
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, CancelledWithTheirOwner)
{
    struct Case {
        const char* name;
        std::function<void(Probe&, RoutineHandle)> cancel;
    };
    const Case cases[] = {
        {"stopRoutine", [](Probe& p, RoutineHandle h) { p.stopRoutine(h); }},
        {"stopAllRoutines", [](Probe& p, RoutineHandle) { p.stopAllRoutines(); }},
        {"component disabled", [](Probe& p, RoutineHandle) { p.setEnabled(false); }},
        {"object deactivated", [](Probe& p, RoutineHandle) { p.gameObject().setActive(false); }},
        {"parent deactivated", [](Probe& p, RoutineHandle) { p.transform().parent()->gameObject().setActive(false); }},
        {"object destroyed", [](Probe& p, RoutineHandle) { destroy(p.gameObject()); }},
        {"component destroyed", [](Probe& p, RoutineHandle) { destroy(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the objects of the previous case, so each way of cancelling starts with a fresh
        // parent and probe.
        Engine::reset();
        auto& parent = GameObject::create("parent");
        Probe& probe = addProbe("p", &parent.transform());
        int ticks = 0;
        bool destroyed = false;
        const RoutineHandle handle = probe.startRoutine(ticking(ticks, destroyed, 0.02f));
        // A period of 0.02 s gives one tick a frame. The count must stay at 2 over the three
        // frames after the cancel, and the sentinel shows that the coroutine's frame was freed and
        // not merely left suspended.
        step(2);
        EXPECT_EQ(ticks, 2);
        c.cancel(probe, handle);
        step(3);
        EXPECT_EQ(ticks, 2);
        EXPECT_TRUE(destroyed) << "the routine's frame is freed";
    }
}

TEST_F(RoutineTest, RoutineMayStopItselfAndItsOwner)
{
    Probe& probe = addProbe("p");
    int after = 0;
    auto selfStopping = [&probe, &after]() -> Routine {
        co_await nextFrame();
        // Disabling the owner cancels the routine that is running this very line. It goes on to
        // its next wait and is never resumed from there, so `after` ends at 1.
        probe.setEnabled(false);
        ++after;  // still running: the frame is freed only once it suspends
        co_await nextFrame();
        ++after;
    };
    probe.startRoutine(selfStopping());
    step(3);
    EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, RefusedOnAnInactiveComponentAndLoggedOnError)
{
    Probe& probe = addProbe("p");
    LogCapture log;
    probe.setEnabled(false);
    bool destroyed = false;
    int ticks = 0;
    // A refused start gives an empty handle and a warning. It is not kept for later: enabling the
    // component again and running 0.2 s, two full periods, brings no tick.
    EXPECT_FALSE(probe.startRoutine(ticking(ticks, destroyed)));
    EXPECT_EQ(log.count(LogLevel::Warning), 1u);
    probe.setEnabled(true);
    step(10);
    EXPECT_EQ(ticks, 0);

    auto failing = []() -> Routine {
        co_await nextFrame();
        // An exception leaving a routine is caught and logged with its text; it ends that routine
        // and does not come out of `step()`.
        throw std::runtime_error("no such planet");
    };
    const RoutineHandle handle = probe.startRoutine(failing());
    step();
    EXPECT_TRUE(log.contains("no such planet"));
    EXPECT_FALSE(probe.isRoutineRunning(handle));
}

}  // namespace
