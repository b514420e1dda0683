/*
 * Owns the data tables and fills them from shipped files or from worksheet rows. Everything runs
 * off the TABLES list, whose entries pair a file name with an import function and, where needed, a
 * strict check and a rebuild step. loadShippedTables walks the whole list in order, while the Init
 * functions go through importWorksheet to a single entry; both end in importTable, so the rebuild
 * step follows either way. The order of the list matters, because some tables are computed from
 * others.
 */
#include "data/GameDataAssets.h"

#include "data/GoogleSheetDatabase.h"
#include "data/SheetRows.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"

#include <algorithm>
#include <string>

namespace {

using Rows = GameDataAssets::Rows;
using Table = GameDataAssets::Table;
using Kind = Table::Kind;

// The reader Read of the asset the member Asset holds.
template <auto Asset, auto Read>
bool into(GameDataAssets& pAssets, const Rows& pRows, std::string_view pSource)
{
    // Turns two member pointers into a plain function that a table entry can point to: the first
    // picks the smart pointer in pAssets, which is dereferenced, and the second picks the reader
    // to call on the asset.
    return ((*(pAssets.*Asset)).*Read)(pRows, pSource);
}

// The structure lookups keep the buildings' and deposits' rows: they are built again after either changes.
void rebuildStructureLookups(GameDataAssets&)
{
    // Tables can be loaded while no database instance exists; there are then no lookups to
    // refresh.
    if (GoogleSheetDatabase::Instance) {
        GoogleSheetDatabase::Instance->initStructuresData();
    }
}

// The buildings' score values are worth their prices at the new resource values.
void rescoreStructures(GameDataAssets& pAssets)
{
    // Done before the rebuild, so that the lookups are built from rows that already carry the new
    // scores.
    pAssets.structureSo->updateScoreValues();
    rebuildStructureLookups(pAssets);
}

// A new table joins here, with its asset in GameDataAssets.
const Table TABLES[] = {
    {ConstantsSO::WORKSHEET, Kind::WORKSHEET, &into<&GameDataAssets::constantsSo, &ConstantsSO::DoSomethingWithTheData>,
     &ConstantsSO::checkWorksheetRows},
    {ConstantsSO::AUTHORED_FILE, Kind::AUTHORED, &into<&GameDataAssets::constantsSo, &ConstantsSO::loadAuthoredValues>},
    {TextDataSO::WORKSHEET, Kind::WORKSHEET, &into<&GameDataAssets::textDataSo, &TextDataSO::DoSomethingWithTheData>,
     &TextDataSO::checkWorksheetRows},
    // Before the buildings: their score values are read from it.
    {ResourceSO::WORKSHEET, Kind::WORKSHEET, &into<&GameDataAssets::resourceSo, &ResourceSO::DoSomethingWithTheData>,
     &ResourceSO::checkWorksheetRows, &rescoreStructures},
    {StructureSO::WORKSHEET, Kind::WORKSHEET, &into<&GameDataAssets::structureSo, &StructureSO::DoSomethingWithTheData>,
     &StructureSO::checkWorksheetRows, &rebuildStructureLookups},
    {ResearchSO::WORKSHEET, Kind::WORKSHEET, &into<&GameDataAssets::researchSo, &ResearchSO::DoSomethingWithTheData>,
     &ResearchSO::checkWorksheetRows},
    {RecipesSO::WORKSHEET, Kind::WORKSHEET, &into<&GameDataAssets::recipeSo, &RecipesSO::DoSomethingWithTheData>,
     &RecipesSO::checkWorksheetRows},
    {AnimalsSO::WORKSHEET, Kind::WORKSHEET, &into<&GameDataAssets::animalsSo, &AnimalsSO::DoSomethingWithTheData>,
     &AnimalsSO::checkWorksheetRows},
    {LootTableSO::WORKSHEET, Kind::WORKSHEET, &into<&GameDataAssets::lootTableSo, &LootTableSO::DoSomethingWithTheData>,
     &LootTableSO::checkWorksheetRows},
    {TagsSO::WORKSHEET, Kind::WORKSHEET, &into<&GameDataAssets::tagsSo, &TagsSO::DoSomethingWithTheData>,
     &TagsSO::checkWorksheetRows},
    {NaturalStructureSO::WORKSHEET, Kind::WORKSHEET,
     &into<&GameDataAssets::naturalStructureSo, &NaturalStructureSO::DoSomethingWithTheData>,
     &NaturalStructureSO::checkWorksheetRows, &rebuildStructureLookups},
    {PlanetMatriceSO::WORKSHEET, Kind::WORKSHEET,
     &into<&GameDataAssets::planetMatriceSo, &PlanetMatriceSO::DoSomethingWithTheData>,
     &PlanetMatriceSO::checkWorksheetRows},
    {BiomeSO::AUTHORED_FILE, Kind::AUTHORED, &into<&GameDataAssets::biomeSo, &BiomeSO::loadAuthoredBiomes>,
     &BiomeSO::checkAuthoredRows},
    {TaskAdminsSO::WORKSHEET, Kind::WORKSHEET,
     &into<&GameDataAssets::taskAdminSo, &TaskAdminsSO::DoSomethingWithTheData>},
    {ScenarioSO::WORKSHEET, Kind::WORKSHEET, &into<&GameDataAssets::scenarioSo, &ScenarioSO::DoSomethingWithTheData>,
     &ScenarioSO::checkWorksheetRows},
    {ScenarioSO::AUTHORED_FILE, Kind::AUTHORED, &into<&GameDataAssets::scenarioSo, &ScenarioSO::loadCustomLoadouts>},
    {FactionActionSO::AUTHORED_FILE, Kind::AUTHORED,
     &into<&GameDataAssets::factionActionSo, &FactionActionSO::loadAuthoredActions>},
    {PrefabSO::AUTHORED_FILE, Kind::AUTHORED, &into<&GameDataAssets::prefabSo, &PrefabSO::loadAuthoredPrefabs>,
     &PrefabSO::checkAuthoredRows},
};

}  // namespace

