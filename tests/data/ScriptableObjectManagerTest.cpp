/*
 * Checks the hub object that owns the rule tables across scenes, and the GameDataAssets set that
 * fills them. The hub tests go through real scene loads and engine frames, because the hub
 * registers itself in a static Instance. The other tests use a GameDataAssets directly, with the
 * shipped files or with a folder they fill themselves. In each of them the log tells which table
 * was refused and why.
 */
#include "data/ScriptableObjectManager.h"

#include "DataFixtures.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using json = nlohmann::json;

namespace {

// Engine state is global, so it is reset on both sides of a test. The base class is set up first
// and torn down last, which keeps the assets folder in place while the engine is reset.
class ScriptableObjectManagerTest : public datatest::AssetsFolder {
protected:
    void SetUp() override
    {
        AssetsFolder::SetUp();
        engine::Engine::reset();
    }
    void TearDown() override
    {
        engine::Engine::reset();
        AssetsFolder::TearDown();
    }
};

}  // namespace

TEST_F(ScriptableObjectManagerTest, TheFirstHubLoadsTheShippedTablesAndServesTheWholeRun)
{
    const auto buildHub = [](engine::Scene& pScene) {
        pScene.createObject("ScriptableObjectManager").addComponent<ScriptableObjectManager>();
    };
    engine::SceneManager::registerScene("TitleScene", buildHub);
    engine::SceneManager::registerScene("GameScene", buildHub);

    LogCapture log;
    engine::SceneManager::loadScene("TitleScene");
    auto* first = ScriptableObjectManager::Instance;
    ASSERT_NE(first, nullptr);
    // Kept as a bare address, to show later that the tables were not loaded again into a new
    // object.
    ConstantsSO* constants = first->constantsSo.get();
    EXPECT_EQ(constants->PLANET_DEFAULT_TIME_PERIOD, 20);
    EXPECT_EQ(constants->TRAVEL_COST_BASE, 5);

    // A second hub in a later scene, and the title scene again: the first one stays, with its own assets.
    engine::SceneManager::loadScene("GameScene");
    // The surplus hub is counted only after a frame has run, as the removal of objects takes
    // effect in a frame.
    engine::Engine::frame(0.02f);
    engine::SceneManager::loadScene("TitleScene");
    engine::Engine::frame(0.02f);
    EXPECT_EQ(ScriptableObjectManager::Instance, first);
    EXPECT_EQ(first->constantsSo.get(), constants);
    EXPECT_EQ(engine::findObjectsOfType<ScriptableObjectManager>().size(), 1u);
    EXPECT_TRUE(log.entries().empty()) << log.entries().front().message;

    // Once the hub is gone Instance must be null again, or the next hub would take a dead one for
    // its elder.
    engine::destroy(first->gameObject());
    engine::Engine::frame(0.02f);
    EXPECT_EQ(ScriptableObjectManager::Instance, nullptr);
}

TEST_F(ScriptableObjectManagerTest, EntryPointsAreReachedByWorksheetName)
{
    GameDataAssets assets;
    {
        LogCapture log;
        // The result is ignored, since a table may refuse an empty sheet. What counts is that
        // every listed name leads to a table.
        for (const auto worksheet : GameDataAssets::worksheets()) {
            assets.importWorksheet(worksheet, json::array());
        }
        EXPECT_FALSE(log.contains("No table is refilled"));
    }
    LogCapture log;
    EXPECT_TRUE(assets.importWorksheet("Constants", json::parse(R"([{"Name": "CIV_ASCENTION_PRICE", "Value": 42}])")));
    EXPECT_EQ(assets.constantsSo->CIV_ASCENTION_PRICE, 42);
    // Worksheet names are matched with their case, so a small first letter finds no table.
    EXPECT_FALSE(assets.importWorksheet("constants", json::array()));
    EXPECT_TRUE(log.contains("No table is refilled from a worksheet named \"constants\""));
}

TEST_F(ScriptableObjectManagerTest, ABrokenDataFileLeavesThePreviousTableAndNamesTheFault)
{
    GameDataAssets assets;
    ASSERT_TRUE(assets.loadShippedTables());
    const int civPrice = assets.constantsSo->CIV_ASCENTION_PRICE;

    // The first load has to come before the switch of folder, as it supplies the price that must
    // survive.
    useFolder();
    copyShippedExcept("Constants.json");
    // Row 1 is valid and would set the price to 1, so a table filled row by row would be caught.
    // Row 2 holds the fault.
    write("Constants.json", R"([{"Name": "CIV_ASCENTION_PRICE", "Value": 1},
                                {"Name": "PLANET_RANGE", "Value": "far"}])");
    LogCapture log;
    EXPECT_FALSE(assets.loadShippedTables());
    EXPECT_EQ(assets.constantsSo->CIV_ASCENTION_PRICE, civPrice);
    // Just one error: the other files are in the folder and must load without complaint.
    ASSERT_EQ(log.count(engine::LogLevel::Error), 1u);
    const auto& report = log.entries()[0].message;
    EXPECT_NE(report.find("Constants.json: row 2, column \"Value\": \"far\" is not a number"), std::string::npos)
        << report;
}

TEST_F(ScriptableObjectManagerTest, AMissingFileLeavesItsTableEmptyAndTheOthersLoad)
{
    // ConstantsSO.json is the only file in the folder, so one object is filled from two files and
    // has to cope with half of them.
    useFolder();
    copyShipped("ConstantsSO.json");
    GameDataAssets assets;
    LogCapture log;
    EXPECT_FALSE(assets.loadShippedTables());
    EXPECT_TRUE(log.contains("Constants.json: the table file is missing"));
    EXPECT_EQ(assets.constantsSo->CIV_ASCENTION_PRICE, 0);
    EXPECT_EQ(assets.constantsSo->TRAVEL_COST_BASE, 5);
    EXPECT_GE(assets.constantsSo->PLANET_DEFAULT_TIME_PERIOD, 1);
}
