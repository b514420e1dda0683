/*
 * Compares tables that may each be sound alone but contradict one another: resources in the ground
 * against what can be dug, presets against forests, scenarios against presets, and shown names
 * against the text table. run() adds the doubts of the repartition file to the sentences of
 * faults(), which takes the keys to look up from textKeys(). The tables are only read, through
 * pAssets and the repartition singleton, so they must be loaded first.
 */
#include "data/PlanetTablesCheck.h"

#include "data/GameDataAssets.h"
#include "data/ResourcesRepartitionDataBase.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace {

using Name = Constants::STRUCTURE_NAMES;
using Type = Constants::RESOURCE_TYPES;
using State = Constants::RESOURCE_STATES;

std::string nameOf(Type pType)
{
    return std::string(Constants::toName(pType));
}

// Mines and wells dig solid and liquid resources only: anything else in the ground would stay there for good.
bool diggable(const GameDataAssets& pAssets, Type pType)
{
    // The state comes from the loaded resource table, so the answer means something only when that
    // table has rows; faults() makes sure of it first.
    const State state = pAssets.resourceSo->getResourcesState(pType);
    return state == State::SOLID || state == State::LIQUID;
}

// A first planet with air is made again until it has a forest: its grounds must let one grow.
bool growsForests(const PlanetMatriceSO::PlanetMatriceStruct& pPreset, const NaturalStructureSO& pDeposits)
{
    const auto forest = std::ranges::find(pDeposits.listOfStuctures, Name::NAT_FOREST,
                                          &NaturalStructureSO::NaturalStructureStruct::structureName);
    // Without a forest deposit no preset can pass, so each one with air that a first planet may
    // get is reported.
    if (forest == pDeposits.listOfStuctures.end()) {
        return false;
    }
    // One ground weighted above 0 in both lists is enough. Preset weights {0, 40, 60} and forest
    // weights {10, 0, 5} fail at indexes 0 and 1 and succeed at 2. A ground past the end of the
    // forest's list counts as one without forest.
    for (std::size_t ground = 0; ground < pPreset.percentPerGroundType.size(); ++ground) {
        if (pPreset.percentPerGroundType[ground] > 0 && ground < forest->percentagePerGroundType.size() &&
            forest->percentagePerGroundType[ground] > 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Keys are built from the loaded rows, so a new row brings its own keys with it. They are added
// per row without removing repeats: two presets of one kind give the same two keys twice.
std::vector<std::string> PlanetTablesCheck::textKeys(const GameDataAssets& pAssets)
{
    std::vector<std::string> keys{"celsius_short", "fahrenheit_short", "kelvin_short"};
    for (const auto& deposit : pAssets.naturalStructureSo->listOfStuctures) {
        const std::string name(Constants::toName(deposit.structureName));
        keys.push_back(name + "_NAME");
        keys.push_back("DESC_" + name);
    }
    for (const auto& biome : pAssets.biomeSo->listOfBiomeStruct) {
        const std::string ground(Constants::toName(biome.groundType));
        keys.push_back("BIOME_" + ground);
        keys.push_back("BIOME_" + ground + "_DESC");
    }
    for (const auto& preset : pAssets.planetMatriceSo->listOfPLanetMatriceStruct) {
        const std::string type(Constants::toName(preset.miniPlanetGraph));
        keys.push_back("PLANET_TYPE_" + type);
        keys.push_back("PLANET_TYPE_DESC_" + type);
    }
    return keys;
}

std::vector<std::string> PlanetTablesCheck::faults(const GameDataAssets& pAssets)
{
    std::vector<std::string> found;
    // With no resource rows the digging tests have nothing to go by. This return also leaves out
    // the preset, text and scenario tests below.
    if (pAssets.resourceSo->listOfResourceStruct.empty()) {
        return found;
    }
    for (const auto& biome : pAssets.biomeSo->listOfBiomeStruct) {
        for (const Type type : biome.prefResources) {
            if (!diggable(pAssets, type)) {
                found.push_back("the ground " + std::string(Constants::toName(biome.groundType)) + " holds " +
                                nameOf(type) + ", which nothing can dig");
            }
        }
    }
    // The weights are indexed by resource type value. A weight of 0 puts nothing in the ground, so
    // the state of that resource does not matter.
    for (const auto& [structure, weights] : ResourcesRepartitionDataBase::Instance().listOfRessourceForStructureNat) {
        for (int type = 0; type < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++type) {
            if (weights[static_cast<std::size_t>(type)] > 0 && !diggable(pAssets, static_cast<Type>(type))) {
                found.push_back("the ground around " + std::string(Constants::toName(structure)) + " holds " +
                                nameOf(static_cast<Type>(type)) + ", which nothing can dig");
            }
        }
    }
    const auto& presets = pAssets.planetMatriceSo->listOfPLanetMatriceStruct;
    for (const auto& preset : presets) {
        if (preset.athmosphere && !preset.firstPlanetForbidden && !growsForests(preset, *pAssets.naturalStructureSo)) {
            found.push_back("the preset " + preset.name + " may be a first planet, but no forest can grow on it");
        }
    }
    // Tells whether at least one preset is of the kind; it serves the artificial planets and the
    // scenario starts alike.
    const auto kinds = [&presets](Constants::PLANET_MATRICE_TYPE pType) {
        return std::ranges::find(presets, pType, &PlanetMatriceSO::PlanetMatriceStruct::miniPlanetGraph) !=
               presets.end();
    };
    // An empty preset table is passed over here and in the scenario test, or that single cause
    // would be reported once per kind asked for.
    if (!presets.empty() && !kinds(Constants::PLANET_MATRICE_TYPE::ARTIFICIAL)) {
        found.push_back("no preset of the kind ARTIFICIAL for the planets the player builds");
    }
    for (const auto& key : textKeys(pAssets)) {
        if (!pAssets.textDataSo->find(key)) {
            found.push_back("the text key " + key + " is in no row of the text table");
        }
    }
    for (const auto& scenario : pAssets.scenarioSo->listOfScenarioStruct) {
        const auto start = scenario->startingPlanetMatriceType;
        // NONE means that the scenario names no starting kind, so no preset is needed for it.
        if (!presets.empty() && start != Constants::PLANET_MATRICE_TYPE::NONE && !kinds(start)) {
            found.push_back("the scenario " + std::string(Constants::toName(scenario->name)) + " starts on a " +
                            std::string(Constants::toName(start)) + " planet, which no preset makes");
        }
    }
    return found;
}

int PlanetTablesCheck::run(const GameDataAssets& pAssets)
{
    int reports = 0;
    // When the file gives no lines its own check is left out, but the comparisons between tables
    // still run.
    if (const auto lines = TextUtilsPG::getDataFromTable(ResourcesRepartitionDataBase::TABLE)) {
        reports += ResourcesRepartitionDataBase::checkTable(*lines, ResourcesRepartitionDataBase::TABLE);
    }
    for (const auto& fault : faults(pAssets)) {
        engine::Log::warning("Data check: " + fault);
        ++reports;
    }
    return reports;
}
