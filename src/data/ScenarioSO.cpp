/*
 * Reads scenario rows into shared Scenario records, reads custom starting loadouts from a second
 * kind of sheet, and hands the scenarios out by name, pack or mode. readScenario converts one row,
 * and both imports go through SheetRows::replaceIfRead, which is given the list to replace and a
 * function that reads a row. The strict check reads the raw rows and leaves the loaded lists
 * alone. Lookups return pointers to the stored records and not copies, and getScenario has a
 * fallback for each case in which no row matches.
 */
#include "data/ScenarioSO.h"

#include "data/CellError.h"
#include "data/SheetCell.h"
#include "data/SheetColumn.h"
#include "data/SheetDoubts.h"
#include "data/SheetRanges.h"
#include "data/SheetRows.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <map>
#include <set>
#include <string>

namespace {

// The columns of its rows with the ranges of their numbers, read by the import and by the strict check alike.
struct Column {
    static constexpr SheetColumn NAME{"Name"};
    static constexpr SheetColumn DESTRUCTOR{"Destructor"};
    static constexpr SheetColumn DOMINATION = SheetColumn::number("Domination", 0, 1000000);
    static constexpr SheetColumn SCORE = SheetColumn::number("Score", 0, 100000000);
    static constexpr SheetColumn POPULATION = SheetColumn::number("Population", 0, 1000000);
    static constexpr SheetColumn COLONIZER = SheetColumn::number("Colonizer", 0, 1000);
    static constexpr SheetColumn PINATOSAURE = SheetColumn::number("Pinatosaure", 0, 1000000);
    static constexpr SheetColumn ALLY = SheetColumn::number("Ally", 0, 15);
    static constexpr SheetColumn IS_BETA{"IsBeta"};
    static constexpr SheetColumn STRUCTURE{"Structure"};
    static constexpr SheetColumn TAG{"Tag"};
    static constexpr SheetColumn NB_RESEARCH = SheetColumn::number("NBResearch", 0, 1000);
    static constexpr SheetColumn PACK{"Pack"};
    static constexpr SheetColumn RANK_TURN_BASE = SheetColumn::number("RankTurnBase", 0, 1000000);
    static constexpr SheetColumn TYPE{"Type"};
    static constexpr SheetColumn RESOURCE{"Resource"};
    static constexpr SheetColumn CYCLE = SheetColumn::number("Cycle", 0, 100000);
    static constexpr SheetColumn PLAYER_FACTION{"PlayerFaction"};
    // This range is a fixed outer bound; checkWorksheetRows compares the number with
    // NUMBER_OF_PLANET_MAX as well.
    static constexpr SheetColumn NB_PLANETS = SheetColumn::number("NbPlanets", 1, 64);
    static constexpr SheetColumn NB_IA = SheetColumn::number("NbIA", 0, 15);
    static constexpr SheetColumn CIVILISATION_LEVEL = SheetColumn::number("CivilisationLevel", 1, 1000);
    // The cell is a list of resource amounts joined by '+', not a single number, so it is declared
    // through quantities instead of number.
    static constexpr SheetColumn LOADOUT = SheetColumn::quantities("Loadout", 0, 1000000);
    static constexpr SheetColumn DIFFICULTY{"Difficulty"};
    static constexpr SheetColumn PLANET_MATRICE_DATA{"PlanetMatriceData"};
    static constexpr SheetColumn PLANET_SUN_DISTANCE = SheetColumn::number("PlanetSunDistance", 0, 100);
    static constexpr SheetColumn PLANETS_DISTANCE_BASE = SheetColumn::number("PlanetsDistanceBase", 0, 100);
    static constexpr SheetColumn SUN_TYPE{"SunType"};
    // Read only by loadCustomLoadouts; of the columns here, the loadout sheet shares just Name
    // with the scenario sheet.
    static constexpr SheetColumn RESOURCES = SheetColumn::quantities("Resources", 0, 1000000);
    // Both imports pass this one list to SheetRanges::clamped, so it has to hold the columns of
    // scenarios and of loadouts together.
    static constexpr SheetColumn ALL[] = {NAME,
                                          DESTRUCTOR,
                                          DOMINATION,
                                          SCORE,
                                          POPULATION,
                                          COLONIZER,
                                          PINATOSAURE,
                                          ALLY,
                                          IS_BETA,
                                          STRUCTURE,
                                          TAG,
                                          NB_RESEARCH,
                                          PACK,
                                          RANK_TURN_BASE,
                                          TYPE,
                                          RESOURCE,
                                          CYCLE,
                                          PLAYER_FACTION,
                                          NB_PLANETS,
                                          NB_IA,
                                          CIVILISATION_LEVEL,
                                          LOADOUT,
                                          DIFFICULTY,
                                          PLANET_MATRICE_DATA,
                                          PLANET_SUN_DISTANCE,
                                          PLANETS_DISTANCE_BASE,
                                          SUN_TYPE,
                                          RESOURCES};
};

// The structure threshold a data file may ask for: a level a structure can reach.
bool levelInRange(int pLevel)
{
    // Both ends count, so level 1 and STRUCTURE_LEVEL_MAX pass while 0 does not. Only the strict
    // check asks this; readScenario does not test levels itself.
    return pLevel >= 1 && pLevel <= Constants::STRUCTURE_LEVEL_MAX;
}

}  // namespace

