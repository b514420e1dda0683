/*
 * Checks where tunableConstants() reads from: the hub's own ConstantsSO while a
 * ScriptableObjectManager exists, otherwise an object that holds the defaults. The tests load a
 * small hub scene, change a value in it and, for the second case, drop it again with an engine
 * reset. Each stretch without a hub must log one warning for its two reads.
 */
#include "data/ConstantsSO.h"

#include "data/Constants.h"
#include "data/ScriptableObjectManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using engine::LogLevel;

namespace {

class TunableConstantsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::reset(); }
    void TearDown() override { engine::Engine::reset(); }

    // Registers the scene and loads it in one go; the manager's Instance must be set as soon as
    // loadScene returns.
    static ScriptableObjectManager& loadHub()
    {
        engine::SceneManager::registerScene("Hub", [](engine::Scene& pScene) {
            pScene.createObject("ScriptableObjectManager").addComponent<ScriptableObjectManager>();
        });
        engine::SceneManager::loadScene("Hub");
        EXPECT_NE(ScriptableObjectManager::Instance, nullptr);
        return *ScriptableObjectManager::Instance;
    }
    // The engine's reset ends every scene, the hub's too.
    static void dropHub()
    {
        engine::Engine::reset();
        // ASSERT needs a void function, and it ends just this helper, not the calling test.
        ASSERT_EQ(ScriptableObjectManager::Instance, nullptr);
    }
};

}  // namespace

TEST_F(TunableConstantsTest, TheHubsValuesAreReadWhereTheHubHoldsThem)
{
    ScriptableObjectManager& hub = loadHub();
    hub.constantsSo->CIV_ASCENTION_PRICE = 77;
    LogCapture log;
    EXPECT_EQ(&tunableConstants(), hub.constantsSo.get());
    EXPECT_EQ(tunableConstants().CIV_ASCENTION_PRICE, 77);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(TunableConstantsTest, WithoutAHubTheShippedDefaultsStandInAndEachStretchIsLoggedOnce)
{
    const ConstantsSO shipped;
    for (int stretch = 0; stretch < 2; ++stretch) {
        SCOPED_TRACE(stretch);
        // A hub's values changed in play must not leak into the defaults once it is gone.
        loadHub().constantsSo->CIV_ASCENTION_PRICE = 77;
        tunableConstants();
        dropHub();

        // Opened after the hub is gone, so it counts the reads below and nothing earlier.
        LogCapture log;
        const ConstantsSO& read = tunableConstants();
        EXPECT_EQ(read.CIV_ASCENTION_PRICE, shipped.CIV_ASCENTION_PRICE);
        EXPECT_EQ(read.PLANET_DEFAULT_TIME_PERIOD, shipped.PLANET_DEFAULT_TIME_PERIOD);
        EXPECT_EQ(read.PLANET_DEFAULT_TIME_PERIOD, Constants::PLANET_DEFAULT_TIME_PERIOD)
            << "the clock's day without data is the game's fixed day";
        // A second read gives the same object, and the single warning below covers both.
        EXPECT_EQ(&tunableConstants(), &read);
        EXPECT_EQ(log.count(LogLevel::Warning), 1u);
        EXPECT_TRUE(log.contains("shipped defaults"));
    }
}
