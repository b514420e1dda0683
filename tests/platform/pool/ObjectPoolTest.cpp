/*
 * Checks the life of pooled objects: spawn takes a returned object of that name or builds one from
 * its template, and despawn puts it away at once or after a delay in game time. The fixture
 * registers a CivView template that counts its builds, so the tests can tell reuse from a new
 * copy. BusyView gives an object running work, to show that putting it away stops that work. Time
 * advances in frames of 0.25 s unless a test says otherwise.
 */
#include "platform/pool/ObjectPool.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/pool/Templates.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;

namespace {

// A view that keeps busy: a routine, a repeating named call and a tween, each counting what it did.
class BusyView : public Component {
public:
    int routineTicks = 0;
    int calls = 0;
    bool tweenDone = false;

    // Needs a first child to exist, which the fixture's template provides as "tool". Both tweens
    // last 1 s, so a test can put the object away while they are still running.
    void keepBusy()
    {
        startRoutine(tick());
        invokeRepeating("pulse", 0.5f, 0.5f, [this] { ++calls; });
        Tweens::scaleTo(gameObject(), {2, 2, 2}, 1).onComplete([this] { tweenDone = true; });
        // A child's tween belongs to the view as well (a civ's tool).
        Tweens::rotateBy(transform().child(0).gameObject(), {0, 0, 90}, 1);
    }

private:
    Routine tick()
    {
        // Has no end of its own, so it stops only when something outside stops it. The count rises
        // after the wait, giving the first tick at 0.5 s.
        for (;;) {
            co_await waitSeconds(0.5f);
            ++routineTicks;
        }
    }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::reset();
        Tweens::reset();
        Templates::reset();
        ObjectPool::reset();
        // Installed after the resets, so that they do not undo it.
        Tweens::install();
        // The builder captures the fixture, so it must not run once the test is over; TearDown
        // resets Templates for that reason. The name it sets differs from the template's on
        // purpose, to show that a spawned object still ends up as "CivView".
        Templates::add("CivView", [this](GameObject& pObject) {
            ++built;
            pObject.setName("renamed by its build");
            GameObject::create("tool", &pObject.transform());
            pObject.addComponent<BusyView>();
        });
    }
    void TearDown() override
    {
        Engine::reset();
        Tweens::reset();
        Templates::reset();
        ObjectPool::reset();
    }

    static void frames(int pCount, float pSeconds = 0.25f)
    {
        for (int i = 0; i < pCount; ++i) {
            Engine::frame(pSeconds);
        }
    }

    int built = 0;
};

TEST_F(ObjectPoolTest, SpawningMakesNewCopiesNamedExactlyAfterTheTemplate)
{
    GameObject* a = ObjectPool::spawn("CivView");
    GameObject* b = ObjectPool::spawn("CivView");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "CivView");
    EXPECT_EQ(b->name(), "CivView");
    EXPECT_EQ(built, 2);
    EXPECT_TRUE(a->activeSelf());
}

TEST_F(ObjectPoolTest, AReturnedObjectComesBackActiveAndOnlyOnce)
{
    GameObject* civ = ObjectPool::spawn("CivView");
    ObjectPool::despawn(civ);
    ObjectPool::despawn(civ);  // a second return does nothing
    EXPECT_FALSE(civ->activeSelf());
    EXPECT_TRUE(ObjectPool::isPooled(*civ));
    EXPECT_EQ(ObjectPool::pooledCount("CivView"), 1u);

    GameObject* again = ObjectPool::spawn("CivView");
    EXPECT_EQ(again, civ);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_FALSE(ObjectPool::isPooled(*again));
    // The pool is empty again after the spawn above, so this one has to build, which brings built
    // to 2.
    EXPECT_NE(ObjectPool::spawn("CivView"), civ) << "never handed to two callers";
    EXPECT_EQ(built, 2);
}

TEST_F(ObjectPoolTest, AnyObjectReturnedUnderANameServesThatName)
{
    // Never built by the template: its name alone decides which spawn it will serve, so built
    // stays 0.
    GameObject& stray = GameObject::create("CivView");
    ObjectPool::despawn(&stray);
    EXPECT_EQ(ObjectPool::spawn("CivView"), &stray);
    EXPECT_EQ(built, 0);
    ObjectPool::despawn(nullptr);  // ignored
}

