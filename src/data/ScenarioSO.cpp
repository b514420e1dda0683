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

// The structure threshold a data file may ask for: a level a structure can reach.
bool levelInRange(int pLevel)
{
    return pLevel >= 1 && pLevel <= Constants::STRUCTURE_LEVEL_MAX;
}

}  // namespace

Scenario ScenarioSO::readScenario(const Row& pRow)
{
    Scenario scenario;
    scenario.name = Constants::getScenarioName(getRequiredText("Name", pRow));
    scenario.isTutorial = scenario.name == Constants::SCENARIO_NAME::TUTORIAL;
    if (getBoolValue("Destructor", pRow)) {
        scenario.AddDestructorOption(1);
    }
    scenario.AddDominationVictoryOption(getIntValue("Domination", pRow));
    scenario.AddPointsVictoryOption(getIntValue("Score", pRow));
    scenario.AddPopulationVictoryOption(getIntValue("Population", pRow));
    scenario.AddColonizationVictoryOption(getIntValue("Colonizer", pRow));
    scenario.AddPinatosaurusVictoryOption(getIntValue("Pinatosaure", pRow));
    scenario.AddAllyVictoryOption(getIntValue("Ally", pRow));
    scenario.isBeta = getBoolValue("IsBeta", pRow);
    scenario.AddStructureVictoryOption(
        getListOfStructures<Scenario::StructureThresholdValues>(getRequiredText("Structure", pRow)));
    if (hasColumn("Tag", pRow)) {
        scenario.AddTagVictoryOption(getListOfTags(getTextValue("Tag", pRow)));
    }
    if (hasColumn("NBResearch", pRow)) {
        scenario.AddResearchVictoryOption(getIntValue("NBResearch", pRow));
    }
    scenario.packId = Constants::getPackId(getRequiredText("Pack", pRow));
    scenario.rankTurnBase = getIntValue("RankTurnBase", pRow);
    scenario.modeType = getRequiredText("Type", pRow) == "MODE";
    if (hasColumn("Resource", pRow)) {
        scenario.AddResourceVictoryOption(getResourcesList<Resource>(getTextValue("Resource", pRow), '+'));
    }
    scenario.cycle = getIntValue("Cycle", pRow);
    scenario.startCivType = hasColumn("PlayerFaction", pRow)
                                ? Constants::getAnimalName(getTextValue("PlayerFaction", pRow))
                                : Constants::CIV_TYPES::NONE;
    scenario.startingNbPlanet = getIntValue("NbPlanets", pRow);
    scenario.startingFactionIANumber = getIntValue("NbIA", pRow);
    scenario.startingCivilisationLevel = getIntValue("CivilisationLevel", pRow);
    scenario.startingResourcesList = getResourcesList<Resource>(getRequiredText("Loadout", pRow), '+');
    scenario.startingDifficulty = Constants::getDIFFICULTY(getRequiredText("Difficulty", pRow));
    scenario.startingPlanetMatriceType = hasColumn("PlanetMatriceData", pRow)
                                             ? Constants::getPlanetMatriceType(getTextValue("PlanetMatriceData", pRow))
                                             : Constants::PLANET_MATRICE_TYPE::NONE;
    scenario.startingPlanetSunDistance = getFloatValue("PlanetSunDistance", pRow);
    scenario.startingPlanetsDistanceBase = getFloatValue("PlanetsDistanceBase", pRow);
    scenario.startingSunType =
        hasColumn("SunType", pRow)
            ? Constants::getSunType(getTextValue("SunType", pRow))
            : static_cast<Constants::SUN_TYPES>(engine::Random::range(0, Constants::NUMBER_OF_SUN_TYPES));
    return scenario;
}

bool ScenarioSO::DoSomethingWithTheData(const Rows& pRows, std::string_view pSource)
{
    std::vector<std::shared_ptr<Scenario>> imported;
    const bool read = SheetRows::readEach(pSource, pRows, [&imported](const Row& pRow) {
        imported.push_back(std::make_shared<Scenario>(readScenario(pRow)));
    });
    if (read) {
        listOfScenarioStruct = std::move(imported);
    }
    return read;
}

bool ScenarioSO::loadCustomLoadouts(const Rows& pRows, std::string_view pSource)
{
    std::vector<ResourceGroup> loaded;
    std::set<std::string> names;
    const bool read = SheetRows::readEach(pSource, pRows, [&](const Row& pRow) {
        ResourceGroup group;
        group.name = getRequiredText("Name", pRow);
        if (group.name.empty() || !names.insert(group.name).second) {
            throw CellError("Name", group.name, "a loadout needs a name of its own");
        }
        group.listOfResources = getResourcesList<Resource>(getRequiredText("Resources", pRow), '+');
        loaded.push_back(std::move(group));
    });
    if (read) {
        customLoadout = std::move(loaded);
    }
    return read;
}

int ScenarioSO::checkWorksheetRows(const Rows& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    std::map<std::string, int> rowsPerName;
    for (std::size_t i = 0; i < pRows.size(); ++i) {
        const auto& row = pRows[i];
        const auto where = "row " + std::to_string(i + 1);
        const auto name = SheetCell::text(row, "Name");
        if (!name) {
            continue;  // the import itself refuses it
        }
        if (!Constants::fromName<Constants::SCENARIO_NAME>(*name)) {
            doubts.doubt(where + ": \"" + *name + "\" names no scenario");
            continue;
        }
        if (++rowsPerName[*name] == 2) {
            doubts.doubt(*name + " stands in several rows; only the first one is ever found");
        }
        try {
            const auto planets = getIntValue("NbPlanets", row);
            const auto factions = getIntValue("NbIA", row);
            if (planets < 1 || planets > Constants::NUMBER_OF_PLANET_MAX) {
                doubts.doubt(where + ": " + *name + " asks for " + std::to_string(planets) +
                             " planets; a system holds 1 to " + std::to_string(Constants::NUMBER_OF_PLANET_MAX));
            }
            if (factions < 0 || factions >= planets) {
                doubts.doubt(where + ": " + *name + " asks for " + std::to_string(factions) +
                             " rival factions, each needing a planet of its own besides the player's");
            }
            if (getIntValue("RankTurnBase", row) <= 0) {
                doubts.doubt(where + ": " + *name + " has no RankTurnBase to rank its result by");
            }
            for (const auto& item : parseStructureItems(getTextValue("Structure", row))) {
                if (item.number < 1 || !levelInRange(item.level)) {
                    doubts.doubt(where + ": " + *name + " asks for " + std::to_string(item.number) + " " +
                                 std::string(Constants::toName(item.name)) + " at level " + std::to_string(item.level));
                }
            }
        } catch (const CellError&) {
            // The import reports the cell itself.
        }
    }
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
