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
#include "data/PrefabSO.h"
#include "data/RecipesSO.h"
#include "data/ResearchSO.h"
#include "data/ResourceSO.h"
#include "data/ScenarioSO.h"
#include "data/StructureSO.h"
#include "data/TagsSO.h"
#include "data/TaskAdminsSO.h"
#include "data/TextDataSO.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <span>
#include <string_view>
#include <vector>

class GameDataAssets {
public:
    using Rows = nlohmann::json;

    GameDataAssets();
    virtual ~GameDataAssets();
    GameDataAssets(const GameDataAssets&) = delete;
    GameDataAssets& operator=(const GameDataAssets&) = delete;

    // The assets, reached as ScriptableObjectManager::Instance->constantsSo and so on. Each table joins here with
    // its importer.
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
    // The views' templates, sprites and colours; authored, with no worksheet.
    std::unique_ptr<PrefabSO> prefabSo;

    // One entry point per worksheet; the spreadsheet connector calls them by the worksheet's name. pSource names
    // the rows in reports (the shipped file, or the worksheet of a refresh; the worksheet's name when empty).
    // False when the rows were refused and the table kept as it was.
    bool InitStructureSOFromData(const Rows& pRows, std::string_view pSource = {});
    bool InitConstantSOFromData(const Rows& pRows, std::string_view pSource = {});
    bool InitNaturalStructureSOFromData(const Rows& pRows, std::string_view pSource = {});
    bool InitTextDataBaseSOFromData(const Rows& pRows, std::string_view pSource = {});
    bool InitRecipeSOFromData(const Rows& pRows, std::string_view pSource = {});
    bool InitResearchSOFromData(const Rows& pRows, std::string_view pSource = {});
    bool InitAnimalsSOFromData(const Rows& pRows, std::string_view pSource = {});
    bool InitPlanetMatriceSOFromData(const Rows& pRows, std::string_view pSource = {});
    bool InitTaskAdminSOFromData(const Rows& pRows, std::string_view pSource = {});
    bool InitResourceSOFromData(const Rows& pRows, std::string_view pSource = {});
    bool InitLootSOFromData(const Rows& pRows, std::string_view pSource = {});
    bool InitScenarioSOFromData(const Rows& pRows, std::string_view pSource = {});
    bool InitTagsSOFromData(const Rows& pRows, std::string_view pSource = {});

    // One table of rows: its file, how its rows are read into the assets, --check-data's stricter look at them,
    // and what is built again from it after a good import.
    struct Table {
        enum class Kind { WORKSHEET, AUTHORED };

        // assets/data/<file>.json; a worksheet's file bears the worksheet's name.
        std::string_view file;
        // A worksheet is refreshed by name; an authored file is only read at start.
        Kind kind = Kind::AUTHORED;
        bool (*import)(GameDataAssets& pAssets, const Rows& pRows, std::string_view pSource) = nullptr;
        int (*check)(const Rows& pRows, std::string_view pSource) = nullptr;
        void (*rebuild)(GameDataAssets& pAssets) = nullptr;
    };
    // Every table, in load order: a table read by another comes before it.
    static std::span<const Table> tables();
    // The import of one table, then its rebuild when the import took the rows. pSource names the rows in reports.
    bool importTable(const Table& pTable, const Rows& pRows, std::string_view pSource);

    // The entry point of a worksheet by its name; an unknown name is logged and refused.
    bool importWorksheet(std::string_view pWorksheet, const Rows& pRows, std::string_view pSource = {});
    // The worksheets' names, in load order.
    static const std::vector<std::string_view>& worksheets();

    // Every shipped table, read from assets/data/<file>.json through importTable. A file that is missing or
    // refused is reported and its table stays as it was (empty at start). With pStrict, --check-data's stricter
    // checks run over the same rows. True when everything loaded.
    bool loadShippedTables(bool pStrict = false);
};
