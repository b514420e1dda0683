/*
 * Tests the named, timed calls of components: when they run, in which order, what time they see
 * and what ends them. A test schedules calls on a Probe, moves the game on with step() and then
 * reads fired, where the callbacks from record() leave their name and the game time. Game time
 * moves by the frame's delta times the time scale, so a large scale puts many due times into one
 * frame.
 */
#include "CoreTestSupport.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace engine;
using coretest::Probe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct Fired {
    std::string name;
    float time = 0;
};

class ComponentTest : public coretest::CoreTest {
protected:
    // The time is read when the call runs, not when it is scheduled. The callback keeps its own
    // copy of the name but points back to the fixture, so it must not run after the fixture is
    // gone.
    std::function<void()> record(std::string pName)
    {
        return [this, pName] { fired.push_back({pName, Time::time()}); };
    }
    std::vector<std::string> firedNames() const
    {
        std::vector<std::string> names;
        for (const auto& f : fired) {
            names.push_back(f.name);
        }
        return names;
    }

    std::vector<Fired> fired;
};

TEST_F(ComponentTest, RepeatingCallsCatchUpInDueOrderAtTimeScale100)
{
    // Two owners, so the due order has to hold across components and not just within one.
    Probe& first = addProbe("first");
    Probe& second = addProbe("second");
    // Periods that never share a due time, plus two calls that share every one of theirs.
    first.invokeRepeating("slow", 0.15f, 0.3f, record("slow"));
    second.invokeRepeating("fast", 0.1f, 0.1f, record("fast"));
    first.invokeRepeating("tieA", 0.27f, 0.5f, record("tieA"));
    second.invokeRepeating("tieB", 0.27f, 0.5f, record("tieB"));
    Time::setTimeScale(100);
    step(1, 0.0102f);  // 1.02 s of game time in one frame

    // Filled name by name, then sorted by time. Times closer than 1e-4 count as equal in the sort,
    // so rounding cannot swap a tie.
    std::vector<Fired> expected;
    for (int i = 1; i <= 10; ++i) {
        expected.push_back({"fast", 0.1f * static_cast<float>(i)});
    }
    // The next "slow" is due at 1.05 and the next ties at 1.27, both past this frame's 1.02. With
    // ten "fast" calls that makes 17 in all.
    for (float t : {0.15f, 0.45f, 0.75f}) {
        expected.push_back({"slow", t});
    }
    for (float t : {0.27f, 0.77f}) {
        expected.push_back({"tieA", t});
        expected.push_back({"tieB", t});
    }
    // Stable: the ties keep the order they were scheduled in.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Fired& a, const Fired& b) { return a.time < b.time - 1e-4f; });

    // Asserted, because the loop below indexes both lists.
    ASSERT_EQ(fired.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fired[i].name, expected[i].name);
        EXPECT_NEAR(fired[i].time, expected[i].time, 1e-4f) << "a call sees the time it was due";
    }
    EXPECT_NEAR(Time::time(), 1.02f, 1e-4f) << "the frame's time is back after the calls";

    fired.clear();
    Time::setTimeScale(1);
    step(5, 0.01f);  // up to 1.07: slow once more, at 1.05
    EXPECT_THAT(firedNames(), ElementsAre("slow"));
}

TEST_F(ComponentTest, DelayedCallRunsOnceWhenDue)
{
    Probe& probe = addProbe("p");
    probe.invoke("once", 0.05f, record("once"));
    EXPECT_TRUE(probe.isInvoking("once"));
    // Two frames reach 0.04, just short of the due time. The third reaches 0.06, but the call
    // still sees 0.05.
    step(2);
    EXPECT_THAT(fired, IsEmpty());
    step();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0].time, 0.05f, 1e-6f);
    step(10);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_FALSE(probe.isInvoking());
}

