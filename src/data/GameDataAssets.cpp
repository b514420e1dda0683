#include "data/GameDataAssets.h"

#include "data/GoogleSheetDatabase.h"
#include "data/SheetRows.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"

#include <string>

namespace {

using EntryPoint = bool (GameDataAssets::*)(const GameDataAssets::Rows&, std::string_view);

struct Worksheet {
    std::string_view name;
    EntryPoint entry;
};

const std::array<Worksheet, 13> WORKSHEETS{{
    {"artificialStructures", &GameDataAssets::InitStructureSOFromData},
    {"Constants", &GameDataAssets::InitConstantSOFromData},
    {"NaturalStructures", &GameDataAssets::InitNaturalStructureSOFromData},
    {"textDataBase", &GameDataAssets::InitTextDataBaseSOFromData},
    {"Recipes", &GameDataAssets::InitRecipeSOFromData},
    {"ResearchsData", &GameDataAssets::InitResearchSOFromData},
    {"AnimalsData", &GameDataAssets::InitAnimalsSOFromData},
    {"PlanetMatriceData", &GameDataAssets::InitPlanetMatriceSOFromData},
    {"TaskAdminsData", &GameDataAssets::InitTaskAdminSOFromData},
    {"ResourceData", &GameDataAssets::InitResourceSOFromData},
    {"LootData", &GameDataAssets::InitLootSOFromData},
    {"ScenarioData", &GameDataAssets::InitScenarioSOFromData},
    {"TagsData", &GameDataAssets::InitTagsSOFromData},
}};

using StrictCheck = int (*)(const GameDataAssets::Rows&, std::string_view);

// The shipped files with a loader so far, in load order. A table's file joins this list with its importer.
struct ShippedTable {
    std::string_view file;
    bool (*load)(GameDataAssets&, const GameDataAssets::Rows&, std::string_view);
    StrictCheck check = nullptr;
};

}  // namespace

GameDataAssets::GameDataAssets()
    : textDataSo(std::make_unique<TextDataSO>()), constantsSo(std::make_unique<ConstantsSO>()),
      naturalStructureSo(std::make_shared<NaturalStructureSO>()), recipeSo(std::make_unique<RecipesSO>()),
      researchSo(std::make_unique<ResearchSO>()), animalsSo(std::make_unique<AnimalsSO>()),
      planetMatriceSo(std::make_unique<PlanetMatriceSO>()), biomeSo(std::make_unique<BiomeSO>()),
      taskAdminSo(std::make_unique<TaskAdminsSO>()), resourceSo(std::make_unique<ResourceSO>()),
      lootTableSo(std::make_unique<LootTableSO>()), scenarioSo(std::make_unique<ScenarioSO>()),
      factionActionSo(std::make_unique<FactionActionSO>()), tagsSo(std::make_unique<TagsSO>())
{
    structureSo = std::make_shared<StructureSO>(resourceSo.get());
}

GameDataAssets::~GameDataAssets() = default;

bool GameDataAssets::structureTablesImported(bool pImported)
{
    if (pImported && GoogleSheetDatabase::Instance) {
        GoogleSheetDatabase::Instance->initStructuresData();
    }
    return pImported;
}

bool GameDataAssets::InitStructureSOFromData(const Rows& pRows, std::string_view pSource)
{
    return structureTablesImported(structureSo->DoSomethingWithTheData(pRows, pSource));
}

bool GameDataAssets::InitConstantSOFromData(const Rows& pRows, std::string_view pSource)
{
    return constantsSo->DoSomethingWithTheData(pRows, pSource);
}

bool GameDataAssets::InitNaturalStructureSOFromData(const Rows& pRows, std::string_view pSource)
{
    return structureTablesImported(naturalStructureSo->DoSomethingWithTheData(pRows, pSource));
}

bool GameDataAssets::InitTextDataBaseSOFromData(const Rows& pRows, std::string_view pSource)
{
    return textDataSo->DoSomethingWithTheData(pRows, pSource);
}

