/*
 * Runs the whole data check on copies of the shipped tables that are missing, replaced or edited,
 * and compares its return value and log with what the change should cause. A test first points the
 * assets at a scratch folder with useFolder, then copies the shipped files except one, writes its
 * own version of that one and only then calls DataCheck::run. The return value is the number of
 * reports, so an exact count also shows that nothing else was reported.
 */
#include "data/DataCheck.h"

#include "DataFixtures.h"
#include "data/Constants.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using engine::LogCapture;

using DataCheckTest = datatest::AssetsFolder;

TEST_F(DataCheckTest, TheShippedTablesPass)
{
    LogCapture log;
    EXPECT_EQ(DataCheck::run(), 0);
    // A clean run still logs this line, so success cannot be tested by an empty log.
    EXPECT_TRUE(log.contains("loaded without a report"));
}

namespace {

// The length of this list is also the expected number of reports, so a table file added to the
// check needs its name here.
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
    // Exactly one report per file also means that checks between tables add nothing when the
    // tables themselves are absent.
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
    // TRAVEL_COST_BASE is a value of ConstantsSO.json, which makes it the stray key in this file:
    // 1 + 28 = 29.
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
         "NbPlanets": 4, "NbIA": 4, "RankTurnBase": 100, "SunType": "RED_DWARF", "CivilisationLevel": 1},
        {"Name": "RAPID", "Type": "MODE", "Pack": "FREE", "Structure": "2 HOUSE 4", "Loadout": "",
         "Difficulty": "EASY", "NbPlanets": 4, "NbIA": 1, "RankTurnBase": 100, "SunType": "RED_DWARF",
         "CivilisationLevel": 1}])");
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
    // The text key is built from the prefix Loadout_ and the Name. This row replaces all shipped
    // loadouts, yet the count of 1 shows that their absence is not reported.
    write("ScenarioSO.json", R"([{"Name": "NOBODY", "Resources": "1 FOOD"}])");
    LogCapture log;
    EXPECT_EQ(DataCheck::run(), 1);
    EXPECT_TRUE(log.contains("the text key Loadout_NOBODY of the loadout NOBODY is in no row of the text table"));
}