// Builds one scenario from one row. Columns behind a hasColumn test may be absent and then leave
// their option out or take a substitute, while those read with getRequiredText must be there. The
// result is a plain value, which the import wraps in a shared pointer.
Scenario ScenarioSO::readScenario(const Row& pRow)
{
    Scenario scenario;
    scenario.name = Constants::getScenarioName(getRequiredText(Column::NAME, pRow));
    // No column says this; it follows from the name, so the name has to be converted first.
    scenario.isTutorial = scenario.name == Constants::SCENARIO_NAME::TUTORIAL;
    // The column is only a yes or no, so a fixed 1 stands for the amount, and a row saying no does
    // not add the option at all.
    if (getBoolValue(Column::DESTRUCTOR, pRow)) {
        scenario.AddDestructorOption(1);
    }
    // These numeric goals are handed over for every row, zeros included, unlike the goals below
    // that depend on a column being present.
    scenario.AddDominationVictoryOption(getIntValue(Column::DOMINATION, pRow));
    scenario.AddPointsVictoryOption(getIntValue(Column::SCORE, pRow));
    scenario.AddPopulationVictoryOption(getIntValue(Column::POPULATION, pRow));
    scenario.AddColonizationVictoryOption(getIntValue(Column::COLONIZER, pRow));
    scenario.AddPinatosaurusVictoryOption(getIntValue(Column::PINATOSAURE, pRow));
    scenario.AddAllyVictoryOption(getIntValue(Column::ALLY, pRow));
    scenario.isBeta = getBoolValue(Column::IS_BETA, pRow);
    scenario.AddStructureVictoryOption(
        getListOfStructures<Scenario::StructureThresholdValues>(getRequiredText(Column::STRUCTURE, pRow)));
    if (hasColumn(Column::TAG, pRow)) {
        scenario.AddTagVictoryOption(getListOfTags(getTextValue(Column::TAG, pRow)));
    }
    if (hasColumn(Column::NB_RESEARCH, pRow)) {
        scenario.AddResearchVictoryOption(getIntValue(Column::NB_RESEARCH, pRow));
    }
    scenario.packId = Constants::getPackId(getRequiredText(Column::PACK, pRow));
    scenario.rankTurnBase = getIntValue(Column::RANK_TURN_BASE, pRow);
    // Only the exact text "MODE" counts; anything else, even in another case, makes the scenario
    // no mode. getListOfScenario(bool) divides the table by this flag.
    scenario.modeType = getRequiredText(Column::TYPE, pRow) == "MODE";
    if (hasColumn(Column::RESOURCE, pRow)) {
        scenario.AddResourceVictoryOption(getResourcesList<Resource>(getTextValue(Column::RESOURCE, pRow), '+'));
    }
    scenario.cycle = getIntValue(Column::CYCLE, pRow);
    // NONE means the row prescribes no species. The strict check raises a doubt when the tutorial
    // is left that way.
    scenario.startCivType = hasColumn(Column::PLAYER_FACTION, pRow)
                                ? Constants::getAnimalName(getTextValue(Column::PLAYER_FACTION, pRow))
                                : Constants::CIV_TYPES::NONE;
    scenario.startingNbPlanet = getIntValue(Column::NB_PLANETS, pRow);
    scenario.startingFactionIANumber = getIntValue(Column::NB_IA, pRow);
    scenario.startingCivilisationLevel = getIntValue(Column::CIVILISATION_LEVEL, pRow);
    scenario.startingResourcesList = getResourcesList<Resource>(getRequiredText(Column::LOADOUT, pRow), '+');
    scenario.startingDifficulty = Constants::getDIFFICULTY(getRequiredText(Column::DIFFICULTY, pRow));
    scenario.startingPlanetMatriceType =
        hasColumn(Column::PLANET_MATRICE_DATA, pRow)
            ? Constants::getPlanetMatriceType(getTextValue(Column::PLANET_MATRICE_DATA, pRow))
            : Constants::PLANET_MATRICE_TYPE::NONE;
    scenario.startingPlanetSunDistance = getFloatValue(Column::PLANET_SUN_DISTANCE, pRow);
    scenario.startingPlanetsDistanceBase = getFloatValue(Column::PLANETS_DISTANCE_BASE, pRow);
    // Without the column the sun is drawn at import, not when a game starts, so the scenario keeps
    // that sun until the table is imported again. Only such rows use up a random number.
    scenario.startingSunType =
        hasColumn(Column::SUN_TYPE, pRow)
            ? Constants::getSunType(getTextValue(Column::SUN_TYPE, pRow))
            : static_cast<Constants::SUN_TYPES>(engine::Random::range(0, Constants::NUMBER_OF_SUN_TYPES));
    return scenario;
}

