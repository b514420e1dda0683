/*
 * Tests the lookups that serve building and deposit rows out of the tables owned by the data hub.
 * A scene creates both components, the hub loads the tables, and an import through the hub must
 * reach the lookups without a further call. Tables edited by hand need initStructuresData() before
 * the lookups see the change. Instance and table pointers are static, so the tests reset the
 * engine around each scene. The later tests cover absent rows, the reverse order of creation and a
 * second instance.
 */
#include "data/GoogleSheetDatabase.h"

#include "data/ScriptableObjectManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using json = nlohmann::json;
using Name = Constants::STRUCTURE_NAMES;
using Group = Constants::STRUCTURE_TYPES;

namespace {

// A small table with known numbers: two levels of one building and one level of another, in two
// menu groups. The capacities 2 and 4 tell the HOUSE levels apart.
const char* const TWO_BUILDINGS = R"([
    {"Name": "HOUSE", "MenuGroup": "HABITATION", "Level": 1, "CivCap": 2, "WOOD": 10},
    {"Name": "HOUSE", "MenuGroup": "HABITATION", "Level": 2, "CivCap": 4, "WOOD": 10},
    {"Name": "BASIC_MINE", "MenuGroup": "EXTRACTION", "Level": 1, "WOOD": 10}])";

// The title scene's pair: the data hub, then the lookups, which take the hub's tables.
class GoogleSheetDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Engine::reset();
        engine::SceneManager::registerScene("Title", [](engine::Scene& pScene) {
            // Lives only while the scene is built, so it hides the loading messages but not those
            // of the test.
            LogCapture quiet;
            pScene.createObject("ScriptableObjectManager").addComponent<ScriptableObjectManager>();
            pScene.createObject("GoogleSheetDatabase").addComponent<GoogleSheetDatabase>();
        });
        engine::SceneManager::loadScene("Title");
        ASSERT_NE(GoogleSheetDatabase::Instance, nullptr);
        // Replaces the shipped buildings with the small table once both components exist, so SetUp
        // already relies on the lookups following an import.
        ASSERT_TRUE(hub().InitStructureSOFromData(json::parse(TWO_BUILDINGS)));
    }
    void TearDown() override { engine::Engine::reset(); }

    // Dereferences the static instance, so it may be called only between loading the scene and
    // resetting the engine.
    static GameDataAssets& hub() { return *ScriptableObjectManager::Instance; }
    static GoogleSheetDatabase& lookups() { return *GoogleSheetDatabase::Instance; }
};

}  // namespace

TEST_F(GoogleSheetDatabaseTest, ARowByNameAndLevelElseTheHouseOfLevelOne)
{
    EXPECT_EQ(lookups().getStructure(Name::HOUSE, 2).humanCapacity, 4);
    EXPECT_TRUE(lookups().structureExist(Name::HOUSE, 2));
    EXPECT_FALSE(lookups().structureExist(Name::HOUSE, 0));
    EXPECT_FALSE(lookups().structureExist(Name::HOUSE, 3)) << "the level after the highest";

    LogCapture log;
    // An absent building falls back to HOUSE level 1, so a caller that must know whether the row
    // exists has to ask structureExist first.
    const auto missing = lookups().getStructure(Name::SHIP, 9);
    EXPECT_EQ(missing.structureName, Name::HOUSE);
    EXPECT_EQ(missing.level, 1);
    EXPECT_TRUE(log.contains("SHIP_9 n'existe pas dans la base"));
    EXPECT_EQ(log.count(engine::LogLevel::Error) + log.count(engine::LogLevel::Warning), 0u) << "an ordinary line";

    // Changing the returned row must not alter the table; the second lookup still finds 2, not 99.
    auto copy = lookups().getStructure(Name::HOUSE, 1);
    copy.humanCapacity = 99;
    EXPECT_EQ(lookups().getStructure(Name::HOUSE, 1).humanCapacity, 2) << "a lookup hands out a copy";
}

TEST_F(GoogleSheetDatabaseTest, GroupsHoldEveryLevelInTableOrder)
{
    const auto& homes = lookups().getStructures(Group::HABITATION);
    ASSERT_EQ(homes.size(), 2u);
    EXPECT_EQ(homes[0].level, 1);
    EXPECT_EQ(homes[1].level, 2);
    EXPECT_EQ(lookups().getStructures(Group::EXTRACTION).size(), 1u);
    EXPECT_TRUE(lookups().getStructures(Group::WONDER).empty()) << "a group without rows is an empty list";
}

