/*
 * Checks the fluent tween calls by starting tweens, stepping time by hand and comparing transforms
 * and callback counts with values worked out from the durations. The tests cover loops, delays,
 * scaled and real time, sequences, and what happens when a tween or its object is removed. Much of
 * it rests on leftover time: what one phase does not use goes on to the next round or step, while
 * a tween started from a callback waits for the next frame. Destroying an object is queued, yet
 * its tweens stop at once.
 */
#include "TweenTestSupport.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tilt.h"

#include <functional>
#include <stdexcept>
#include <string>

using namespace engine;

namespace {

class TweensTest : public tweentest::TweenTest {
protected:
    float x(GameObject& pObject) { return pObject.transform().position().x; }
};

// Steps are quarters of a second, exact in binary, so the expected values are exact too.
struct LoopCase {
    const char* name;
    // A value of -1 repeats without end.
    int loops;
    LoopType type;
    float at;  // seconds after the start
    float expectedX;
    // Rounds finished by that time. The last round of a finite loop counts too.
    int expectedLoopEnds;
    bool expectedComplete;
};

// A round lasts 1 s and moves 10 units. At 1.25 s a restart is a quarter into round 2, at 2.5,
// while a ping-pong is a quarter of the way back, at 7.5. Incremental rounds add up, so 2.5 rounds
// give 25.
constexpr LoopCase LOOP_CASES[] = {
    {"restart, inside round 2", 3, LoopType::Restart, 1.25f, 2.5f, 1, false},
    {"restart, the end", 3, LoopType::Restart, 3.f, 10.f, 3, true},
    {"ping-pong, coming back", 2, LoopType::PingPong, 1.25f, 7.5f, 1, false},
    {"ping-pong, back home", 2, LoopType::PingPong, 2.f, 0.f, 2, true},
    {"incremental for ever", -1, LoopType::Incremental, 2.5f, 25.f, 2, false},
    {"restart for ever, long after", -1, LoopType::Restart, 10.25f, 2.5f, 10, false},
};

TEST_F(TweensTest, LoopsRepeatAndCallBackAtEachRoundAndAtTheEnd)
{
    for (const LoopCase& c : LOOP_CASES) {
        SCOPED_TRACE(c.name);
        GameObject& target = object();
        int loopEnds = 0;
        int completions = 0;
        Tweens::moveBy(target, {10, 0, 0}, 1, Space::World)
            .setEase(Ease::Linear)
            .setLoops(c.loops, c.type)
            .onStepComplete([&] { ++loopEnds; })
            .onComplete([&] { ++completions; });
        // The division is exact for these times: 1.25 s makes 5 frames and 10.25 s makes 41.
        frames(static_cast<int>(c.at / 0.25f), 0.25f);
        EXPECT_NEAR(x(target), c.expectedX, 1e-4f);
        EXPECT_EQ(loopEnds, c.expectedLoopEnds);
        EXPECT_EQ(completions, c.expectedComplete ? 1 : 0);
        // Ten more seconds outlast the finite loops, the longest of which takes 3 s, so a second
        // completion would be seen.
        frames(40, 0.25f);
        EXPECT_EQ(completions, c.loops > 0 ? 1 : 0) << "a finite loop completes once, an endless one never";
        // The callbacks hold references to this round's counters, so an endless tween has to be
        // gone before they leave scope. The frame of zero length lets the queued removal happen
        // without moving time.
        destroy(target);
        frame(0);
    }
}

TEST_F(TweensTest, AFrameSpanningManyRoundsCallsEveryRoundsEnd)
{
    // At time scale 100 one frame of 0.05 s is 5 s of game time: 16 swings of 0.3 s end inside it.
    GameObject& tool = object("tool");
    int swings = 0;
    Tweens::rotateBy(tool, {0, 0, -90}, 0.3f)
        .setEase(Ease::Linear)
        .setLoops(-1, LoopType::PingPong)
        .onStepComplete([&] { ++swings; });
    // Set before the frame, so that 0.05 s of real time counts as 5 s for the tween.
    Time::setTimeScale(100);
    frame(0.05f);
    EXPECT_EQ(swings, 16);
    // 5 - 16 * 0.3 = 0.2 s into a forward swing (16 rounds done: the 17th goes forward again).
    EXPECT_NEAR(tool.transform().localRotationZ(), -90 * 0.2f / 0.3f, 0.05f);
}

TEST_F(TweensTest, ADelayReadsTheStartWhenItEndsAndHandsOnItsLeftover)
{
    GameObject& target = object();
    Tweens::moveTo(target, {10, 0, 0}, 1).setEase(Ease::Linear).setDelay(0.5f);
    frame(0.25f);
    EXPECT_EQ(x(target), 0);
    target.transform().setPosition({2, 0, 0});  // moved by someone else while the tween waits
    frame(0.75f);                               // 0.25 s of delay, 0.5 s of tween
    // The start is read when the delay ends, so the tween runs from 2 to 10 and half of it gives
    // 6. Reading it at creation would give 5.
    EXPECT_NEAR(x(target), 6, 1e-5f);
}

TEST_F(TweensTest, UnscaledTweensRunWhileTheGameIsPaused)
{
    GameObject& popup = object("popup");
    GameObject& world = object("world");
    Tweens::scaleTo(popup, {1, 1, 1}, 0.5f).setEase(Ease::Linear).setUnscaled();
    Tweens::scaleTo(world, {1, 1, 1}, 0.5f).setEase(Ease::Linear);
    // The scales are set after the tweens were created, which works because a tween reads its
    // start when it begins to run.
    popup.transform().setLocalScale({0, 0, 1});
    world.transform().setLocalScale({0, 0, 1});
    Time::setTimeScale(0);
    // A quarter second of real time is half of the 0.5 s tween, while the scaled one gets no time
    // at all.
    frame(0.25f);
    expectNear(popup.transform().localScale(), {0.5f, 0.5f, 1});
    expectNear(world.transform().localScale(), {0, 0, 1});
    frame(0.25f);
    expectNear(popup.transform().localScale(), {1, 1, 1});
}

TEST_F(TweensTest, ATweenDiesSilentlyWithItsObject)
{
    GameObject& target = object();
    GameObject& other = object("other");
    bool called = false;
    Tweens::moveTo(target, {10, 0, 0}, 1).onComplete([&] { called = true; });
    Tweens::moveTo(other, {10, 0, 0}, 1);
    frame(0.25f);
    destroy(target);  // queued: the object still exists until the end of this frame, yet its tween stops now
    frame(0.25f);
    // Two more seconds go well past the 1 s length, so a tween still alive would have completed
    // and called back.
    frames(8, 0.25f);
    EXPECT_FALSE(called);
    // One tween ended by finishing and the other with its object, and neither may stay in the
    // running list.
    EXPECT_EQ(Tweens::runningCount(), 0u);
    EXPECT_NEAR(x(other), 10, 1e-5f);
}

TEST_F(TweensTest, KillAllStopsOneObjectsTweensWithoutCallbacks)
{
    GameObject& slot = object("slot");
    GameObject& other = object("other");
    bool called = false;
    Tweens::scaleTo(slot, {2, 2, 1}, 1).onComplete([&] { called = true; });
    Tweens::rotateBy(slot, {0, 0, 90}, 1);
    Tweens::moveTo(other, {1, 0, 0}, 1);
    frame(0.5f);
    // Taken halfway through the tween, then compared exactly, so any later write to the scale
    // would show.
    const Vec3 stoppedAt = slot.transform().localScale();
    // The scale and the rotation tweens are counted. The move belongs to the other object and must
    // go on to its end.
    EXPECT_EQ(Tweens::killAll(slot), 2);
    frames(4, 0.5f);
    EXPECT_FALSE(called);
    EXPECT_EQ(slot.transform().localScale(), stoppedAt);
    EXPECT_FALSE(Tweens::isTweening(slot));
    EXPECT_NEAR(x(other), 1, 1e-5f);
}

// An object's tweens are found however they came to drive it, and only while they run.
TEST_F(TweensTest, AnObjectsTweensAreFoundWhileTheyRunAndOnlyThen)
{
    // Each case starts tweens on one or both objects, steps some frames, then says how many tweens
    // the first object should have.
    struct Case {
        const char* name;
        int framesFirst;  // quarter seconds stepped before asking
        int expected;
        std::function<void(GameObject& pView, GameObject& pOther)> start;
    };
    // The finished case steps 5 quarters, or 1.25 s, past a 1 s tween. The sequence case is asked
    // while its first step still drives the other object, so later steps already count, and two
    // steps on the view make one tween. A value tween moves no object and is found through the
    // owner it was given.
    const Case cases[] = {
        {"a fluent tween", 0, 1,
         [](GameObject& pView, GameObject&) {
             Tweens::moveTo(pView, {1, 0, 0}, 1);
         }},
        {"one started and stepped", 1, 1,
         [](GameObject& pView, GameObject&) {
             Tweens::moveTo(pView, {1, 0, 0}, 1);
         }},
        {"one that has finished", 5, 0,
         [](GameObject& pView, GameObject&) {
             Tweens::moveTo(pView, {1, 0, 0}, 1);
         }},
        {"one killed by its handle", 1, 0,
         [](GameObject& pView, GameObject&) {
             Tweens::moveTo(pView, {1, 0, 0}, 1).kill();
         }},
        {"a sequence with a step on it, counted once", 1, 1,
         [](GameObject& pView, GameObject& pOther) {
             Tweens::sequence()
                 .append(Tweens::moveTo(pOther, {1, 0, 0}, 1))
                 .append(Tweens::moveTo(pView, {1, 0, 0}, 1))
                 .append(Tweens::scaleTo(pView, {2, 2, 2}, 1));
         }},
        {"a sequence on another object only", 1, 0,
         [](GameObject&, GameObject& pOther) {
             Tweens::sequence().append(Tweens::moveTo(pOther, {1, 0, 0}, 1));
         }},
        {"a value tween it owns", 0, 1,
         [](GameObject& pView, GameObject&) {
             Tweens::value(
                 0, 1, 1, [](float) {}, &pView);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& view = object("view");
        GameObject& other = object("other");
        c.start(view, other);
        frames(c.framesFirst, 0.25f);
        EXPECT_EQ(Tweens::count(view), c.expected);
        // killAll has to report the same number as count, since both are expected to find the same
        // tweens.
        EXPECT_EQ(Tweens::killAll(view), c.expected);
        EXPECT_EQ(Tweens::count(view), 0);
        // A sequence or tween on the other object is not part of the answer, so it is cleared
        // before the check that nothing runs.
        Tweens::killAll(other);
        destroy(view);
        destroy(other);
        frame(0.25f);
        EXPECT_EQ(Tweens::runningCount(), 0u);
    }
}

// A new object made where a destroyed one was (the same address, often) has none of the old one's tweens.
TEST_F(TweensTest, ANewObjectHasNoneOfADestroyedOnesTweens)
{
    // Several rounds give memory freed in one round the chance to be used again in a later one.
    // Within a round the old object still exists when the new one is made.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        GameObject& old = object("view");
        // Ten seconds is far longer than the test steps, so the tween cannot pass the checks by
        // simply finishing.
        Tweens::moveTo(old, {1, 0, 0}, 10);
        destroy(old);
        GameObject& fresh = object("view");
        EXPECT_EQ(Tweens::count(fresh), 0);
        frame(0.25f);
        EXPECT_EQ(Tweens::count(fresh), 0);
        destroy(fresh);
        frame(0.25f);
    }
}

TEST_F(TweensTest, KillingOneKindLeavesTheOthers)
{
    GameObject& view = object("view");
    Tweens::punchPosition(view, {1, 0, 0}, 1);
    Tweens::scaleTo(view, {2, 2, 2}, 1);
    // Returns the number of tweens stopped, and the scale tween on the same object is not among
    // them.
    EXPECT_EQ(Tweens::kill(view, TweenKind::PunchPosition), 1);
    EXPECT_EQ(Tweens::count(view), 1);
}

TEST_F(TweensTest, FromJumpsAtOnceAndGoesBackToTheCurrentValue)
{
    GameObject& pie = object("pie");
    pie.transform().setLocalScale({2, 2, 1});
    // With from, the given value becomes the start and the current scale the destination. The jump
    // does not wait for the 1 s delay, and z keeps its 1 because only x and y are driven.
    Tweens::scaleTo(pie, {0, 0, 0}, 0.5f, Axes::XY).setEase(Ease::Linear).setDelay(1).from();
    expectNear(pie.transform().localScale(), {0, 0, 1});
    // One second of delay and 0.25 s of the 0.5 s tween put the scale halfway from 0 to 2.
    frame(1.25f);
    expectNear(pie.transform().localScale(), {1, 1, 1});
    frame(0.25f);
    expectNear(pie.transform().localScale(), {2, 2, 1});
}

TEST_F(TweensTest, SpeedBasedMovesTakeDistanceOverSpeed)
{
    GameObject& civ = object("civ");
    bool arrived = false;
    // The third argument is read as a speed here. The distance is the root of 36 + 64, which is
    // 10, and at 20 units a second that takes 0.5 s.
    Tweens::moveTo(civ, {6, 8, 0}, 20).setSpeedBased().setEase(Ease::Linear).onComplete([&] { arrived = true; });
    frame(0.25f);
    expectNear(civ.transform().position(), {3, 4, 0});
    frame(0.25f);
    EXPECT_TRUE(arrived);
}

TEST_F(TweensTest, MovesByOwnAxesAndSingleAxesLeaveTheRestAlone)
{
    GameObject& ship = object("ship");
    ship.transform().setRotationZ(90);  // its own up points to world -x
    // No space is given, so the offset follows the ship's own axes: 2 up, turned by 90 degrees,
    // becomes -2 on world x.
    Tweens::moveBy(ship, {0, 2, 0}, 1).setEase(Ease::Linear);
    GameObject& camera = object("camera");
    // Two moves share one object over the same second. Each may write only its own axis, or the
    // zeros in the other's target would pull the camera back.
    Tweens::moveTo(camera, {0, 8.5f, 0}, 1, Space::World, Axes::Y).setEase(Ease::Linear);
    Tweens::moveTo(camera, {4, 0, 0}, 1, Space::World, Axes::X).setEase(Ease::Linear);
    frame(1);
    expectNear(ship.transform().position(), {-2, 0, 0});
    expectNear(camera.transform().position(), {4, 8.5f, 0});
}

TEST_F(TweensTest, AbsoluteTurnsGoTheShortWayRound)
{
    GameObject& needle = object("needle");
    needle.transform().setLocalRotationZ(350);
    Tweens::rotateTo(needle, {0, 0, 10}, 1).setEase(Ease::Linear);
    frame(0.5f);
    // From 350 to 10 the short way is +20 degrees, so halfway is 360. The angle is not wrapped to
    // 0 on the way, and the other direction would have given 180.
    EXPECT_NEAR(needle.transform().localRotationZ(), 360, 1e-3f);
}

TEST_F(TweensTest, PunchesSwingAndComeBackToRest)
{
    GameObject& button = object("button");
    button.transform().setLocalScale({1, 1, 1});
    Tweens::punchScale(button, {0, 0.5f, 0}, 0.5f, 10, 0);
    float lowest = 1;
    float highest = 1;
    // Fifty steps of 0.01 s cover the whole 0.5 s punch, sampling the extremes along the way.
    for (int i = 0; i < 50; ++i) {
        frame(0.01f);
        lowest = std::min(lowest, button.transform().localScale().y);
        highest = std::max(highest, button.transform().localScale().y);
    }
    EXPECT_GT(highest, 1.2f);
    EXPECT_GE(lowest, 1.f) << "no elasticity: it never swings back past rest";
    expectNear(button.transform().localScale(), {1, 1, 1});

    // A flip about x lands on the object's tilt, which ends flat again.
    Tweens::punchRotation(button, {360, 0, 0}, 0.8f);
    frame(0.1f);
    // The test did not add this component, so the punch must have. The check ends the test on null
    // because the pointer is used next.
    ASSERT_NE(button.getComponent<Tilt>(), nullptr);
    EXPECT_NE(button.getComponent<Tilt>()->x(), 0);
    // Together with the earlier 0.1 s this passes the 0.8 s length, so the tilt must be back at
    // rest.
    frame(1);
    EXPECT_NEAR(button.getComponent<Tilt>()->x(), 0, 1e-4f);
    EXPECT_EQ(button.transform().localRotationZ(), 0);
}

TEST_F(TweensTest, SequencesHandLeftoverTimeToTheNextStep)
{
    // A notice that unfolds in 0.2 s, stays 10 s and folds in 0.2 s, on real time.
    GameObject& panel = object("panel");
    panel.transform().setLocalScale({1, 0, 1});
    std::vector<std::string> calls;
    Sequence notice = Tweens::sequence().setUnscaled();
    // The steps set nothing about real time themselves. They run under the zero time scale because
    // the sequence is unscaled.
    notice.append(Tweens::scaleTo(panel, {1, 1, 1}, 0.2f, Axes::Y).setEase(Ease::Linear).onComplete([&] {
        calls.push_back("open");
    }));
    // The delay of the second step is what keeps the notice open for 10 s.
    notice.append(Tweens::scaleTo(panel, {1, 0, 1}, 0.2f, Axes::Y).setEase(Ease::Linear).setDelay(10).onComplete([&] {
        calls.push_back("hide");
    }));
    notice.onComplete([&] { calls.push_back("done"); });
    Time::setTimeScale(0);

    frame(0.1f);
    EXPECT_NEAR(panel.transform().localScale().y, 0.5f, 1e-5f);
    frame(0.15f);  // 0.1 s finishes the opening; 0.05 s of the pause is used
    EXPECT_EQ(calls, std::vector<std::string>{"open"});
    frame(10.05f);  // 9.95 s ends the pause, 0.1 s folds halfway
    EXPECT_NEAR(panel.transform().localScale().y, 0.5f, 1e-3f);
    frame(0.1f);
    // The step's own callback comes before the sequence's. The frames add up to 10.4 s, which is
    // the 0.2 + 10 + 0.2 of the whole notice.
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "hide", "done"}));
    EXPECT_FALSE(notice.isActive());
}