bool ScenarioSO::DoSomethingWithTheData(const Rows& pRows, std::string_view pSource)
{
    // Records are held by shared pointer, so a scenario someone still holds outlives its removal
    // from the list by a later import.
    return SheetRows::replaceIfRead(pSource, SheetRanges::clamped(pSource, pRows, Column::ALL), listOfScenarioStruct,
                                    [](const Row& pRow, std::vector<std::shared_ptr<Scenario>>& pRead) {
                                        pRead.push_back(std::make_shared<Scenario>(readScenario(pRow)));
                                    });
}

bool ScenarioSO::loadCustomLoadouts(const Rows& pRows, std::string_view pSource)
{
    // Lives outside the lambda to remember names from row to row, yet only for this call, so
    // importing the same sheet twice does not make its names duplicates.
    std::set<std::string> names;
    return SheetRows::replaceIfRead(
        pSource, SheetRanges::clamped(pSource, pRows, Column::ALL), customLoadout,
        [&](const Row& pRow, std::vector<ResourceGroup>& pRead) {
            ResourceGroup group;
            group.name = getRequiredText(Column::NAME, pRow);
            // The insertion happens inside the test: an empty name is turned away before it is
            // inserted, and a repeated one makes insert report false. Either way the throw stops
            // the reading.
            if (group.name.empty() || !names.insert(group.name).second) {
                throw CellError(Column::NAME, group.name, "a loadout needs a name of its own");
            }
            group.listOfResources = getResourcesList<Resource>(getRequiredText(Column::RESOURCES, pRow), '+');
            // The group is moved to spare copying its list, so it must not be read after this
            // line.
            pRead.push_back(std::move(group));
        });
}