TEST_F(GoogleSheetDatabaseTest, TheLookupsFollowEveryImportOfTheTablesTheyRead)
{
    // An import replaces the table instead of adding to it, so BASIC_MINE is gone afterwards.
    ASSERT_TRUE(hub().InitStructureSOFromData(json::parse(R"([
        {"Name": "HOUSE", "MenuGroup": "HABITATION", "Level": 1, "CivCap": 3, "STONE": 10}])")));
    EXPECT_EQ(lookups().getStructure(Name::HOUSE, 1).humanCapacity, 3);
    EXPECT_FALSE(lookups().structureExist(Name::BASIC_MINE, 1));
    // The price is 10 STONE and the score is the price's worth divided by 10, so it comes out as
    // the score value of one STONE.
    EXPECT_EQ(lookups().getStructure(Name::HOUSE, 1).scoreValue,
              hub().resourceSo->getResourcesScoreValue(Constants::RESOURCE_TYPES::STONE));

    LogCapture log;
    // The level is text instead of a number, which refuses the import before the served rows are
    // touched.
    EXPECT_FALSE(hub().InitStructureSOFromData(json::parse(R"([{"Name": "HOUSE", "Level": "x"}])")));
    EXPECT_EQ(lookups().getStructure(Name::HOUSE, 1).humanCapacity, 3) << "a refused import changes nothing";

    // New score values reach the rows already served.
    auto resources = json::array();
    // The new table gives each resource except NONE the score value 5.
    for (const auto& member : Constants::members<Constants::RESOURCE_TYPES>()) {
        if (member.value != Constants::RESOURCE_TYPES::NONE) {
            resources.push_back({{"Name", member.name}, {"State", "SOLID"}, {"ScoreValue", 5}});
        }
    }
    // Only the resources are imported here; the score of the HOUSE row has to be worked out again
    // without importing the buildings.
    ASSERT_TRUE(hub().InitResourceSOFromData(resources));
    EXPECT_EQ(lookups().getStructure(Name::HOUSE, 1).scoreValue, 5) << "10 STONE at 5 each, over 10";

    hub().naturalStructureSo->listOfStuctures.push_back({});
    hub().naturalStructureSo->listOfStuctures.back().structureName = Name::NAT_WATER;
    hub().naturalStructureSo->listOfStuctures.back().workerMax = 2;
    // The row was pushed straight into the hub's table, past the import, so the lookups must be
    // rebuilt by hand.
    lookups().initStructuresData();
    EXPECT_EQ(lookups().getNaturalStructure(Name::NAT_WATER).workerMax, 2);
}

TEST_F(GoogleSheetDatabaseTest, AMissingDepositOrAnEmptyTableIsLoggedAndGivesAnEmptyRow)
{
    hub().naturalStructureSo->listOfStuctures.clear();
    lookups().initStructuresData();
    LogCapture log;
    const auto deposit = lookups().getNaturalStructure(Name::NAT_VOLCANO);
    // Unlike a building, an absent deposit is not replaced by another row: it keeps the requested
    // name and has zero workers.
    EXPECT_EQ(deposit.structureName, Name::NAT_VOLCANO);
    EXPECT_EQ(deposit.workerMax, 0);
    EXPECT_TRUE(log.contains("NAT_VOLCANO n'existe pas dans la base"));

    hub().structureSo->listOfStuctures.clear();
    lookups().initStructuresData();
    // With the table empty, even the HOUSE level 1 fallback is absent. The lookup returns a
    // default row, recognisable by level 0, which no row of the small table has.
    const auto row = lookups().getStructure(Name::HOUSE, 1);
    EXPECT_EQ(row.level, 0);
    EXPECT_TRUE(log.contains("no HOUSE_1 row to stand in for HOUSE_1"));
}

// Does not use the fixture, whose scene creates the hub first. It therefore resets the engine
// itself at both ends.
TEST(GoogleSheetDatabaseOrder, LookupsMadeBeforeTheDataHubTakeItsTablesWhenItLoadsThem)
{
    engine::Engine::reset();
    engine::SceneManager::registerScene("Title", [](engine::Scene& pScene) {
        LogCapture quiet;
        pScene.createObject("GoogleSheetDatabase").addComponent<GoogleSheetDatabase>();
        pScene.createObject("ScriptableObjectManager").addComponent<ScriptableObjectManager>();
    });
    engine::SceneManager::loadScene("Title");
    ASSERT_NE(GoogleSheetDatabase::Instance, nullptr);
    // Compares pointers: the lookups must share the hub's table, not hold an equal copy, or later
    // changes to it would pass them by.
    EXPECT_EQ(GoogleSheetDatabase::structureSO, ScriptableObjectManager::Instance->structureSo);
    EXPECT_TRUE(GoogleSheetDatabase::Instance->structureExist(Name::HOUSE, 1)) << "the shipped table";
    engine::Engine::reset();
}

TEST_F(GoogleSheetDatabaseTest, TheFirstInstanceKeepsItsTablesForTheWholeRun)
{
    auto* first = GoogleSheetDatabase::Instance;
    const auto tables = GoogleSheetDatabase::structureSO;
    engine::SceneManager::registerScene("Again", [](engine::Scene& pScene) {
        // The second instance brings empty tables of its own. Had they taken over, the HOUSE level
        // 2 lookup below would not return 4.
        pScene.createObject("GoogleSheetDatabase")
            .addComponent<GoogleSheetDatabase>(std::make_shared<StructureSO>(), std::make_shared<NaturalStructureSO>());
    });
    engine::SceneManager::loadScene("Again");
    EXPECT_EQ(GoogleSheetDatabase::Instance, first);
    EXPECT_EQ(GoogleSheetDatabase::structureSO, tables);
    EXPECT_EQ(lookups().getStructure(Name::HOUSE, 2).humanCapacity, 4);

    // `first` dangles after this, but `tables` still shares ownership. The static pointer must
    // therefore be cleared explicitly and cannot be judged by whether the table still exists.
    engine::Engine::reset();
    EXPECT_EQ(GoogleSheetDatabase::Instance, nullptr);
    EXPECT_EQ(GoogleSheetDatabase::structureSO, nullptr) << "the tables go with the instance that kept them";
}