GameDataAssets::GameDataAssets()
    : textDataSo(std::make_unique<TextDataSO>()), constantsSo(std::make_unique<ConstantsSO>()),
      naturalStructureSo(std::make_shared<NaturalStructureSO>()), recipeSo(std::make_unique<RecipesSO>()),
      researchSo(std::make_unique<ResearchSO>()), animalsSo(std::make_unique<AnimalsSO>()),
      planetMatriceSo(std::make_unique<PlanetMatriceSO>()), biomeSo(std::make_unique<BiomeSO>()),
      taskAdminSo(std::make_unique<TaskAdminsSO>()), resourceSo(std::make_unique<ResourceSO>()),
      lootTableSo(std::make_unique<LootTableSO>()), scenarioSo(std::make_unique<ScenarioSO>()),
      factionActionSo(std::make_unique<FactionActionSO>()), tagsSo(std::make_unique<TagsSO>()),
      prefabSo(std::make_unique<PrefabSO>())
{
    // Made in the body, when all the members in the list above are ready, because it needs the
    // resource table's address. The pointer passed is a plain one: resourceSo remains the owner.
    structureSo = std::make_shared<StructureSO>(resourceSo.get());
}

GameDataAssets::~GameDataAssets() = default;

// The span looks into a static array, so it stays valid for the whole run.
std::span<const GameDataAssets::Table> GameDataAssets::tables()
{
    return TABLES;
}

// The one place where a table is filled. The rebuild step is optional and runs only after a
// successful import, so a refused one leaves the derived data alone. Code that calls an asset's
// reader directly would skip that step.
bool GameDataAssets::importTable(const Table& pTable, const Rows& pRows, std::string_view pSource)
{
    if (!pTable.import(*this, pRows, pSource)) {
        return false;
    }
    if (pTable.rebuild) {
        pTable.rebuild(*this);
    }
    return true;
}

// Like the Init functions after it, this only fixes the worksheet name. Going through the list
// gives a single refill the same import and rebuild as the full load, here the refresh of the
// structure lookups.
bool GameDataAssets::InitStructureSOFromData(const Rows& pRows, std::string_view pSource)
{
    return importWorksheet(StructureSO::WORKSHEET, pRows, pSource);
}

bool GameDataAssets::InitConstantSOFromData(const Rows& pRows, std::string_view pSource)
{
    return importWorksheet(ConstantsSO::WORKSHEET, pRows, pSource);
}

// Also refreshes the structure lookups, which hold the deposits as well as the buildings.
bool GameDataAssets::InitNaturalStructureSOFromData(const Rows& pRows, std::string_view pSource)
{
    return importWorksheet(NaturalStructureSO::WORKSHEET, pRows, pSource);
}