int ScenarioSO::checkWorksheetRows(const Rows& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    SheetRanges::refuse(doubts, pRows, Column::ALL);
    // Serves two checks: repeated names while the rows are walked, and scenarios without any row
    // once the walk is over.
    std::map<std::string, int> rowsPerName;
    SheetDoubts::eachRow(pRows, [&](const Row& pRow, const std::string& pWhere) {
        const auto name = SheetCell::text(pRow, Column::NAME);
        if (!name) {
            return;  // the import itself refuses it
        }
        // A row with an unknown name is dropped from the remaining tests and is not counted, so
        // its numbers raise no further doubts.
        if (!Constants::fromName<Constants::SCENARIO_NAME>(*name)) {
            doubts.doubt(pWhere + ": \"" + *name + "\" names no scenario");
            return;
        }
        // The count is compared with exactly 2, so a third or fourth row of the same name adds no
        // further doubt.
        if (++rowsPerName[*name] == 2) {
            doubts.doubt(*name + " stands in several rows; only the first one is ever found");
        }
        if (*name == Constants::toName(Constants::SCENARIO_NAME::TUTORIAL) &&
            !hasColumn(Column::PLAYER_FACTION, pRow)) {
            doubts.doubt(pWhere + ": TUTORIAL names no PlayerFaction; the tutorial starts without a species choice, so "
                                  "its settlers would have no species");
        }
        const auto planets = getIntValue(Column::NB_PLANETS, pRow);
        const auto factions = getIntValue(Column::NB_IA, pRow);
        // Holds the number to the limit of the game itself, since the column's range alone would
        // accept anything from 1 to 64.
        if (planets < 1 || planets > Constants::NUMBER_OF_PLANET_MAX) {
            doubts.doubt(pWhere + ": " + *name + " asks for " + std::to_string(planets) +
                         " planets; a system holds 1 to " + std::to_string(Constants::NUMBER_OF_PLANET_MAX));
        }
        // The player takes one planet, so 4 planets leave room for 3 rivals: 3 factions pass and 4
        // raise a doubt.
        if (factions < 0 || factions >= planets) {
            doubts.doubt(pWhere + ": " + *name + " asks for " + std::to_string(factions) +
                         " rival factions, each needing a planet of its own besides the player's");
        }
        // 0 is inside the column's range, so the range check does not object to it.
        if (getIntValue(Column::RANK_TURN_BASE, pRow) <= 0) {
            doubts.doubt(pWhere + ": " + *name + " has no RankTurnBase to rank its result by");
        }
        // Each listed structure is judged by itself, so one cell can raise several doubts: an item
        // asking for 0 fails on its number, one asking for 2 at level 0 fails on its level.
        for (const auto& item : parseStructureItems(getTextValue(Column::STRUCTURE, pRow))) {
            if (item.number < 1 || !levelInRange(item.level)) {
                doubts.doubt(pWhere + ": " + *name + " asks for " + std::to_string(item.number) + " " +
                             std::string(Constants::toName(item.name)) + " at level " + std::to_string(item.level));
            }
        }
    });
    // Runs after the walk, when all names have been counted. Every member of the enum is expected
    // to have a row, with no exception.
    for (const auto& member : Constants::members<Constants::SCENARIO_NAME>()) {
        if (!rowsPerName.contains(std::string(member.name))) {
            doubts.doubt("no row gives the scenario " + std::string(member.name));
        }
    }
    return doubts.count();
}

// Does not return null for a missing name: it gives the first matching row, else a blank scenario
// when the table is empty, else the first row of the table.
std::shared_ptr<Scenario> ScenarioSO::getScenario(Constants::SCENARIO_NAME pName) const
{
    for (const auto& scenario : listOfScenarioStruct) {
        if (scenario->name == pName) {
            return scenario;
        }
    }
    if (listOfScenarioStruct.empty()) {
        engine::Log::once(engine::LogLevel::Error, "The scenario table is empty; " +
                                                       std::string(Constants::toName(pName)) +
                                                       " plays a blank scenario");
        // The blank is made anew at each call and is not stored, so two calls give separate
        // objects and the table still counts as empty.
        auto blank = std::make_shared<Scenario>();
        blank->name = pName;
        return blank;
    }
    // front() is valid because the empty table has returned above. The record keeps its own name,
    // so a caller can receive a scenario whose name differs from pName.
    const auto& fallback = listOfScenarioStruct.front();
    engine::Log::once(engine::LogLevel::Warning, "No row of the scenario table gives " +
                                                     std::string(Constants::toName(pName)) + " (" +
                                                     std::to_string(static_cast<int>(pName)) + "); it plays under " +
                                                     std::string(Constants::toName(fallback->name)) + "'s rules");
    return fallback;
}

std::vector<std::shared_ptr<Scenario>> ScenarioSO::getListOfScenario(Constants::PACKID pPackId) const
{
    // Both overloads only choose the condition and leave the walk over the table to recordsWhere.
    return recordsWhere([pPackId](const Scenario& pScenario) { return pScenario.packId == pPackId; });
}

std::vector<std::shared_ptr<Scenario>> ScenarioSO::getListOfScenario(bool pIsModeType) const
{
    return recordsWhere([pIsModeType](const Scenario& pScenario) { return pScenario.modeType == pIsModeType; });
}

// Keeps the order of the table and shares the records with it, so a change made through the result
// shows in later lookups too. When nothing fits, the list is empty and nothing is logged.
std::vector<std::shared_ptr<Scenario>> ScenarioSO::recordsWhere(const std::function<bool(const Scenario&)>& pKeep) const
{
    std::vector<std::shared_ptr<Scenario>> list;
    for (const auto& scenario : listOfScenarioStruct) {
        // The pointer is followed without a null test because the import stores only results of
        // make_shared.
        if (pKeep(*scenario)) {
            list.push_back(scenario);
        }
    }
    return list;
}