TEST_F(ObjectPoolTest, PuttingAwayStopsTweensNamedCallsAndRoutines)
{
    GameObject* civ = ObjectPool::spawn("CivView");
    BusyView& view = *civ->getComponent<BusyView>();
    frames(1);
    view.keepBusy();
    frames(3);  // 0.75 s: one routine tick and one call so far
    EXPECT_EQ(view.routineTicks, 1);
    EXPECT_EQ(view.calls, 1);
    ObjectPool::despawn(civ);
    EXPECT_FALSE(Tweens::isTweening(*civ));
    EXPECT_FALSE(Tweens::isTweening(civ->transform().child(0).gameObject()));
    // Taken in mid-tween, after the object was put away. The 8 frames below add 2 s, enough to
    // finish the 1 s tween and add more ticks and calls if anything were still running.
    const Vec3 scale = civ->transform().localScale();
    frames(8);
    EXPECT_EQ(view.routineTicks, 1);
    EXPECT_EQ(view.calls, 1);
    EXPECT_FALSE(view.tweenDone);
    EXPECT_EQ(civ->transform().localScale(), scale);
}

TEST_F(ObjectPoolTest, ADelayedReturnWaitsForGameTime)
{
    GameObject* block = ObjectPool::spawn("CivView");
    ObjectPool::despawn(*block, 2);
    frames(7);  // 1.75 s
    EXPECT_TRUE(block->activeSelf());
    // 20 frames at scale 0 add no game time, so the wait stays at 1.75 s. The single frame after
    // it reaches 2 s exactly, and that already counts as due.
    Time::setTimeScale(0);
    frames(20);
    EXPECT_TRUE(block->activeSelf()) << "paused game, paused return";
    Time::setTimeScale(1);
    frames(1);
    EXPECT_FALSE(block->activeSelf());
    EXPECT_TRUE(ObjectPool::isPooled(*block));
}

TEST_F(ObjectPoolTest, ADelayedReturnLeavesAnObjectSpawnedAgainAlone)
{
    // Collected by a tap before its timed return, then reused for another block.
    GameObject* block = ObjectPool::spawn("CivView");
    ObjectPool::despawn(*block, 1);
    ObjectPool::despawn(block);
    EXPECT_EQ(ObjectPool::spawn("CivView"), block);
    // 2 s, well past the 1 s of the first request. The early return must have made that request
    // void, or it would take the object from its new user.
    frames(8);
    EXPECT_TRUE(block->activeSelf());
    EXPECT_FALSE(ObjectPool::isPooled(*block));
}

TEST_F(ObjectPoolTest, ObjectsThatWentWithTheirSceneAreReplacedByNewOnes)
{
    SceneManager::registerScene("TitleScene", [](Scene&) {});
    GameObject* civ = ObjectPool::spawn("CivView");
    ObjectPool::despawn(civ);
    // This spawn hands out civ again without a build, so built is still 1 and the pool is empty,
    // with a timed return pending.
    ObjectPool::despawn(*ObjectPool::spawn("CivView"), 1);  // its object goes before its time comes
    SceneManager::loadScene("TitleScene");
    frames(1);
    EXPECT_EQ(ObjectPool::pooledCount("CivView"), 0u);
    GameObject* fresh = ObjectPool::spawn("CivView");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeSelf());
    EXPECT_EQ(built, 2);
    // Runs past the pending return's 1 s. Its object went with the old scene, so it must come due
    // without touching it.
    frames(8);
}

TEST_F(ObjectPoolTest, UnknownAndBrokenTemplatesGiveNothingAndSayWhy)
{
    // Must exist before the spawn, so that the messages are captured.
    LogCapture log;
    EXPECT_EQ(ObjectPool::spawn("Nothing"), nullptr);
    EXPECT_TRUE(log.contains("No template named Nothing"));
    Templates::add("Broken", [](GameObject& pObject) {
        // A child is made before the throw, so there is something half built to clean up. The
        // exception does not reach the caller: instantiate logs its text and returns null.
        GameObject::create("part", &pObject.transform());
        throw std::runtime_error("missing sprite");
    });
    EXPECT_EQ(Templates::instantiate("Broken"), nullptr);
    EXPECT_TRUE(log.contains("missing sprite"));
    // The removal is complete after a frame, so one has to pass before the search.
    frames(1);
    EXPECT_EQ(findObject("Broken"), nullptr) << "the half-built object is gone";
}

}  // namespace
