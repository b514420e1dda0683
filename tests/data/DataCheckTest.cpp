#include "data/DataCheck.h"

#include "DataFixtures.h"
#include "data/Constants.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using engine::LogCapture;

using DataCheckTest = datatest::AssetsFolder;

TEST_F(DataCheckTest, TheShippedTablesPass)
{
    LogCapture log;
    EXPECT_EQ(DataCheck::run(), 0);
    EXPECT_TRUE(log.contains("loaded without a report"));
}

namespace {

const char* const SHIPPED_FILES[] = {"Constants.json",    "ConstantsSO.json",          "textDataBase.json",
                                     "ResourceData.json", "artificialStructures.json", "ResearchsData.json",
                                     "Recipes.json",      "AnimalsData.json",          "LootData.json",
                                     "TagsData.json",     "NaturalStructures.json",    "PlanetMatriceData.json",
                                     "BiomeSO.json",      "TaskAdminsData.json",       "ScenarioData.json",
                                     "ScenarioSO.json",   "FactionActionSO.json",      "PrefabSO.json"};

}  // namespace

TEST_F(DataCheckTest, EveryMissingFileIsAReport)
{
    useFolder();
    LogCapture log;
    EXPECT_EQ(DataCheck::run(), static_cast<int>(std::size(SHIPPED_FILES)));
    for (const auto* file : SHIPPED_FILES) {
        EXPECT_TRUE(log.contains(std::string(file) + ": the table file is missing")) << file;
    }
}

TEST_F(DataCheckTest, ItIsStricterThanTheGameOnTheConstants)
{
    useFolder();
    copyShippedExcept("Constants.json");
    // The game would take this file without a word: a stray key and 28 keys left at their defaults.
    write("Constants.json", R"([{"Name": "PLANET_RANGE", "Value": 0.5}, {"Name": "TRAVEL_COST_BASE", "Value": 5}])");
    LogCapture log;
    EXPECT_EQ(DataCheck::run(), 29);
    EXPECT_TRUE(log.contains("\"TRAVEL_COST_BASE\" is no key"));
    EXPECT_TRUE(log.contains("no row gives PLANET_DEFAULT_TIME_PERIOD"));
}

TEST_F(DataCheckTest, ItIsStricterThanTheGameOnTheScenarios)
{
    useFolder();
    copyShippedExcept("ScenarioData.json");
    // The game would play these: a name twice, a count of factions no system can seat, and no other scenario.
    write("ScenarioData.json", R"([
        {"Name": "RAPID", "Type": "MODE", "Pack": "FREE", "Structure": "NONE", "Loadout": "", "Difficulty": "EASY",
         "NbPlanets": 4, "NbIA": 4, "RankTurnBase": 100, "SunType": "RED_DWARF"},
        {"Name": "RAPID", "Type": "MODE", "Pack": "FREE", "Structure": "2 HOUSE 4", "Loadout": "",
         "Difficulty": "EASY", "NbPlanets": 4, "NbIA": 1, "RankTurnBase": 100, "SunType": "RED_DWARF"}])");
    LogCapture log;
    // The house of level 4 is reported twice: once as out of range, once as a level no building row gives.
    EXPECT_EQ(DataCheck::run(), 4 + (Constants::SCENARIO_NAME_MEMBER_COUNT - 1));
    EXPECT_TRUE(log.contains("asks for 4 rival factions"));
    EXPECT_TRUE(log.contains("RAPID stands in several rows"));
    EXPECT_TRUE(log.contains("asks for 2 HOUSE at level 4"));
    EXPECT_TRUE(log.contains("the scenario RAPID asks for HOUSE at level 4, which has no row"));
    EXPECT_TRUE(log.contains("no row gives the scenario MISSION_HUNT"));
}

TEST_F(DataCheckTest, ATextKeyThatATableNamesMustBeInTheTextTable)
{
    useFolder();
    copyShippedExcept("ScenarioSO.json");
    write("ScenarioSO.json", R"([{"Name": "NOBODY", "Resources": "1 FOOD"}])");
    LogCapture log;
    EXPECT_EQ(DataCheck::run(), 1);
    EXPECT_TRUE(log.contains("the text key Loadout_NOBODY of the loadout NOBODY is in no row of the text table"));
}

TEST_F(DataCheckTest, APictureTheViewRecordNamesAndTheGameDoesNotShipIsAReportInEveryBlock)
{
    useFolder();
    copyShippedExcept("");
    // One picture of each block of the record, its file taken out of the game's data.
    const char* const pictures[] = {"planet/wind_streak", "hud/bubble",         "title_background",
                                    "slots/gauge_fill",   "hud/ring/hold_ring", "hud/drag_cell"};
    for (const char* picture : pictures) {
        SCOPED_TRACE(picture);
        const auto file = mFolder / "sprites" / (std::string(picture) + ".svg");
        const auto aside = mFolder / "aside.svg";
        std::filesystem::rename(file, aside);
        LogCapture log;
        EXPECT_EQ(DataCheck::run(), 1);
        EXPECT_TRUE(log.contains("PrefabSO"));
        EXPECT_TRUE(log.contains(std::string(picture) + " has no file"));
        std::filesystem::rename(aside, file);
    }
}
