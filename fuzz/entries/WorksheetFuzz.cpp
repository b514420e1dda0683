#include "entries/WorksheetFuzz.h"

#include "data/GameDataAssets.h"
#include "data/SheetRows.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {

using Rows = nlohmann::json;

// --check-data's stricter look at a table's rows.
template <int (*Check)(const Rows&, std::string_view)>
void strict(GameDataAssets&, const Rows& pRows, std::string_view pSource)
{
    Check(pRows, pSource);
}

// The loaders of shipped files that no worksheet refreshes, and --check-data's stricter checks. Chosen by the
// input's first byte after the worksheets, so add at the end: one line each.
const WorksheetFuzz::Importer OTHERS[] = {
    {"ConstantsSO",
     [](GameDataAssets& p, const Rows& r, std::string_view s) { p.constantsSo->loadAuthoredValues(r, s); }},
    {"ScenarioSO",
     [](GameDataAssets& p, const Rows& r, std::string_view s) { p.scenarioSo->loadCustomLoadouts(r, s); }},
    {"FactionActionSO",
     [](GameDataAssets& p, const Rows& r, std::string_view s) { p.factionActionSo->loadAuthoredActions(r, s); }},
    {"Constants strict", &strict<&ConstantsSO::checkWorksheetRows>},
    {"textDataBase strict", &strict<&TextDataSO::checkWorksheetRows>},
    {"ScenarioData strict", &strict<&ScenarioSO::checkWorksheetRows>},
    {"BiomeSO", [](GameDataAssets& p, const Rows& r, std::string_view s) { p.biomeSo->loadAuthoredBiomes(r, s); }},
    {"BiomeSO strict", &strict<&BiomeSO::checkAuthoredRows>},
    {"ResourceData strict", &strict<&ResourceSO::checkWorksheetRows>},
    {"artificialStructures strict", &strict<&StructureSO::checkWorksheetRows>},
    {"ResearchsData strict", &strict<&ResearchSO::checkWorksheetRows>},
    {"Recipes strict", &strict<&RecipesSO::checkWorksheetRows>},
    {"AnimalsData strict", &strict<&AnimalsSO::checkWorksheetRows>},
    {"LootData strict", &strict<&LootTableSO::checkWorksheetRows>},
    {"TagsData strict", &strict<&TagsSO::checkWorksheetRows>},
    {"NaturalStructures strict", &strict<&NaturalStructureSO::checkWorksheetRows>},
    {"PlanetMatriceData strict", &strict<&PlanetMatriceSO::checkWorksheetRows>},
};

}  // namespace

const std::vector<WorksheetFuzz::Importer>& WorksheetFuzz::importers()
{
    static const std::vector<Importer> list = [] {
        std::vector<Importer> all;
        // Through the connector's own dispatch by name, so a worksheet's new importer is covered as it lands.
        for (const auto worksheet : GameDataAssets::worksheets()) {
            all.push_back({std::string(worksheet), nullptr});
        }
        all.insert(all.end(), std::begin(OTHERS), std::end(OTHERS));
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
    GameDataAssets assets;
    if (importer.import) {
        importer.import(assets, *rows, importer.name);
    } else {
        assets.importWorksheet(importer.name, *rows);
    }
    return std::nullopt;
}
