#include "entries/WorksheetFuzz.h"

#include "data/SheetRows.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "support/GameDriver.h"

#include <algorithm>
#include <iterator>

namespace {

// The importers in the byte order the kept seeds and crashes were written in. Never reordered nor extended.
constexpr std::string_view KEPT_ORDER[] = {
    "artificialStructures",
    "Constants",
    "NaturalStructures",
    "textDataBase",
    "Recipes",
    "ResearchsData",
    "AnimalsData",
    "PlanetMatriceData",
    "TaskAdminsData",
    "ResourceData",
    "LootData",
    "ScenarioData",
    "TagsData",
    "ConstantsSO",
    "ScenarioSO",
    "FactionActionSO",
    "Constants strict",
    "textDataBase strict",
    "ScenarioData strict",
    "BiomeSO",
    "BiomeSO strict",
    "ResourceData strict",
    "artificialStructures strict",
    "ResearchsData strict",
    "Recipes strict",
    "AnimalsData strict",
    "LootData strict",
    "TagsData strict",
    "NaturalStructures strict",
    "PlanetMatriceData strict",
};

std::size_t keptByte(const WorksheetFuzz::Importer& pImporter)
{
    return static_cast<std::size_t>(std::ranges::find(KEPT_ORDER, pImporter.name) - std::begin(KEPT_ORDER));
}

// The rows taken by the data hub of a game scene as a refresh gives them, then a solar system generated from
// what the tables now hold and its game played a few days.
void playImported(const GameDataAssets::Table& pTable, const GameDataAssets::Rows& pRows, std::string_view pName)
{
    driver::GameDriver play;
    if (!ScriptableObjectManager::Instance->importTable(pTable, pRows, pName)) {
        return;
    }
    play.newGame(Constants::SCENARIO_NAME::BUILDER);
    for (int day = 0; day < WorksheetFuzz::DAYS_PLAYED; ++day) {
        play.playOpeningDay();
        play.days(1);
    }
}

}  // namespace

const std::vector<WorksheetFuzz::Importer>& WorksheetFuzz::importers()
{
    static const std::vector<Importer> list = [] {
        std::vector<Importer> all;
        for (const auto& table : GameDataAssets::tables()) {
            all.push_back({std::string(table.file), &table, false});
            if (table.check) {
                all.push_back({std::string(table.file) + " strict", &table, true});
            }
        }
        // Stable: the later tables keep the hub's order among themselves.
        std::ranges::stable_sort(all, {}, &keptByte);
        return all;
    }();
    return list;
}

FuzzTargets::Finding WorksheetFuzz::run(std::span<const std::uint8_t> pBytes)
{
    if (pBytes.empty() || pBytes.front() >= importers().size()) {
        return std::nullopt;
    }
    const Importer& importer = importers()[pBytes.front()];
    const std::string_view text(reinterpret_cast<const char*>(pBytes.data()) + 1, pBytes.size() - 1);
    engine::LogCapture quiet;
    engine::Random::seed(engine::Random::DEFAULT_SEED);
    const auto rows = SheetRows::parse(text, importer.name);
    if (!rows) {
        return std::nullopt;
    }
    if (importer.strict) {
        importer.table->check(*rows, importer.name);
        return std::nullopt;
    }
    playImported(*importer.table, *rows, importer.name);
    return std::nullopt;
}