TEST_F(ComponentTest, CancellingByNameStopsOnlyThatName)
{
    Probe& probe = addProbe("p");
    probe.invokeRepeating("keep", 0, 0.02f, record("keep"));
    probe.invokeRepeating("drop", 0, 0.02f, record("drop"));
    probe.invoke("drop", 0.02f, record("drop"));
    step();
    probe.cancelInvoke("drop");
    EXPECT_FALSE(probe.isInvoking("drop"));
    EXPECT_TRUE(probe.isInvoking("keep"));
    fired.clear();
    // The period equals the frame length, so "keep" runs once in each frame.
    step(3);
    EXPECT_THAT(firedNames(), ElementsAre("keep", "keep", "keep"));

    probe.cancelInvoke();
    EXPECT_FALSE(probe.isInvoking());
    fired.clear();
    step(3);
    EXPECT_THAT(fired, IsEmpty());
}

TEST_F(ComponentTest, CallCancelledInsideTheCatchUpStopsAtOnce)
{
    Probe& probe = addProbe("p");
    int count = 0;
    // Cancels itself from inside its own third run. At scale 100 the frame covers 2 s, so a
    // catch-up that listed its calls beforehand would go on to 20.
    probe.invokeRepeating("tick", 0.1f, 0.1f, [&] {
        if (++count == 3) {
            probe.cancelInvoke("tick");
        }
    });
    Time::setTimeScale(100);
    step(1, 0.02f);  // twenty periods due
    EXPECT_EQ(count, 3);
}

TEST_F(ComponentTest, CallsEndWithTheirOwnerNotWithDisabling)
{
    Probe& probe = addProbe("p");
    probe.invokeRepeating("tick", 0, 0.02f, record("tick"));
    probe.setEnabled(false);
    step(2);  // due at 0, 0.02 and 0.04
    EXPECT_EQ(fired.size(), 3u) << "a disabled component keeps its named calls";

    destroy(probe.gameObject());
    step(3);
    EXPECT_EQ(fired.size(), 3u) << "a queued owner's calls do not run, and end with it";
}

TEST_F(ComponentTest, CallScheduledDuringTheWalkWaitsForTheNextFrame)
{
    Probe& probe = addProbe("p");
    // The inner call has no delay and is due at once, yet must wait a frame; otherwise a call that
    // keeps scheduling itself with delay 0 would hold the frame forever.
    probe.invoke("outer", 0, [&] {
        fired.push_back({"outer", Time::time()});
        probe.invoke("inner", 0, record("inner"));
    });
    step();
    EXPECT_THAT(firedNames(), ElementsAre("outer"));
    step();
    EXPECT_THAT(firedNames(), ElementsAre("outer", "inner"));
}

TEST_F(ComponentTest, BadRatesAreMadeSafe)
{
    Probe& probe = addProbe("p");
    LogCapture log;
    int count = 0;
    probe.invokeRepeating("zero", 0, 0, [&] { ++count; });
    step(1, 0.01f);
    EXPECT_TRUE(log.contains("zero"));
    // Slowed to the minimum rate: 10 ms of game time holds about ten calls, not an endless loop.
    EXPECT_GE(count, 10);
    EXPECT_LE(count, 11);

    // An empty function is dropped when it is scheduled, so there is nothing to call later.
    probe.invoke("nothing", 0, {});
    EXPECT_FALSE(probe.isInvoking("nothing"));
}

TEST_F(ComponentTest, TimeScaleZeroFreezesNamedCalls)
{
    Probe& probe = addProbe("p");
    probe.invoke("later", 0.01f, record("later"));
    // Frames still run at scale 0, but game time stands still and never reaches 0.01. The call is
    // kept, not lost, and the first normal frame passes its due time.
    Time::setTimeScale(0);
    step(10);
    EXPECT_THAT(fired, IsEmpty());
    Time::setTimeScale(1);
    step();
    EXPECT_THAT(firedNames(), ElementsAre("later"));
}

}  // namespace
