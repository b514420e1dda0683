#pragma once
// The structure lookups the whole game reads building and deposit rows through, kept from the title scene for the
// whole run (the first instance wins): a building by name and level, the buildings of a build-menu group, a
// natural deposit by name.

#include "data/NaturalStructureSO.h"
#include "data/StructureSO.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class SheetDataConnector;

class GoogleSheetDatabase : public engine::FirstInstanceWins<GoogleSheetDatabase> {
public:
    // The row served for a name and level the table lacks.
    static constexpr const char* FALLBACK_KEY = "HOUSE_1";

    // The tables the lookups are built from; without them the first instance takes the data hub's.
    explicit GoogleSheetDatabase(std::shared_ptr<const StructureSO> pStructures = nullptr,
                                 std::shared_ptr<const NaturalStructureSO> pNaturalStructures = nullptr);

    // The tables of the first instance, kept for the whole run.
    static inline std::shared_ptr<const StructureSO> structureSO;
    static inline std::shared_ptr<const NaturalStructureSO> naturalstructureSO;

    // The row keyed "HOUSE_1" for HOUSE level 1; a key the table lacks is logged and gives the HOUSE_1 row, and a table
    // without even that (its load failed) logs and gives an empty row.
    StructureSO::ArtificialStructureStruct getStructure(Constants::STRUCTURE_NAMES pName, int pLevel) const;
    bool structureExist(Constants::STRUCTURE_NAMES pName, int pLevel) const;
    // The row of that building at that level read in place, null when the table lacks it; valid until the next
    // rebuild. Found without building its key, for the per-tick path.
    const StructureSO::ArtificialStructureStruct* findStructure(Constants::STRUCTURE_NAMES pName, int pLevel) const;
    // Every level of every building of the group, in table order; an empty list for a group without rows.
    const std::vector<StructureSO::ArtificialStructureStruct>& getStructures(Constants::STRUCTURE_TYPES pType) const;
    // The deposit row of that name; a name without a row is logged and gives an empty row of that name.
    NaturalStructureSO::NaturalStructureStruct getNaturalStructure(Constants::STRUCTURE_NAMES pName) const;

    // Builds the dictionaries again from the kept tables; run after each import of either table. Lookups
    // made before the data hub take its tables at the first rebuild after it came.
    void initStructuresData();

    std::unordered_map<std::string, StructureSO::ArtificialStructureStruct> structuresDataBase;
    std::map<Constants::STRUCTURE_TYPES, std::vector<StructureSO::ArtificialStructureStruct>> structuresDataBaseByTypes;
    std::map<Constants::STRUCTURE_NAMES, NaturalStructureSO::NaturalStructureStruct> naturalstructuresDataBase;
    // The rows of structuresDataBase by building and level.
    std::map<std::pair<Constants::STRUCTURE_NAMES, int>, const StructureSO::ArtificialStructureStruct*>
        structuresByNameAndLevel;

    // The development refresh of the worksheets, when CONNECT_TO_DB is on: a probe of the network, then a fetch
    // per worksheet, from the settings file in the player's folder. Run once, when the first instance starts.
    void Init();
    // The connectors, one per worksheet in the hub's order; made by Init.
    std::vector<engine::Ref<SheetDataConnector>> connectors;
    // Starts every connector but the constants' (the tunable constants are never refreshed).
    void Connect();

protected:
    void start() override;
    // Survives scene loads, keeps its tables unless an earlier run of the game set them, builds the lookups.
    void awake() override;
    // The tables go with the instance that kept them.
    void onDestroy() override;

private:
    engine::Routine checkInternetConnection(std::string pProbeUrl, float pMaxWait);
    // Takes its own tables, or the data hub's, for the ones not kept yet.
    void keepTables();

    std::shared_ptr<const StructureSO> mStructureSO;
    std::shared_ptr<const NaturalStructureSO> mNaturalStructureSO;
};
