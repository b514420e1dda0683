/*
 * Loads the shipped tables, then tests what no single table can show: that the text keys they name
 * exist and that a new game of each scenario can be played. Findings go to the log, and run
 * returns how far the log's report counter rose, so a report made while loading counts like one
 * made by the checks. The cross-reference step comes after the load, since it reads several tables
 * together, and it also starts the economy and planet-table checks.
 */
#include "data/DataCheck.h"

#include "data/EconomyCheck.h"
#include "data/GameDataAssets.h"
#include "data/PlanetTablesCheck.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// The text keys the loaded tables name, each with what names it.
struct KeyUse {
    std::string key;
    std::string user;
};

// Keeps one entry per use, so a missing key shared by two users is reported for each of them.
std::vector<KeyUse> textKeysInUse(const GameDataAssets& pAssets)
{
    std::vector<KeyUse> uses;
    for (const auto& scenario : pAssets.scenarioSo->listOfScenarioStruct) {
        const std::string name(Constants::toName(scenario->name));
        const auto user = "the scenario " + name;
        uses.push_back({"SCENARIO_NAME_" + name, user});
        uses.push_back({"SCENARIO_DESC_" + name, user});
        // Only a scenario whose modeType tests false needs a victory text.
        if (!scenario->modeType) {
            uses.push_back({"VICTORY_SCENARIO_" + name, user});
        }
    }
    for (const auto& group : pAssets.scenarioSo->customLoadout) {
        uses.push_back({group.textKey(), "the loadout " + group.name});
    }
    for (const auto& task : pAssets.taskAdminSo->listOfTaskAdminsStruct) {
        uses.push_back({task.text, "a task template"});
    }
    return uses;
}

// Whether pStock pays every price of pPrices.
bool pays(const std::map<Constants::RESOURCE_TYPES, long long>& pStock, const std::vector<Resource>& pPrices)
{
    // A resource absent from the stock counts as 0. An exact match pays, so 80 held covers a price
    // of 80, and an empty price list is met by any stock.
    return std::ranges::all_of(pPrices, [&](const Resource& pPrice) {
        const auto held = pStock.find(pPrice.PrimaryType());
        return pPrice.Quantity() <= (held == pStock.end() ? 0 : held->second);
    });
}

// A new game starts with its scenario's loadout and the loadout of the species it lands: with no species
// giving one building at its starting level within reach, the player can only watch.
bool canAffordABuilding(const GameDataAssets& pAssets, const Scenario& pScenario)
{
    for (const auto& species : pAssets.animalsSo->listOfAnimalStruct) {
        // A new stock for each species, because a game lands one of them and their loadouts must
        // not add up.
        std::map<Constants::RESOURCE_TYPES, long long> stock;
        for (const auto* loadout : {&pScenario.startingResourcesList, &species.loadoutResoures}) {
            for (const Resource& resource : *loadout) {
                // Sums both loadouts: 50 from the scenario and 30 from the species make 80.
                stock[resource.PrimaryType()] += resource.Quantity();
            }
        }
        for (const auto& building : pAssets.structureSo->listOfStuctures) {
            if (building.level == 1 && building.unlock <= pScenario.startingCivilisationLevel &&
                pays(stock, building.listOfResourcesPrices)) {
                return true;
            }
        }
    }
    // Reached also when the tables hold no species or no building at all.
    return false;
}

// What a new game of each scenario needs to be played at all.
void checkNewGamesArePlayable(const GameDataAssets& pAssets)
{
    // Stays 0 with an empty research table, and then every scenario's level is reported as out of
    // range.
    int lastResearchLevel = 0;
    for (const auto& research : pAssets.researchSo->listOfResearchStruct) {
        lastResearchLevel = std::max(lastResearchLevel, research.ascentionUnlock);
    }
    lastResearchLevel = std::min(lastResearchLevel, Constants::ASCENCION_LEVEL_MAX);
    for (const auto& scenario : pAssets.scenarioSo->listOfScenarioStruct) {
        const std::string name(Constants::toName(scenario->name));
        const int level = scenario->startingCivilisationLevel;
        if (level < 1 || level > lastResearchLevel) {
            engine::Log::warning("Data check: the scenario " + name + " starts at level " + std::to_string(level) +
                                 ", outside the research table's levels 1 to " + std::to_string(lastResearchLevel));
        }
        if (!canAffordABuilding(pAssets, *scenario)) {
            engine::Log::warning("Data check: a new game of the scenario " + name +
                                 " can afford no building with what it starts with");
        }
    }
}

// What one table names and no other table defines, checked once everything has loaded.
void checkCrossReferences(const GameDataAssets& pAssets)
{
    for (const auto& use : textKeysInUse(pAssets)) {
        if (!pAssets.textDataSo->find(use.key)) {
            engine::Log::warning("Data check: the text key " + use.key + " of " + use.user +
                                 " is in no row of the text table");
        }
    }
    // Stays silent when the scenario table is empty too.
    if (!pAssets.scenarioSo->listOfScenarioStruct.empty() && pAssets.scenarioSo->customLoadout.empty()) {
        engine::Log::warning("Data check: the custom game has no start loadout to offer");
    }
    checkNewGamesArePlayable(pAssets);
    EconomyCheck::run(pAssets);
    PlanetTablesCheck::run(pAssets);
}

}  // namespace

int DataCheck::run()
{
    // The counter may already hold earlier reports, so only the difference belongs to this check.
    const auto before = engine::Log::reportCount();
    GameDataAssets assets;
    assets.loadShippedTables(true);
    checkCrossReferences(assets);
    engine::Log::summariseRepeats();
    // Read after the repeats are summarised and before the closing line, so that line is not in
    // the returned count.
    const auto reports = static_cast<int>(engine::Log::reportCount() - before);
    const auto where = engine::Assets::path("data").string();
    if (reports == 0) {
        engine::Log::info("Data check: every table under " + where + " loaded without a report");
    } else {
        engine::Log::error("Data check: " + std::to_string(reports) + " report(s) on the tables under " + where);
    }
    return reports;
}
