/*
 * Turns JSON rows into scenarios and checks what each cell becomes, how lookups choose among the
 * records, and that a refused sheet changes nothing. Most tests build a sheet from row(), import
 * it through imported() and read listOfScenarioStruct, whose records are shared pointers that the
 * lookups hand out as well. Custom loadouts are a second list with an import of its own. The last
 * test reads the shipped scenario file and holds it to rules of game design instead of parsing.
 * Only the sun of a row without SunType depends on the random generator, so the test for it sets
 * the seed.
 */
#include "data/ScenarioSO.h"

#include "data/SheetRows.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/io/Assets.h"

#include <gtest/gtest.h>

#include <map>

using engine::LogCapture;
using json = nlohmann::json;
using Option = Constants::VICTORY_OPTION;
using Name = Constants::SCENARIO_NAME;

namespace {

// The required columns of a row, and the rest given by the test.
json row(const char* pName, json pExtra = json::object())
{
    // These cells alone give no victory option: the structure is NONE and the loadout is empty.
    // SunType is here so that no sun is drawn at random; a row without it still imports.
    json cells = {{"Name", pName}, {"Structure", "NONE"},  {"Pack", "FREE"},        {"Type", "MODE"},
                  {"Loadout", ""}, {"Difficulty", "EASY"}, {"SunType", "RED_DWARF"}};
    // update() overwrites keys that are already there, so a test can replace a base cell, such as
    // Type, as well as add new ones.
    cells.update(pExtra);
    return cells;
}

ScenarioSO imported(const json& pRows)
{
    ScenarioSO table;
    // An EXPECT, because the ASSERT macros return without a value and so do not compile in a
    // function that returns one. After a failed import the caller still gets the table, so tests
    // that index into it would then read an empty list.
    EXPECT_TRUE(table.DoSomethingWithTheData(pRows));
    return table;
}

}  // namespace

TEST(ScenarioSOImport, AFullRowFillsEveryField)
{
    // Values differ from cell to cell where they can, so that two swapped columns show up. Both
    // ways to write a truth value are covered, a JSON true and the word "TRUE", and lists are
    // joined with + both with and without spaces around it.
    const auto table = imported(json::array({row("MISSION_WONDER", {
                                                                       {"Type", "CHALLENGE"},
                                                                       {"Pack", "PRODUCTION"},
                                                                       {"Destructor", true},
                                                                       {"Domination", 8},
                                                                       {"Score", 500},
                                                                       {"Population", 60},
                                                                       {"Colonizer", 4},
                                                                       {"Pinatosaure", 5},
                                                                       {"Ally", 2},
                                                                       {"IsBeta", "TRUE"},
                                                                       {"Structure", "1 WONDER_SAND 1+2 HOUSE 3"},
                                                                       {"Tag", "SCIENTIFIC+WINDY"},
                                                                       {"NBResearch", 10},
                                                                       {"RankTurnBase", 200},
                                                                       {"Resource", "500 STEEL + 100 COMPUTER"},
                                                                       {"Cycle", 90},
                                                                       {"PlayerFaction", "BEAVER"},
                                                                       {"NbPlanets", 8},
                                                                       {"NbIA", 3},
                                                                       {"CivilisationLevel", 2},
                                                                       {"Loadout", "40 FOOD+30 WOOD"},
                                                                       {"Difficulty", "HARD"},
                                                                       {"PlanetMatriceData", "VERYCOLD"},
                                                                       {"PlanetSunDistance", 1.45},
                                                                       {"PlanetsDistanceBase", 0.4},
                                                                       {"SunType", "GIANT_RED"},
                                                                   })}));
    ASSERT_EQ(table.listOfScenarioStruct.size(), 1u);
    const Scenario& s = *table.listOfScenarioStruct[0];
    EXPECT_EQ(s.name, Name::MISSION_WONDER);
    EXPECT_FALSE(s.isTutorial);
    EXPECT_FALSE(s.modeType);
    EXPECT_EQ(s.packId, Constants::PACKID::PRODUCTION);
    // Each option is one bit, and 2047 is 2^11 - 1, the lowest eleven bits. The cells that set
    // them are Destructor, Domination, Score, Population, Colonizer, Pinatosaure, Ally, Structure,
    // Tag, NBResearch and Resource. A new option needs a cell in the row above and a larger number
    // here.
    EXPECT_EQ(s.victoryOption, static_cast<Option>(2047)) << "all eleven options";
    EXPECT_EQ(s.thresholdDomination, 8);
    EXPECT_EQ(s.thresholdPointsValue, 500);
    EXPECT_EQ(s.thresholdPopulation, 60);
    EXPECT_EQ(s.thresholdColonization, 4);
    EXPECT_EQ(s.thresholdPinatosaurusKilled, 5);
    EXPECT_EQ(s.thresholdAlly, 2);
    EXPECT_EQ(s.thresholdNbResearch, 10);
    EXPECT_TRUE(s.isBeta);
    ASSERT_EQ(s.thresholdStructureValue.size(), 2u);
    // An item reads number, name, level, so "2 HOUSE 3" asks for 2 houses of level 3.
    EXPECT_EQ(s.thresholdStructureValue[1].number, 2);
    EXPECT_EQ(s.thresholdStructureValue[1].name, Constants::STRUCTURE_NAMES::HOUSE);
    EXPECT_EQ(s.thresholdStructureValue[1].level, 3);
    EXPECT_EQ(s.thresholdTag, (std::vector{Constants::PLANET_TAGS::SCIENTIFIC, Constants::PLANET_TAGS::WINDY}));
    ASSERT_EQ(s.thresholdResources.size(), 2u);
    EXPECT_EQ(s.thresholdResources[1].PrimaryType(), Constants::RESOURCE_TYPES::COMPUTER);
    EXPECT_EQ(s.thresholdResources[1].Quantity(), 100);
    EXPECT_EQ(s.rankTurnBase, 200);
    EXPECT_EQ(s.cycle, 90);
    EXPECT_EQ(s.startCivType, Constants::CIV_TYPES::BEAVER);
    EXPECT_EQ(s.startingNbPlanet, 8);
    EXPECT_EQ(s.startingFactionIANumber, 3);
    EXPECT_EQ(s.startingCivilisationLevel, 2);
    ASSERT_EQ(s.startingResourcesList.size(), 2u);
    EXPECT_EQ(s.startingResourcesList[0].Quantity(), 40);
    EXPECT_EQ(s.startingDifficulty, Constants::DIFFICULTY::HARD);
    EXPECT_EQ(s.startingPlanetMatriceType, Constants::PLANET_MATRICE_TYPE::VERYCOLD);
    // Compared as floats within a few rounding steps, since 1.45 and 0.4 have no exact binary form
    // and the JSON holds them as doubles.
    EXPECT_FLOAT_EQ(s.startingPlanetSunDistance, 1.45f);
    EXPECT_FLOAT_EQ(s.startingPlanetsDistanceBase, 0.4f);
    EXPECT_EQ(s.startingSunType, Constants::SUN_TYPES::GIANT_RED);
}

