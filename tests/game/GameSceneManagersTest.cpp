/*
 * Checks which manager singletons exist once a scene has been loaded with a given Set, and that
 * the data hub is up before the managers that read it. Both tests go through load, which registers
 * a scene whose builder calls addTo and then loads it; the outcome is read from the static
 * Instance pointers and from object names. The engine is shared global state, so it is reset
 * around each test and again before each further load within one.
 */
#include "game/GameSceneManagers.h"

#include "data/ConstantsSO.h"
#include "data/GoogleSheetDatabase.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "game/InterestPointManager.h"
#include "game/ScenarioManager.h"
#include "game/ScoreManager.h"
#include "game/TaskManager.h"
#include "model/EventManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GameSceneManagersTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::reset(); }
    void TearDown() override { engine::Engine::reset(); }

    // The builder captures the Set by value, because the scene manager holds on to it and it must
    // not depend on a parameter of this call.
    static void load(GameSceneManagers::Set pSet)
    {
        engine::SceneManager::registerScene("GameScene",
                                            [pSet](engine::Scene& pScene) { GameSceneManagers::addTo(pScene, pSet); });
        engine::SceneManager::loadScene("GameScene");
    }
    static bool namedObject(const std::string& pName)
    {
        // Objects are reached through their components, so one object may be visited several
        // times; the first match ends the search.
        for (const auto* component : engine::findObjectsOfType<engine::Component>()) {
            if (component->gameObject().name() == pName) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace

TEST_F(GameSceneManagersTest, EachChosenManagerIsAddedOnItsOwnObjectAndNoOther)
{
    struct Case {
        const char* name;
        GameSceneManagers::Set set;
    };
    // A field left out of the braces keeps the default the Set gives it, so each row names just
    // what it changes. The expectations read the same Set, so they follow those defaults.
    const Case cases[] = {
        {"the game scene", GameSceneManagers::ALL},
        {"the data hub alone", GameSceneManagers::DATA_HUB_ONLY},
        {"no lookups, no scenarios", {.structureLookups = false, .scenarios = false}},
        {"no controller", {.structureLookups = false, .scenarios = false, .controller = false}},
        {"no notice log", {.scenarios = false, .notices = false}},
        {"no trade offers", {.tasks = false}},
        {"no score", {.score = false}},
        {"no asteroids", {.asteroids = false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The Instance pointers are static: without a reset, a manager from the previous row would
        // count for this one.
        engine::Engine::reset();
        load(c.set);
        // Presence is compared with the flag in both directions, so a manager nobody asked for
        // fails the row just as a missing one does.
        EXPECT_EQ(ScriptableObjectManager::Instance != nullptr, c.set.dataHub);
        EXPECT_EQ(GoogleSheetDatabase::Instance != nullptr, c.set.structureLookups);
        EXPECT_EQ(ScenarioManager::Instance != nullptr, c.set.scenarios);
        EXPECT_EQ(ScoreManager::Instance != nullptr, c.set.score);
        EXPECT_EQ(EventManager::Instance != nullptr, c.set.notices);
        EXPECT_EQ(InterestPointManager::Instance != nullptr, c.set.asteroids);
        EXPECT_EQ(GameManager::Instance != nullptr, c.set.controller);
        EXPECT_EQ(TaskManager::Instance != nullptr, c.set.tasks);
        EXPECT_EQ(namedObject("ScriptableObjectManager"), c.set.dataHub);
        EXPECT_EQ(namedObject("GameManager"), c.set.controller);
    }
}

TEST_F(GameSceneManagersTest, TheHubWakesFirstSoTheLookupsAndTheClockReadItsTables)
{
    // A read with a hub first, so that a read without one in the next scene would be reported.
    load(GameSceneManagers::DATA_HUB_ONLY);
    tunableConstants();
    engine::Engine::reset();

    // The capture opens after the reset, so it holds what loading the full scene logs and nothing
    // from the first scene.
    engine::LogCapture log;
    load(GameSceneManagers::ALL);
    ASSERT_NE(ScriptableObjectManager::Instance, nullptr);
    EXPECT_EQ(GoogleSheetDatabase::structureSO, ScriptableObjectManager::Instance->structureSo);
    EXPECT_FALSE(GoogleSheetDatabase::Instance->structuresDataBase.empty());
    EXPECT_EQ(GameManager::Instance->PeriodTime(),
              ScriptableObjectManager::Instance->constantsSo->PLANET_DEFAULT_TIME_PERIOD * Constants::TICKS_PER_SECOND);
    EXPECT_FALSE(log.contains("before the data hub")) << "nothing read the constants before the hub held them";
}
