#include "data/ScenarioSO.h"

#include "data/CellError.h"
#include "data/SheetCell.h"
#include "data/SheetDoubts.h"
#include "data/SheetRows.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <map>
#include <set>
#include <string>

namespace {

// The columns of its rows, read by the import and by the strict check alike.
struct Column {
    static constexpr std::string_view NAME = "Name";
    static constexpr std::string_view DESTRUCTOR = "Destructor";
    static constexpr std::string_view DOMINATION = "Domination";
    static constexpr std::string_view SCORE = "Score";
    static constexpr std::string_view POPULATION = "Population";
    static constexpr std::string_view COLONIZER = "Colonizer";
    static constexpr std::string_view PINATOSAURE = "Pinatosaure";
    static constexpr std::string_view ALLY = "Ally";
    static constexpr std::string_view IS_BETA = "IsBeta";
    static constexpr std::string_view STRUCTURE = "Structure";
    static constexpr std::string_view TAG = "Tag";
    static constexpr std::string_view NB_RESEARCH = "NBResearch";
    static constexpr std::string_view PACK = "Pack";
    static constexpr std::string_view RANK_TURN_BASE = "RankTurnBase";
    static constexpr std::string_view TYPE = "Type";
    static constexpr std::string_view RESOURCE = "Resource";
    static constexpr std::string_view CYCLE = "Cycle";
    static constexpr std::string_view PLAYER_FACTION = "PlayerFaction";
    static constexpr std::string_view NB_PLANETS = "NbPlanets";
    static constexpr std::string_view NB_IA = "NbIA";
    static constexpr std::string_view CIVILISATION_LEVEL = "CivilisationLevel";
    static constexpr std::string_view LOADOUT = "Loadout";
    static constexpr std::string_view DIFFICULTY = "Difficulty";
    static constexpr std::string_view PLANET_MATRICE_DATA = "PlanetMatriceData";
    static constexpr std::string_view PLANET_SUN_DISTANCE = "PlanetSunDistance";
    static constexpr std::string_view PLANETS_DISTANCE_BASE = "PlanetsDistanceBase";
    static constexpr std::string_view SUN_TYPE = "SunType";
    static constexpr std::string_view RESOURCES = "Resources";
};

// The structure threshold a data file may ask for: a level a structure can reach.
bool levelInRange(int pLevel)
{
    return pLevel >= 1 && pLevel <= Constants::STRUCTURE_LEVEL_MAX;
}

}  // namespace

Scenario ScenarioSO::readScenario(const Row& pRow)
{
    Scenario scenario;
    scenario.name = Constants::getScenarioName(getRequiredText(Column::NAME, pRow));
    scenario.isTutorial = scenario.name == Constants::SCENARIO_NAME::TUTORIAL;
    if (getBoolValue(Column::DESTRUCTOR, pRow)) {
        scenario.AddDestructorOption(1);
    }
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
    scenario.modeType = getRequiredText(Column::TYPE, pRow) == "MODE";
    if (hasColumn(Column::RESOURCE, pRow)) {
        scenario.AddResourceVictoryOption(getResourcesList<Resource>(getTextValue(Column::RESOURCE, pRow), '+'));
    }
    scenario.cycle = getIntValue(Column::CYCLE, pRow);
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
    scenario.startingSunType =
        hasColumn(Column::SUN_TYPE, pRow)
            ? Constants::getSunType(getTextValue(Column::SUN_TYPE, pRow))
            : static_cast<Constants::SUN_TYPES>(engine::Random::range(0, Constants::NUMBER_OF_SUN_TYPES));
    return scenario;
}

bool ScenarioSO::DoSomethingWithTheData(const Rows& pRows, std::string_view pSource)
{
    return SheetRows::replaceIfRead(pSource, pRows, listOfScenarioStruct,
                                    [](const Row& pRow, std::vector<std::shared_ptr<Scenario>>& pRead) {
                                        pRead.push_back(std::make_shared<Scenario>(readScenario(pRow)));
                                    });
}