TEST(ScenarioSOImport, OptionsComeOnlyFromQualifyingCells)
{
    // A threshold sets its bit only when it is above zero. With Domination 0 and Score 500 the
    // result is SCORE alone: the mere presence of a column counts for nothing. Destructor is read
    // as a word or a truth value, so the number 1 does not set it.
    const struct {
        const char* name;
        json cells;
        Option options;
    } cases[] = {
        {"a zero next to a score", {{"Domination", 0}, {"Score", 500}}, Option::SCORE},
        {"destructor TRUE in any case", {{"Destructor", "tRuE"}}, Option::DESTRUCTOR},
        {"destructor as a number is no word True", {{"Destructor", 1}}, static_cast<Option>(0)},
        {"the optional columns absent", json::object(), static_cast<Option>(0)},
        {"the optional columns empty", {{"Tag", "NONE"}, {"NBResearch", 0}, {"Resource", ""}}, static_cast<Option>(0)},
        {"negative thresholds", {{"Population", -4}, {"Ally", -1}}, static_cast<Option>(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = imported(json::array({row("CLASSIC", c.cells)}));
        EXPECT_EQ(table.listOfScenarioStruct[0]->victoryOption, c.options);
    }
}

TEST(ScenarioSOImport, AbsentColumnsLeaveTheirChoiceOpen)
{
    // The type is compared letter by letter, so "Mode" gives no mode, unlike the destructor word,
    // where case does not matter.
    auto cells = row("TUTORIAL", {{"Type", "Mode"}});
    cells.erase("SunType");
    // The rows have no SunType, so each import draws suns from the shared generator. Six rows make
    // a draw outside the range, or one that ignores the seed, more likely to be noticed than a
    // single row would.
    engine::Random::seed(7);
    const auto first = imported(json::array({cells, cells, cells, cells, cells, cells}));
    // The first import has moved the generator on; without the same seed again the second one
    // would draw other suns.
    engine::Random::seed(7);
    const auto again = imported(json::array({cells, cells, cells, cells, cells, cells}));

    const Scenario& tutorial = *first.listOfScenarioStruct[0];
    EXPECT_TRUE(tutorial.isTutorial);
    EXPECT_FALSE(tutorial.modeType) << "only MODE exactly makes a mode";
    EXPECT_EQ(tutorial.startCivType, Constants::CIV_TYPES::NONE);
    EXPECT_EQ(tutorial.startingPlanetMatriceType, Constants::PLANET_MATRICE_TYPE::NONE);
    EXPECT_EQ(tutorial.cycle, 0);
    for (std::size_t i = 0; i < first.listOfScenarioStruct.size(); ++i) {
        const auto sun = static_cast<int>(first.listOfScenarioStruct[i]->startingSunType);
        // The range leaves out NONE and other special values below zero or past the last real sun,
        // which no scenario may start with.
        EXPECT_GE(sun, 0);
        EXPECT_LT(sun, Constants::NUMBER_OF_SUN_TYPES);
        EXPECT_EQ(first.listOfScenarioStruct[i]->startingSunType, again.listOfScenarioStruct[i]->startingSunType);
    }
    // Drawn once at import: every lookup sees the same sun until the next import.
    EXPECT_EQ(first.getScenario(Name::TUTORIAL)->startingSunType, tutorial.startingSunType);
}

TEST(ScenarioSOImport, ABadRowLeavesTheTableAsItWasAndSaysWhere)
{
    ScenarioSO table = imported(json::array({row("RAPID"), row("CLASSIC")}));
    // This copies the pointers, not the scenarios. The comparison in the loop therefore passes
    // only if the table still holds the very same records, and fails even for a rebuilt table with
    // equal content.
    const auto before = table.listOfScenarioStruct;
    // Rows are counted from 1 in the reports. The first case puts a good row ahead of the bad one:
    // an import that stored rows as it went would already have replaced the table when it reached
    // row 2.
    const struct {
        const char* name;
        json rows;
        const char* report;
    } cases[] = {
        {"a required column missing", json::array({row("RAPID"), json{{"Name", "CLASSIC"}, {"Type", "MODE"}}}),
         "row 2, column \"Structure\": the row has no such column"},
        {"a number that is none", json::array({row("RAPID", {{"NbPlanets", "many"}})}), "row 1, column \"NbPlanets\""},
        {"a structure item too short", json::array({row("RAPID", {{"Structure", "2 HOUSE"}})}),
         "row 1, column \"Structure\""},
        {"a resource item without its type", json::array({row("RAPID", {{"Loadout", "40"}})}),
         "row 1, column \"Loadout\""},
        {"not rows at all", json{{"Name", "RAPID"}}, "expected an array of rows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(table.DoSomethingWithTheData(c.rows));
        EXPECT_EQ(table.listOfScenarioStruct, before);
        EXPECT_TRUE(log.contains(c.report)) << (log.entries().empty() ? "" : log.entries().back().message);
    }
}

TEST(ScenarioSOLookup, ByNameByGroupAndByKind)
{
    // CLASSIC stands in the sheet twice, at index 2 and 5, and only the later row has a cycle of
    // 5, so the cycle tells which of them a lookup has found.
    const auto table = imported(json::array({
        row("RAPID"),
        row("MISSION_HUNT", {{"Type", "CHALLENGE"}, {"Pack", "WAR"}}),
        row("CLASSIC"),
        row("MISSION_GOD", {{"Type", "CHALLENGE"}, {"Pack", "ASCENSION"}}),
        row("MISSION_TOTAL_WAR", {{"Type", "CHALLENGE"}, {"Pack", "WAR"}}),
        row("CLASSIC", {{"Cycle", 5}}),
    }));
    const auto names = [](const std::vector<std::shared_ptr<Scenario>>& pList) {
        std::vector<Name> list;
        for (const auto& scenario : pList) {
            list.push_back(scenario->name);
        }
        return list;
    };
    EXPECT_EQ(table.getScenario(Name::CLASSIC)->cycle, 0) << "the first row of a name";
    EXPECT_EQ(table.getScenario(Name::CLASSIC), table.listOfScenarioStruct[2]) << "the table's own record";
    {
        // A capture of its own, closed at once, so that the fallback message is tied to this
        // single lookup.
        LogCapture fallback;
        EXPECT_EQ(table.getScenario(Name::TUTORIAL), table.listOfScenarioStruct[0]) << "a missing name gives the first";
        EXPECT_TRUE(fallback.contains("No row of the scenario table gives TUTORIAL (0); it plays under RAPID's rules"));
    }
    // Lists keep the order of the sheet and do not merge rows of the same name, so CLASSIC comes
    // up twice here although getScenario knows only the first.
    EXPECT_EQ(names(table.getListOfScenario(true)), (std::vector{Name::RAPID, Name::CLASSIC, Name::CLASSIC}));
    EXPECT_EQ(names(table.getListOfScenario(false)),
              (std::vector{Name::MISSION_HUNT, Name::MISSION_GOD, Name::MISSION_TOTAL_WAR}));
    EXPECT_EQ(names(table.getListOfScenario(Constants::PACKID::WAR)),
              (std::vector{Name::MISSION_HUNT, Name::MISSION_TOTAL_WAR}));
    EXPECT_TRUE(table.getListOfScenario(Constants::PACKID::SCIENCE).empty());

    // With no first row to fall back on, the lookup still returns a record and not null, carrying
    // the name RAPID that was asked for. Callers can read the result without a null check, and the
    // log tells them why it is blank.
    ScenarioSO empty;
    LogCapture log;
    const auto blank = empty.getScenario(Name::RAPID);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->name, Name::RAPID);
    EXPECT_TRUE(log.contains("The scenario table is empty"));
}

TEST(ScenarioSOLoadouts, LoadedWholeWithNamesOfTheirOwn)
{
    ScenarioSO table;
    // An empty resource text is a valid loadout with nothing in it, whereas a missing Resources
    // column, tried further down, refuses the sheet.
    ASSERT_TRUE(table.loadCustomLoadouts(json::parse(R"([
        {"Name": "SETTLERS", "Resources": "60 FOOD+40 WOOD"},
        {"Name": "EMPTY", "Resources": ""}
    ])")));
    ASSERT_EQ(table.customLoadout.size(), 2u);
    EXPECT_EQ(table.customLoadout[0].textKey(), "Loadout_SETTLERS");
    EXPECT_EQ(table.customLoadout[0].listOfResources.size(), 2u);
    EXPECT_TRUE(table.customLoadout[1].listOfResources.empty());

    // Both sheets must be refused whole. The first has a good row A before the second A; had it
    // been kept, the size would no longer be 2, nor would it be if the list were cleared before
    // the rows were checked.
    LogCapture log;
    EXPECT_FALSE(table.loadCustomLoadouts(json::parse(R"([
        {"Name": "A", "Resources": "1 FOOD"}, {"Name": "A", "Resources": "2 FOOD"}])")));
    EXPECT_FALSE(table.loadCustomLoadouts(json::parse(R"([{"Name": "B"}])")));
    EXPECT_EQ(table.customLoadout.size(), 2u);
    EXPECT_TRUE(log.contains("row 2, column \"Name\": a loadout needs a name of its own"));
}

// What the shipped scenarios must hold for the game to be playable as designed.
TEST(ShippedScenarios, EveryScenarioOnceWithAWayToWinWhereItIsAChallenge)
{
    const auto rows = SheetRows::load(engine::Assets::path("data/ScenarioData.json"));
    // Stops here if the file could not be read, since the result is dereferenced below.
    ASSERT_TRUE(rows);
    ScenarioSO table;
    LogCapture log;
    ASSERT_TRUE(table.DoSomethingWithTheData(*rows));
    EXPECT_TRUE(log.entries().empty());
    // As many rows as names; together with the position check in the loop, this proves that each
    // scenario is there exactly once.
    ASSERT_EQ(table.listOfScenarioStruct.size(), static_cast<std::size_t>(Constants::SCENARIO_NAME_MEMBER_COUNT));

    std::map<Constants::PACKID, int> missionsPerGroup;
    for (std::size_t i = 0; i < table.listOfScenarioStruct.size(); ++i) {
        const Scenario& scenario = *table.listOfScenarioStruct[i];
        SCOPED_TRACE(Constants::toName(scenario.name));
        EXPECT_EQ(static_cast<std::size_t>(scenario.name), i) << "rows stand in scenario order";
        // Modes fill the first NB_SCENARIO_MODE places and challenges the rest. A new mode
        // therefore has to go in before the first challenge, in the enum and in the sheet alike.
        EXPECT_EQ(scenario.modeType, i < static_cast<std::size_t>(Constants::NB_SCENARIO_MODE));
        EXPECT_GT(scenario.rankTurnBase, 0);
        // Modes may have no goal and do not count for a group, so they skip these checks.
        if (!scenario.modeType) {
            EXPECT_NE(scenario.victoryOption, static_cast<Option>(0)) << "a challenge needs a goal";
            ++missionsPerGroup[scenario.packId];
            if (scenario.hasDayLimit()) {
                // Strictly below: a rank limit that falls on the last day itself is refused too.
                EXPECT_LT(Constants::getMinTurnRank(scenario.rankTurnBase), scenario.cycle)
                    << "rank S must be reachable inside the day limit";
            }
        }
    }
    // The group achievements ask for three completed missions of each group.
    for (const auto group : {Constants::PACKID::SCIENCE, Constants::PACKID::ASCENSION, Constants::PACKID::PRODUCTION,
                             Constants::PACKID::WAR}) {
        // A group without any challenge is added here with 0, so it fails the check instead of
        // throwing.
        EXPECT_GE(missionsPerGroup[group], 3) << Constants::toName(group);
    }
}
