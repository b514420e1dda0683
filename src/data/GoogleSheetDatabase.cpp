/*
 * Copies the structure tables into dictionaries and serves the game's lookups from those copies.
 * awake keeps the tables and builds the dictionaries; initStructuresData must run again after a
 * table changes, because lookups do not read the tables themselves. Separately, start may launch a
 * worksheet refresh: Init makes the connectors and a routine probes the network, then starts them
 * once the probe succeeds.
 */
#include "data/GoogleSheetDatabase.h"

#include "data/ScriptableObjectManager.h"
#include "data/SheetDataConnector.h"
#include "data/SheetRefreshSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/io/Http.h"

#include <memory>
#include <optional>
#include <utility>

GoogleSheetDatabase::GoogleSheetDatabase(std::shared_ptr<const StructureSO> pStructures,
                                         std::shared_ptr<const NaturalStructureSO> pNaturalStructures)
    : mStructureSO(std::move(pStructures)), mNaturalStructureSO(std::move(pNaturalStructures))
{
}

void GoogleSheetDatabase::awake()
{
    engine::SceneManager::dontDestroyOnLoad(gameObject());
    initStructuresData();
}

void GoogleSheetDatabase::start()
{
    Init();
}

void GoogleSheetDatabase::Init()
{
    // Connectors already made mean an earlier call got through, so a second call does not double
    // them. When the settings fail to load none are made, and a later call can try again.
    if (!Constants::CONNECT_TO_DB || !connectors.empty()) {
        return;
    }
    const std::optional<SheetRefreshSettings> settings = SheetRefreshSettings::load();
    if (!settings) {
        return;
    }
    for (const std::string_view worksheet : GameDataAssets::worksheets()) {
        engine::GameObject& holder =
            engine::SceneManager::activeScene()->createObject(std::string(worksheet) + "Connector", &transform());
        SheetDataConnector& connector = holder.addComponent<SheetDataConnector>();
        connector.webServiceUrl = settings->webServiceUrl;
        connector.spreadsheetId = settings->spreadsheetId;
        connector.worksheetName = std::string(worksheet);
        connector.password = settings->password;
        connector.maxWaitTime = settings->maxWaitTime;
        connector.debugMode = settings->debugMode;
        connectors.emplace_back(connector);
    }
    // Without a probe address, the web service itself is probed.
    const std::string probe = settings->probeUrl.empty() ? settings->webServiceUrl : settings->probeUrl;
    startRoutine(checkInternetConnection(probe, settings->maxWaitTime));
}

// The address is taken by value because the routine outlives Init: a reference to Init's local
// string would dangle after the first suspension.
engine::Routine GoogleSheetDatabase::checkInternetConnection(std::string pProbeUrl, float pMaxWait)
{
    // Shared with the callback, which holds its own reference, so an answer arriving after the
    // routine has gone still has somewhere valid to be written.
    auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
    engine::Http::client().get(pProbeUrl, pMaxWait,
                               [answer](const engine::HttpResponse& pResponse) { *answer = pResponse; });
    // This wait has no limit of its own; it ends when the callback delivers a response, a failed
    // one included. pMaxWait is only handed to the request.
    while (!answer->has_value()) {
        co_await engine::nextFrame();
    }
    if ((*answer)->ok()) {
        Connect();
    } else {
        engine::Log::warning("No worksheet refresh: the network does not answer (" + (*answer)->error + ")");
    }
}

void GoogleSheetDatabase::Connect()
{
    for (const engine::Ref<SheetDataConnector>& connector : connectors) {
        // Init makes a connector for the constants' worksheet as well, so it has to be passed over
        // here.
        if (connector && connector->worksheetName != ConstantsSO::WORKSHEET) {
            connector->Connect();
        }
    }
}

// Tables given to the constructor come before the hub's, and a static table already set is not
// replaced. The kept pointer therefore stays on the same object, and a rebuild shows new rows only
// if the import refilled that object.
void GoogleSheetDatabase::keepTables()
{
    // A scene may make the lookups before the data hub: its tables are taken when it is there.
    if (const auto* hub = ScriptableObjectManager::Instance) {
        if (!mStructureSO) {
            mStructureSO = hub->structureSo;
        }
        if (!mNaturalStructureSO) {
            mNaturalStructureSO = hub->naturalStructureSo;
        }
    }
    if (!structureSO) {
        structureSO = mStructureSO;
    }
    if (!naturalstructureSO) {
        naturalstructureSO = mNaturalStructureSO;
    }
}