bool ScenarioSO::loadCustomLoadouts(const Rows& pRows, std::string_view pSource)
{
    std::set<std::string> names;
    return SheetRows::replaceIfRead(
        pSource, pRows, customLoadout, [&](const Row& pRow, std::vector<ResourceGroup>& pRead) {
            ResourceGroup group;
            group.name = getRequiredText(Column::NAME, pRow);
            if (group.name.empty() || !names.insert(group.name).second) {
                throw CellError(Column::NAME, group.name, "a loadout needs a name of its own");
            }
            group.listOfResources = getResourcesList<Resource>(getRequiredText(Column::RESOURCES, pRow), '+');
            pRead.push_back(std::move(group));
        });
}

int ScenarioSO::checkWorksheetRows(const Rows& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    std::map<std::string, int> rowsPerName;
    SheetDoubts::eachRow(pRows, [&](const Row& pRow, const std::string& pWhere) {
        const auto name = SheetCell::text(pRow, Column::NAME);
        if (!name) {
            return;  // the import itself refuses it
        }
        if (!Constants::fromName<Constants::SCENARIO_NAME>(*name)) {
            doubts.doubt(pWhere + ": \"" + *name + "\" names no scenario");
            return;
        }
        if (++rowsPerName[*name] == 2) {
            doubts.doubt(*name + " stands in several rows; only the first one is ever found");
        }
        const auto planets = getIntValue(Column::NB_PLANETS, pRow);
        const auto factions = getIntValue(Column::NB_IA, pRow);
        if (planets < 1 || planets > Constants::NUMBER_OF_PLANET_MAX) {
            doubts.doubt(pWhere + ": " + *name + " asks for " + std::to_string(planets) +
                         " planets; a system holds 1 to " + std::to_string(Constants::NUMBER_OF_PLANET_MAX));
        }
        if (factions < 0 || factions >= planets) {
            doubts.doubt(pWhere + ": " + *name + " asks for " + std::to_string(factions) +
                         " rival factions, each needing a planet of its own besides the player's");
        }
        if (getIntValue(Column::RANK_TURN_BASE, pRow) <= 0) {
            doubts.doubt(pWhere + ": " + *name + " has no RankTurnBase to rank its result by");
        }
        for (const auto& item : parseStructureItems(getTextValue(Column::STRUCTURE, pRow))) {
            if (item.number < 1 || !levelInRange(item.level)) {
                doubts.doubt(pWhere + ": " + *name + " asks for " + std::to_string(item.number) + " " +
                             std::string(Constants::toName(item.name)) + " at level " + std::to_string(item.level));
            }
        }
    });
    for (const auto& member : Constants::members<Constants::SCENARIO_NAME>()) {
        if (!rowsPerName.contains(std::string(member.name))) {
            doubts.doubt("no row gives the scenario " + std::string(member.name));
        }
    }
    return doubts.count();
}

std::shared_ptr<Scenario> ScenarioSO::getScenario(Constants::SCENARIO_NAME pName) const
{
    for (const auto& scenario : listOfScenarioStruct) {
        if (scenario->name == pName) {
            return scenario;
        }
    }
    if (listOfScenarioStruct.empty()) {
        engine::Log::error("The scenario table is empty; " + std::string(Constants::toName(pName)) +
                           " plays a blank scenario");
        auto blank = std::make_shared<Scenario>();
        blank->name = pName;
        return blank;
    }
    return listOfScenarioStruct.front();
}

std::vector<std::shared_ptr<Scenario>> ScenarioSO::getListOfScenario(Constants::PACKID pPackId) const
{
    return recordsWhere([pPackId](const Scenario& pScenario) { return pScenario.packId == pPackId; });
}

std::vector<std::shared_ptr<Scenario>> ScenarioSO::getListOfScenario(bool pIsModeType) const
{
    return recordsWhere([pIsModeType](const Scenario& pScenario) { return pScenario.modeType == pIsModeType; });
}

std::vector<std::shared_ptr<Scenario>> ScenarioSO::recordsWhere(const std::function<bool(const Scenario&)>& pKeep) const
{
    std::vector<std::shared_ptr<Scenario>> list;
    for (const auto& scenario : listOfScenarioStruct) {
        if (pKeep(*scenario)) {
            list.push_back(scenario);
        }
    }
    return list;
}
