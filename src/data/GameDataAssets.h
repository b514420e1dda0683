#pragma once
// The game's data assets, and the import entry points that refill them from a worksheet's rows: the same entry
// points load the shipped tables at start and take a refresh's rows.

#include "data/AnimalsSO.h"
#include "data/BiomeSO.h"
#include "data/ConstantsSO.h"
#include "data/FactionActionSO.h"
#include "data/LootTableSO.h"
#include "data/NaturalStructureSO.h"
#include "data/PlanetMatriceSO.h"
#include "data/RecipesSO.h"
#include "data/ResearchSO.h"
#include "data/ResourceSO.h"
#include "data/ScenarioSO.h"
#include "data/StructureSO.h"
#include "data/TagsSO.h"
#include "data/TaskAdminsSO.h"
#include "data/TextDataSO.h"

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <string_view>

class GameDataAssets {
public:
    using Rows = nlohmann::json;

    GameDataAssets();
    virtual ~GameDataAssets();
    GameDataAssets(const GameDataAssets&) = delete;
    GameDataAssets& operator=(const GameDataAssets&) = delete;

    // The assets, reached as ScriptableObjectManager::Instance->constantsSo and so on. Each table joins here with
    // its importer: prefabSo.
    std::unique_ptr<TextDataSO> textDataSo;
    // Shared with the structure lookups, which keep the first hub's tables for the whole run. The structure
    // table scores its prices by the resource table.
    std::shared_ptr<StructureSO> structureSo;
    std::unique_ptr<ConstantsSO> constantsSo;
    // Shared with the structure lookups, as the buildings' table is.
    std::shared_ptr<NaturalStructureSO> naturalStructureSo;
    std::unique_ptr<RecipesSO> recipeSo;
    std::unique_ptr<ResearchSO> researchSo;
    std::unique_ptr<AnimalsSO> animalsSo;
    std::unique_ptr<PlanetMatriceSO> planetMatriceSo;
    // Authored, with no worksheet.
    std::unique_ptr<BiomeSO> biomeSo;
    std::unique_ptr<TaskAdminsSO> taskAdminSo;
    std::unique_ptr<ResourceSO> resourceSo;
    std::unique_ptr<LootTableSO> lootTableSo;
    std::unique_ptr<ScenarioSO> scenarioSo;
    std::unique_ptr<FactionActionSO> factionActionSo;
    std::unique_ptr<TagsSO> tagsSo;

    // One entry point per worksheet; the spreadsheet connector calls them by the worksheet's name. pSource names
    // the rows in reports (the shipped file, or the worksheet of a refresh). False when the rows were refused
    // and the table kept as it was.
    bool InitStructureSOFromData(const Rows& pRows, std::string_view pSource = "artificialStructures");
    bool InitConstantSOFromData(const Rows& pRows, std::string_view pSource = "Constants");
    bool InitNaturalStructureSOFromData(const Rows& pRows, std::string_view pSource = "NaturalStructures");
    bool InitTextDataBaseSOFromData(const Rows& pRows, std::string_view pSource = "textDataBase");
    bool InitRecipeSOFromData(const Rows& pRows, std::string_view pSource = "Recipes");
    bool InitResearchSOFromData(const Rows& pRows, std::string_view pSource = "ResearchsData");
    bool InitAnimalsSOFromData(const Rows& pRows, std::string_view pSource = "AnimalsData");
    bool InitPlanetMatriceSOFromData(const Rows& pRows, std::string_view pSource = "PlanetMatriceData");
    bool InitTaskAdminSOFromData(const Rows& pRows, std::string_view pSource = "TaskAdminsData");
    bool InitResourceSOFromData(const Rows& pRows, std::string_view pSource = "ResourceData");
    bool InitLootSOFromData(const Rows& pRows, std::string_view pSource = "LootData");
    bool InitScenarioSOFromData(const Rows& pRows, std::string_view pSource = "ScenarioData");
    bool InitTagsSOFromData(const Rows& pRows, std::string_view pSource = "TagsData");

    // The entry point of a worksheet by its name; an unknown name is logged and refused.
    bool importWorksheet(std::string_view pWorksheet, const Rows& pRows, std::string_view pSource = {});
    static const std::array<std::string_view, 13>& worksheets();

    // Every shipped table that has an importer or a loader, read from assets/data/<name>.json through the entry
    // points above. A file that is missing or refused is reported and its table stays as it was (empty at
    // start). With pStrict, --check-data's stricter checks run over the same rows. True when everything loaded.
    bool loadShippedTables(bool pStrict = false);

private:
    bool loadConstantsAuthoredValues(const Rows& pRows, std::string_view pSource);
    // After a good import of a table the structure lookups are built from: they are built again, whatever the
    // order of the imports. Passes pImported on.
    static bool structureTablesImported(bool pImported);
};
