/*
 * Runs a pool component inside a small engine scene and checks that an object handed back can be
 * handed out again, to one caller at a time. The fixture registers one template, loads a scene
 * holding the pool and advances the clock by hand, so delayed returns are measured in counted
 * frames. Engine, object pool and templates are static state, which is why both ends of a test
 * reset them.
 */
#include "data/PoolManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/pool/ObjectPool.h"
#include "platform/pool/Templates.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

namespace {

class PoolManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Engine::reset();
        engine::ObjectPool::reset();
        engine::Templates::reset();
        engine::Tweens::install();
        // The name must be registered before a test asks for it: a spawn of an unregistered name
        // gives null.
        engine::Templates::add("ResourceBloc", [](engine::GameObject&) {});
        engine::SceneManager::registerScene(
            "Game", [](engine::Scene& pScene) { pScene.createObject("PoolManager").addComponent<PoolManager>(); });
        engine::SceneManager::loadScene("Game");
        frames(1);
        // Read after the scene has loaded and run one frame. The pointer is borrowed from the
        // scene's object, so nothing here deletes it.
        pool = PoolManager::Instance;
        ASSERT_NE(pool, nullptr);
    }
    void TearDown() override
    {
        engine::ObjectPool::reset();
        engine::Templates::reset();
        engine::Engine::reset();
    }
    // At the default step of 0.1, ten frames make one second of game time.
    static void frames(int pCount, float pStep = 0.1f)
    {
        for (int i = 0; i < pCount; ++i) {
            engine::Engine::frame(pStep);
        }
    }

    PoolManager* pool = nullptr;
};

TEST_F(PoolManagerTest, AnObjectReturnedTwiceIsHandedOutOnce)
{
    engine::GameObject* block = pool->Spwan("ResourceBloc");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->name(), "ResourceBloc");
    engine::LogCapture capture;
    pool->Despawn(block);
    pool->Despawn(block);
    EXPECT_TRUE(capture.contains("\"ResourceBloc\" was returned to the pool twice"));
    EXPECT_EQ(engine::ObjectPool::pooledCount("ResourceBloc"), 1u);
    engine::GameObject* first = pool->Spwan("ResourceBloc");
    engine::GameObject* second = pool->Spwan("ResourceBloc");
    EXPECT_EQ(first, block);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_NE(second, first) << "the one object never goes to two callers";
}

TEST_F(PoolManagerTest, ADelayedReturnMatchesTheSpawnItWasMadeFor)
{
    engine::GameObject* block = pool->Spwan("ResourceBloc");
    pool->Despawn(block, 2);
    // 19 frames come to 1.9 s and two more to 2.1 s, so neither check sits on the 2 s mark, where
    // adding up 0.1 could round either way.
    frames(19);
    EXPECT_TRUE(block->activeSelf()) << "still shown before its two seconds";
    frames(2);
    EXPECT_FALSE(block->activeSelf());

    // Returned again with a delay, then at once and respawned: the late return belongs to the old spawn.
    pool->Despawn(pool->Spwan("ResourceBloc"), 1);
    pool->Despawn(block);
    EXPECT_EQ(pool->Spwan("ResourceBloc"), block);
    // 1.5 s passes the old one-second delay, so a return still tied to the object alone would have
    // hidden it by now.
    frames(15);
    EXPECT_TRUE(block->activeSelf()) << "a delayed return after a respawn does nothing";
}

TEST_F(PoolManagerTest, ADelayedReturnWaitsWhileTheGameIsPaused)
{
    engine::GameObject* block = pool->Spwan("ResourceBloc");
    pool->Despawn(block, 1);
    engine::Time::setTimeScale(0);
    // Three seconds of frames at scale 0 use up none of the one-second delay; the 11 frames after
    // it resume add 1.1 s.
    frames(30);
    EXPECT_TRUE(block->activeSelf());
    engine::Time::setTimeScale(1);
    frames(11);
    EXPECT_FALSE(block->activeSelf());
}

TEST_F(PoolManagerTest, TheFirstPoolWinsAndKeepsItsQueuesAcrossScenes)
{
    engine::GameObject* block = pool->Spwan("ResourceBloc");
    // Without this the block would go with the old scene, and the queue could not give it back
    // after the load.
    engine::SceneManager::dontDestroyOnLoad(*block);
    pool->Despawn(block);
    // Loading the same scene builds a second pool component, which must not replace the first as
    // Instance.
    engine::SceneManager::loadScene("Game");
    frames(1);
    EXPECT_EQ(PoolManager::Instance, pool);
    EXPECT_EQ(pool->Spwan("ResourceBloc"), block);
    pool->Despawn(nullptr);
    EXPECT_EQ(pool->Spwan("Unknown"), nullptr);
}

}  // namespace