bool GameDataAssets::InitTextDataBaseSOFromData(const Rows& pRows, std::string_view pSource)
{
    return importWorksheet(TextDataSO::WORKSHEET, pRows, pSource);
}

bool GameDataAssets::InitRecipeSOFromData(const Rows& pRows, std::string_view pSource)
{
    return importWorksheet(RecipesSO::WORKSHEET, pRows, pSource);
}

bool GameDataAssets::InitResearchSOFromData(const Rows& pRows, std::string_view pSource)
{
    return importWorksheet(ResearchSO::WORKSHEET, pRows, pSource);
}

bool GameDataAssets::InitAnimalsSOFromData(const Rows& pRows, std::string_view pSource)
{
    return importWorksheet(AnimalsSO::WORKSHEET, pRows, pSource);
}

bool GameDataAssets::InitPlanetMatriceSOFromData(const Rows& pRows, std::string_view pSource)
{
    return importWorksheet(PlanetMatriceSO::WORKSHEET, pRows, pSource);
}

bool GameDataAssets::InitTaskAdminSOFromData(const Rows& pRows, std::string_view pSource)
{
    return importWorksheet(TaskAdminsSO::WORKSHEET, pRows, pSource);
}

// Reaches further than its own table: the buildings are scored again at the new values and the
// structure lookups rebuilt.
bool GameDataAssets::InitResourceSOFromData(const Rows& pRows, std::string_view pSource)
{
    return importWorksheet(ResourceSO::WORKSHEET, pRows, pSource);
}

bool GameDataAssets::InitLootSOFromData(const Rows& pRows, std::string_view pSource)
{
    return importWorksheet(LootTableSO::WORKSHEET, pRows, pSource);
}

bool GameDataAssets::InitScenarioSOFromData(const Rows& pRows, std::string_view pSource)
{
    return importWorksheet(ScenarioSO::WORKSHEET, pRows, pSource);
}

bool GameDataAssets::InitTagsSOFromData(const Rows& pRows, std::string_view pSource)
{
    return importWorksheet(TagsSO::WORKSHEET, pRows, pSource);
}

// Built once, on the first call, and then returned by reference. The names keep the order of the
// list, and authored files are left out.
const std::vector<std::string_view>& GameDataAssets::worksheets()
{
    static const auto names = [] {
        std::vector<std::string_view> list;
        for (const auto& table : TABLES) {
            if (table.kind == Kind::WORKSHEET) {
                list.push_back(table.file);
            }
        }
        return list;
    }();
    return names;
}

// The kind is tested along with the name, so an authored table cannot be refilled by this route.
// An unknown name is logged and changes nothing.
bool GameDataAssets::importWorksheet(std::string_view pWorksheet, const Rows& pRows, std::string_view pSource)
{
    const auto found = std::ranges::find_if(TABLES, [pWorksheet](const Table& pTable) {
        return pTable.kind == Kind::WORKSHEET && pTable.file == pWorksheet;
    });
    if (found == std::end(TABLES)) {
        engine::Log::error("No table is refilled from a worksheet named \"" + std::string(pWorksheet) + "\"");
        return false;
    }
    // The source only labels the rows; an empty one gives way to the worksheet's name.
    return importTable(*found, pRows, pSource.empty() ? pWorksheet : pSource);
}

// A failure does not stop the walk: the remaining tables are still loaded, and the result is true
// only if every one of them went well.
bool GameDataAssets::loadShippedTables(bool pStrict)
{
    bool complete = true;
    for (const auto& table : TABLES) {
        const auto file = engine::Assets::path("data/" + std::string(table.file) + ".json");
        const auto source = file.string();
        const auto rows = SheetRows::load(file);
        // A file that gives no rows is passed over, and its asset keeps what it had.
        if (!rows) {
            complete = false;
            continue;
        }
        // Tables without a check are skipped here. Reports from the check spoil the result, but
        // the rows are still imported, so later tables that depend on them are not left short.
        if (pStrict && table.check && table.check(*rows, source) > 0) {
            complete = false;
        }
        // The import stands on the left of && on purpose. The other way round, one earlier failure
        // would make complete false and the remaining tables would no longer be imported at all.
        complete = importTable(table, *rows, source) && complete;
    }
    return complete;
}