bool GameDataAssets::InitRecipeSOFromData(const Rows& pRows, std::string_view pSource)
{
    return recipeSo->DoSomethingWithTheData(pRows, pSource);
}

bool GameDataAssets::InitResearchSOFromData(const Rows& pRows, std::string_view pSource)
{
    return researchSo->DoSomethingWithTheData(pRows, pSource);
}

bool GameDataAssets::InitAnimalsSOFromData(const Rows& pRows, std::string_view pSource)
{
    return animalsSo->DoSomethingWithTheData(pRows, pSource);
}

bool GameDataAssets::InitPlanetMatriceSOFromData(const Rows& pRows, std::string_view pSource)
{
    return planetMatriceSo->DoSomethingWithTheData(pRows, pSource);
}

bool GameDataAssets::InitTaskAdminSOFromData(const Rows& pRows, std::string_view pSource)
{
    return taskAdminSo->DoSomethingWithTheData(pRows, pSource);
}

bool GameDataAssets::InitResourceSOFromData(const Rows& pRows, std::string_view pSource)
{
    if (!resourceSo->DoSomethingWithTheData(pRows, pSource)) {
        return false;
    }
    // The buildings' score values are worth their prices at the new values.
    structureSo->updateScoreValues();
    return structureTablesImported(true);
}

bool GameDataAssets::InitLootSOFromData(const Rows& pRows, std::string_view pSource)
{
    return lootTableSo->DoSomethingWithTheData(pRows, pSource);
}

bool GameDataAssets::InitScenarioSOFromData(const Rows& pRows, std::string_view pSource)
{
    return scenarioSo->DoSomethingWithTheData(pRows, pSource);
}

bool GameDataAssets::InitTagsSOFromData(const Rows& pRows, std::string_view pSource)
{
    return tagsSo->DoSomethingWithTheData(pRows, pSource);
}

const std::array<std::string_view, 13>& GameDataAssets::worksheets()
{
    static const auto names = [] {
        std::array<std::string_view, 13> list{};
        for (std::size_t i = 0; i < WORKSHEETS.size(); ++i) {
            list[i] = WORKSHEETS[i].name;
        }
        return list;
    }();
    return names;
}

bool GameDataAssets::importWorksheet(std::string_view pWorksheet, const Rows& pRows, std::string_view pSource)
{
    for (const auto& worksheet : WORKSHEETS) {
        if (worksheet.name == pWorksheet) {
            return (this->*worksheet.entry)(pRows, pSource.empty() ? pWorksheet : pSource);
        }
    }
    engine::Log::error("No table is refilled from a worksheet named \"" + std::string(pWorksheet) + "\"");
    return false;
}

bool GameDataAssets::loadConstantsAuthoredValues(const Rows& pRows, std::string_view pSource)
{
    return constantsSo->loadAuthoredValues(pRows, pSource);
}

