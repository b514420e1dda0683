#include "data/DataCheck.h"

#include "data/EconomyCheck.h"
#include "data/GameDataAssets.h"
#include "data/PlanetTablesCheck.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"

#include <string>
#include <vector>

namespace {

// The text keys the loaded tables name, each with what names it.
struct KeyUse {
    std::string key;
    std::string user;
};

std::vector<KeyUse> textKeysInUse(const GameDataAssets& pAssets)
{
    std::vector<KeyUse> uses;
    for (const auto& scenario : pAssets.scenarioSo->listOfScenarioStruct) {
        const std::string name(Constants::toName(scenario->name));
        const auto user = "the scenario " + name;
        uses.push_back({"SCENARIO_NAME_" + name, user});
        uses.push_back({"SCENARIO_DESC_" + name, user});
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

// What one table names and no other table defines, checked once everything has loaded.
void checkCrossReferences(const GameDataAssets& pAssets)
{
    for (const auto& use : textKeysInUse(pAssets)) {
        if (!pAssets.textDataSo->find(use.key)) {
            engine::Log::warning("Data check: the text key " + use.key + " of " + use.user +
                                 " is in no row of the text table");
        }
    }
    if (!pAssets.scenarioSo->listOfScenarioStruct.empty() && pAssets.scenarioSo->customLoadout.empty()) {
        engine::Log::warning("Data check: the custom game has no start loadout to offer");
    }
    EconomyCheck::run(pAssets);
    PlanetTablesCheck::run(pAssets);
}

}  // namespace

int DataCheck::run()
{
    const auto before = engine::Log::reportCount();
    GameDataAssets assets;
    assets.loadShippedTables(true);
    checkCrossReferences(assets);
    engine::Log::summariseRepeats();
    const auto reports = static_cast<int>(engine::Log::reportCount() - before);
    const auto where = engine::Assets::path("data").string();
    if (reports == 0) {
        engine::Log::info("Data check: every table under " + where + " loaded without a report");
    } else {
        engine::Log::error("Data check: " + std::to_string(reports) + " report(s) on the tables under " + where);
    }
    return reports;
}