TEST_F(TweensTest, IntervalsCallbacksAndKillingASequence)
{
    GameObject& marker = object("marker");
    std::vector<std::string> calls;
    Sequence steps = Tweens::sequence();
    steps.appendInterval(0.5f).appendCallback([&] { calls.push_back("half"); });
    steps.append(Tweens::moveTo(marker, {1, 0, 0}, 1).onComplete([&] { calls.push_back("moved"); }));
    frame(0.25f);
    EXPECT_TRUE(calls.empty());
    // The total is now 0.75 s: the interval ends at 0.5 s, the callback runs, and the remaining
    // 0.25 s starts the move.
    frame(0.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"half"});
    EXPECT_TRUE(Tweens::isTweening(marker));
    steps.kill();
    // Two seconds would have finished the move, so the missing "moved" entry and x below 1 show
    // that the kill held.
    frames(8, 0.25f);
    EXPECT_EQ(calls, std::vector<std::string>{"half"});
    EXPECT_LT(x(marker), 1);

    // A tween that has started cannot be taken into a sequence.
    LogCapture log;
    Tween running = Tweens::moveTo(marker, {2, 0, 0}, 1);
    // One frame is enough for the tween to count as started.
    frame(0.25f);
    Tweens::sequence().append(running);
    EXPECT_TRUE(log.contains("cannot join"));
    // The refused tween is left running on its own rather than being stopped.
    EXPECT_TRUE(running.isActive());
}