bool GameDataAssets::loadShippedTables(bool pStrict)
{
    static const ShippedTable TABLES[] = {
        {"Constants",
         [](GameDataAssets& pAssets, const Rows& pRows, std::string_view pSource) {
             return pAssets.InitConstantSOFromData(pRows, pSource);
         },
         &ConstantsSO::checkWorksheetRows},
        {ConstantsSO::AUTHORED_FILE,
         [](GameDataAssets& pAssets, const Rows& pRows, std::string_view pSource) {
             return pAssets.loadConstantsAuthoredValues(pRows, pSource);
         }},
        {TextDataSO::WORKSHEET,
         [](GameDataAssets& pAssets, const Rows& pRows, std::string_view pSource) {
             return pAssets.InitTextDataBaseSOFromData(pRows, pSource);
         },
         &TextDataSO::checkWorksheetRows},
        // Before the buildings: their score values are read from it.
        {ResourceSO::WORKSHEET,
         [](GameDataAssets& pAssets, const Rows& pRows, std::string_view pSource) {
             return pAssets.InitResourceSOFromData(pRows, pSource);
         },
         &ResourceSO::checkWorksheetRows},
        {StructureSO::WORKSHEET,
         [](GameDataAssets& pAssets, const Rows& pRows, std::string_view pSource) {
             return pAssets.InitStructureSOFromData(pRows, pSource);
         },
         &StructureSO::checkWorksheetRows},
        {ResearchSO::WORKSHEET,
         [](GameDataAssets& pAssets, const Rows& pRows, std::string_view pSource) {
             return pAssets.InitResearchSOFromData(pRows, pSource);
         },
         &ResearchSO::checkWorksheetRows},
        {RecipesSO::WORKSHEET,
         [](GameDataAssets& pAssets, const Rows& pRows, std::string_view pSource) {
             return pAssets.InitRecipeSOFromData(pRows, pSource);
         },
         &RecipesSO::checkWorksheetRows},
        {AnimalsSO::WORKSHEET,
         [](GameDataAssets& pAssets, const Rows& pRows, std::string_view pSource) {
             return pAssets.InitAnimalsSOFromData(pRows, pSource);
         },
         &AnimalsSO::checkWorksheetRows},
        {LootTableSO::WORKSHEET,
         [](GameDataAssets& pAssets, const Rows& pRows, std::string_view pSource) {
             return pAssets.InitLootSOFromData(pRows, pSource);
         },
         &LootTableSO::checkWorksheetRows},
        {TagsSO::WORKSHEET,
         [](GameDataAssets& pAssets, const Rows& pRows, std::string_view pSource) {
             return pAssets.InitTagsSOFromData(pRows, pSource);
         },
         &TagsSO::checkWorksheetRows},
        {NaturalStructureSO::WORKSHEET,
         [](GameDataAssets& pAssets, const Rows& pRows, std::string_view pSource) {
             return pAssets.InitNaturalStructureSOFromData(pRows, pSource);
         },
         &NaturalStructureSO::checkWorksheetRows},
        {PlanetMatriceSO::WORKSHEET,
         [](GameDataAssets& pAssets, const Rows& pRows, std::string_view pSource) {
             return pAssets.InitPlanetMatriceSOFromData(pRows, pSource);
         },
         &PlanetMatriceSO::checkWorksheetRows},
        {BiomeSO::AUTHORED_FILE,
         [](GameDataAssets& pAssets, const Rows& pRows, std::string_view pSource) {
             return pAssets.biomeSo->loadAuthoredBiomes(pRows, pSource);
         },
         &BiomeSO::checkAuthoredRows},
        {TaskAdminsSO::WORKSHEET,
         [](GameDataAssets& pAssets, const Rows& pRows, std::string_view pSource) {
             return pAssets.InitTaskAdminSOFromData(pRows, pSource);
         }},
        {ScenarioSO::WORKSHEET,
         [](GameDataAssets& pAssets, const Rows& pRows, std::string_view pSource) {
             return pAssets.InitScenarioSOFromData(pRows, pSource);
         },
         &ScenarioSO::checkWorksheetRows},
        {ScenarioSO::AUTHORED_FILE,
         [](GameDataAssets& pAssets, const Rows& pRows, std::string_view pSource) {
             return pAssets.scenarioSo->loadCustomLoadouts(pRows, pSource);
         }},
        {FactionActionSO::AUTHORED_FILE,
         [](GameDataAssets& pAssets, const Rows& pRows, std::string_view pSource) {
             return pAssets.factionActionSo->loadAuthoredActions(pRows, pSource);
         }},
    };
    bool complete = true;
    for (const auto& table : TABLES) {
        const auto file = engine::Assets::path("data/" + std::string(table.file) + ".json");
        const auto source = file.string();
        const auto rows = SheetRows::load(file);
        if (!rows) {
            complete = false;
            continue;
        }
        if (pStrict && table.check && table.check(*rows, source) > 0) {
            complete = false;
        }
        complete = table.load(*this, *rows, source) && complete;
    }
    return complete;
}