namespace {

// One shipped table with one nonsense edit, and what the check must say of it. The edit is an object naming a
// row (from 0) and the cells it takes, or else the file's whole new text.
struct Nonsense {
    const char* what;
    const char* file;
    // A view with its own length, because the binary case holds a zero byte in the middle, where a
    // plain C string would end.
    std::string_view edit;
    // Each text must appear in the log; further reports beside them are allowed.
    std::vector<std::string> reports;
};

// Looks up the path through the current asset root, so it reads the shipped file only while that
// root is in use. Binary mode keeps the bytes as they are on disk.
std::string shippedText(const std::string& pFile)
{
    std::ifstream in(engine::Assets::path("data") / pFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string edited(const Nonsense& pCase)
{
    // With exceptions turned off, text that is no JSON gives a discarded value instead of a throw.
    // That value is no object, so the binary bytes take the same way as "[]" and become the file's
    // whole text.
    const auto patch = nlohmann::json::parse(pCase.edit, nullptr, false);
    if (!patch.is_object()) {
        return std::string(pCase.edit);
    }
    auto rows = nlohmann::json::parse(shippedText(pCase.file));
    // Rows count from 0 here and from 1 in the reports, so "row": 5 is reported as row 6. An index
    // past the end would append null rows instead of failing, so it must name a row that the
    // shipped file has.
    auto& row = rows[patch["row"].get<std::size_t>()];
    for (const auto& [column, value] : patch.items()) {
        if (column == "row") {
            continue;
        }
        if (value.is_null()) {
            row.erase(column);  // a null takes the cell out of the row
        } else {
            row[column] = value;
        }
    }
    return rows.dump();
}

}  // namespace

TEST_F(DataCheckTest, ItRefusesTablesThatMakeNoSense)
{
    using namespace std::string_view_literals;
    // Edits find their row by position, so reordering a shipped table moves an edit to another
    // entry and breaks its expected report. One case shows two stages: a level of 2147483647 is
    // first reported as outside 1 to 1000, and the 1000 it is held at is then reported against the
    // research levels 1 to 11. In the loadout case only the bad quantity is replaced, -60 by 0,
    // and the 40 WOOD stay.
    const Nonsense cases[] = {
        {"no building at all",
         "artificialStructures.json",
         "[]",
         {"a new game of the scenario TUTORIAL can afford no building"}},
        {"a negative construction time",
         "Constants.json",
         R"({"row": 0, "Value": -5})",
         {"Constants.json: row 1, column \"Value\": -5 is outside 0 to 600"}},
        {"a huge construction time",
         "Constants.json",
         R"({"row": 0, "Value": 2147483647})",
         {"Constants.json: row 1, column \"Value\": 2147483647 is outside 0 to 600"}},
        {"an ascension that costs nothing",
         "Constants.json",
         R"({"row": 5, "Value": 0})",
         {"Constants.json: row 6, column \"Value\": 0 is outside 1 to 1000000"}},
        {"a negative message duration",
         "Constants.json",
         R"({"row": 28, "Value": -3.5})",
         {"Constants.json: row 29, column \"Value\": -3.5 is outside 0 to 600"}},
        {"a negative travel cost",
         "ConstantsSO.json",
         R"({"row": 0, "Value": -5})",
         {"ConstantsSO.json: row 1, column \"Value\": -5 is outside 0 to 100000"}},
        {"a scenario below the first level",
         "ScenarioData.json",
         R"({"row": 0, "CivilisationLevel": -1})",
         {"ScenarioData.json: row 1, column \"CivilisationLevel\": -1 is outside 1 to 1000"}},
        {"a scenario past every level",
         "ScenarioData.json",
         R"({"row": 0, "CivilisationLevel": 2147483647})",
         {"ScenarioData.json: row 1, column \"CivilisationLevel\": 2147483647 is outside 1 to 1000",
          "the scenario TUTORIAL starts at level 1000, outside the research table's levels 1 to 11"}},
        {"a tutorial without the player's species",
         "ScenarioData.json",
         R"({"row": 0, "PlayerFaction": null})",
         {"ScenarioData.json: row 1: TUTORIAL names no PlayerFaction"}},
        {"a negative loadout",
         "ScenarioSO.json",
         R"({"row": 0, "Resources": "-60 FOOD+40 WOOD"})",
         {"ScenarioSO.json: row 1, column \"Resources\": -60 is outside 0 to 1000000; read as 0 FOOD+40 WOOD"}},
        {"a building for every settler there is",
         "artificialStructures.json",
         R"({"row": 0, "CivCap": 2147483647})",
         {"artificialStructures.json: row 1, column \"CivCap\": 2147483647 is outside 0 to 1000"}},
        {"a gale",
         "PlanetMatriceData.json",
         R"({"row": 0, "Wind": 400000})",
         {"PlanetMatriceData.json: row 1, column \"Wind\": 400000 is outside 0 to 200"}},
        {"a species that eats everything",
         "AnimalsData.json",
         R"({"row": 0, "Food": 2147483647})",
         {"AnimalsData.json: row 1, column \"Food\": 2147483647 is outside 0 to 1000"}},
        {"a species that rises at once",
         "AnimalsData.json",
         R"({"row": 0, "AscensionSpeed": 2147483647})",
         {"AnimalsData.json: row 1, column \"AscensionSpeed\": 2147483647 is outside 0 to 1000"}},
        {"a deposit more than certain on its ground",
         "NaturalStructures.json",
         R"({"row": 0, "FERTILE": 5000})",
         {"NaturalStructures.json: row 1, column \"FERTILE\": 5000 is outside 0 to 1000"}},
        {"a ground that regrows without end",
         "BiomeSO.json",
         R"({"row": 0, "RegenValue": 2147483647})",
         {"BiomeSO.json: row 1, column \"RegenValue\": 2147483647 is outside 0 to 100"}},
        {"a binary text table",
         "textDataBase.json",
         "\x7f"
         "ELF\x02\x01\x01\x00\xff\xfe"sv,
         {"textDataBase.json: not valid JSON"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Must come before useFolder, because the shipped text is read through the asset root that
        // useFolder changes.
        const auto text = edited(c);
        useFolder();
        // The scratch folder serves every case, so the data of the case before is removed first;
        // otherwise its edited table could remain beside the new one.
        std::filesystem::remove_all(mFolder / "data");
        std::filesystem::create_directories(mFolder / "data");
        copyShippedExcept(c.file);
        write(c.file, text);
        LogCapture log;
        // Not an exact count, because one bad cell can also set off checks that compare it with
        // other tables.
        EXPECT_GT(DataCheck::run(), 0);
        for (const auto& report : c.reports) {
            EXPECT_TRUE(log.contains(report)) << report;
        }
        // Puts the shipped root back, so that edited() in the next turn reads the untouched file
        // and not this turn's copy.
        engine::Assets::setRoot(mShipped);
    }
}
TEST_F(DataCheckTest, AnEmptyDepositTableIsReportedOnceAndNotOnEveryLookup)
{
    useFolder();
    copyShippedExcept("NaturalStructures.json");
    write("NaturalStructures.json", "[]");
    LogCapture log;
    EXPECT_GT(DataCheck::run(), 0);
    EXPECT_TRUE(log.contains("NaturalStructures.json: no row gives the deposit NAT_FOREST"));
    // The capture holds every message of the run. Reports on absent deposits fit well below this
    // ceiling, while a message on each lookup in the empty table would pass it.
    EXPECT_LT(log.entries().size(), 200u);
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
        // The file is moved aside and not deleted, so it can be put back after the run. The rename
        // throws if the picture is not there, so a name that is no longer shipped fails the test
        // at once.
        std::filesystem::rename(file, aside);
        LogCapture log;
        // Exactly 1, which holds only because the picture of the turn before is back in its place.
        EXPECT_EQ(DataCheck::run(), 1);
        EXPECT_TRUE(log.contains("PrefabSO"));
        EXPECT_TRUE(log.contains(std::string(picture) + " has no file"));
        std::filesystem::rename(aside, file);
    }
}