TEST_F(TweensTest, ASequenceEndsWithAnObjectItDrives)
{
    GameObject& panel = object("panel");
    bool done = false;
    Sequence s = Tweens::sequence();
    // append returns the sequence, so this callback belongs to the whole sequence and not to the
    // scale step.
    s.append(Tweens::scaleTo(panel, {2, 2, 2}, 1)).onComplete([&] { done = true; });
    frame(0.5f);
    destroy(panel);
    frames(4, 0.5f);
    EXPECT_FALSE(done);
    EXPECT_FALSE(s.isActive());
    EXPECT_EQ(Tweens::runningCount(), 0u);
}

TEST_F(TweensTest, CallbacksMayStartTweensWhichWaitForTheNextFrame)
{
    GameObject& bubble = object("bubble");
    Tweens::scaleTo(bubble, {2, 2, 2}, 0.5f).onComplete([&] {
        Tweens::scaleTo(bubble, {0, 0, 0}, 0.5f).setEase(Ease::Linear);
    });
    frame(0.75f);  // the first ends with 0.25 s to spare; the second does not get them
    expectNear(bubble.transform().localScale(), {2, 2, 2});
    // The second tween has used 0.25 s of its 0.5 s, so it is halfway from 2 to 0.
    frame(0.25f);
    expectNear(bubble.transform().localScale(), {1, 1, 1});
}