void GoogleSheetDatabase::onDestroy()
{
    // Once these are null, the next keepTables call can set them again.
    structureSO.reset();
    naturalstructureSO.reset();
}

void GoogleSheetDatabase::initStructuresData()
{
    keepTables();
    // Built aside and swapped in whole, so a lookup never sees a half-made dictionary.
    decltype(structuresDataBase) byKey;
    decltype(structuresDataBaseByTypes) byType;
    decltype(naturalstructuresDataBase) natural;
    if (structureSO) {
        for (const auto& row : structureSO->listOfStuctures) {
            const auto key = StructureSO::keyOf(row.structureName, row.level);
            // A repeated key skips the type list as well, so both dictionaries hold the same rows.
            // If HOUSE level 1 comes twice, the second row appears in neither.
            if (!byKey.emplace(key, row).second) {
                engine::Log::error("The structure table gives " + key + " twice; the first row is kept");
                continue;
            }
            byType[row.type].push_back(row);
        }
    }
    if (naturalstructureSO) {
        for (const auto& row : naturalstructureSO->listOfStuctures) {
            if (!natural.emplace(row.structureName, row).second) {
                engine::Log::error("The natural-structure table gives " +
                                   std::string(Constants::toName(row.structureName)) + " twice; the first row is kept");
            }
        }
    }
    structuresDataBase = std::move(byKey);
    structuresDataBaseByTypes = std::move(byType);
    naturalstructuresDataBase = std::move(natural);
    // The index points at rows inside structuresDataBase, and the move above discarded the old
    // rows, so it must be refilled after that move and before any lookup. The pointers then hold,
    // since an unordered_map does not relocate its elements when it grows.
    structuresByNameAndLevel.clear();
    for (const auto& [key, row] : structuresDataBase) {
        structuresByNameAndLevel.emplace(std::pair(row.structureName, row.level), &row);
    }
}

const StructureSO::ArtificialStructureStruct* GoogleSheetDatabase::findStructure(Constants::STRUCTURE_NAMES pName,
                                                                                 int pLevel) const
{
    const auto found = structuresByNameAndLevel.find(std::pair(pName, pLevel));
    return found == structuresByNameAndLevel.end() ? nullptr : found->second;
}

// Returns a copy, which stays valid across a rebuild. The fallback row keeps its own name and
// level: asking for a missing HOUSE level 9 gives a row that says level 1. A caller that must tell
// the difference should ask structureExist or findStructure first.
StructureSO::ArtificialStructureStruct GoogleSheetDatabase::getStructure(Constants::STRUCTURE_NAMES pName,
                                                                         int pLevel) const
{
    if (const auto* found = findStructure(pName, pLevel)) {
        return *found;
    }
    const auto key = StructureSO::keyOf(pName, pLevel);
    engine::Log::once(engine::LogLevel::Info, key + " n'existe pas dans la base ************************** ");
    if (const auto fallback = structuresDataBase.find(FALLBACK_KEY); fallback != structuresDataBase.end()) {
        return fallback->second;
    }
    engine::Log::once(engine::LogLevel::Error, std::string("The structure table has no ") + FALLBACK_KEY +
                                                   " row to stand in for " + key + "; an empty row is used");
    return {};
}

bool GoogleSheetDatabase::structureExist(Constants::STRUCTURE_NAMES pName, int pLevel) const
{
    return findStructure(pName, pLevel) != nullptr;
}

const std::vector<StructureSO::ArtificialStructureStruct>&
GoogleSheetDatabase::getStructures(Constants::STRUCTURE_TYPES pType) const
{
    // Static because the result is a reference and must outlive the call. A reference to a found
    // list lasts only until initStructuresData replaces the dictionary.
    static const std::vector<StructureSO::ArtificialStructureStruct> NONE;
    const auto found = structuresDataBaseByTypes.find(pType);
    return found != structuresDataBaseByTypes.end() ? found->second : NONE;
}

NaturalStructureSO::NaturalStructureStruct
GoogleSheetDatabase::getNaturalStructure(Constants::STRUCTURE_NAMES pName) const
{
    if (const auto found = naturalstructuresDataBase.find(pName); found != naturalstructuresDataBase.end()) {
        return found->second;
    }
    engine::Log::once(engine::LogLevel::Error, std::string(Constants::toName(pName)) + " n'existe pas dans la base");
    NaturalStructureSO::NaturalStructureStruct empty;
    // Unlike getStructure, no other row stands in: the caller gets the name it asked for, with the
    // other fields at their defaults.
    empty.structureName = pName;
    return empty;
}