TEST_F(TweensTest, AThrowingCallbackIsLoggedAndTheOthersGoOn)
{
    LogCapture log;
    GameObject& a = object("a");
    GameObject& b = object("b");
    // Both tweens end in the same frame and this one was started first, so an exception that
    // escaped could keep the other from being stepped.
    Tweens::moveTo(a, {1, 0, 0}, 0.5f).onComplete([] { throw std::runtime_error("broken view"); });
    Tweens::moveTo(b, {1, 0, 0}, 0.5f);
    frame(0.5f);
    EXPECT_TRUE(log.contains("broken view"));
    EXPECT_NEAR(x(b), 1, 1e-5f);
}

TEST_F(TweensTest, ValuesAndDelayedCallsEndWithTheirOwner)
{
    GameObject& gauge = object("gauge");
    float fill = 0;
    int calls = 0;
    // The last argument is the owner. It is not moved by the tween but ends it when destroyed.
    Tweens::value(
        0, 1, 1, [&](float pValue) { fill = pValue; }, &gauge)
        .setEase(Ease::Linear);
    Tweens::delayedCall(
        2, [&] { ++calls; }, &gauge);
    Tweens::delayedCall(2, [&] { ++calls; });
    frame(0.5f);
    EXPECT_NEAR(fill, 0.5f, 1e-5f);
    destroy(gauge);
    // Three seconds pass the 2 s mark of both delayed calls and the 1 s end of the value tween, so
    // a survivor would change the count or the fill.
    frames(3, 1);
    EXPECT_NEAR(fill, 0.5f, 1e-5f);
    EXPECT_EQ(calls, 1) << "only the call without an owner";
}

}  // namespace
