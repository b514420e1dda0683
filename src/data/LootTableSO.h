#pragma once
// The loot tables (worksheet "LootData"): what a destroyed asteroid may drop, one table per kind of asteroid, each
// entry rolled on its own. Table t is the loot of kind t.

#include "data/PGScriptableObject.h"
#include "model/Resource.h"

#include <string_view>
#include <vector>

class LootTableSO : public PGScriptableObject {
public:
    struct LootResource {
        Constants::RESOURCE_TYPES resourceType = Constants::RESOURCE_TYPES::NONE;
        int resourceMin = 0;
        int resourceMax = 0;
        // Percent.
        float resourceProbability = 0;
    };
    struct LootTableStruct {
        Constants::LOOT_TABLE_TYPES name = Constants::LOOT_TABLE_TYPES::ICE_ASTEROID;
        std::vector<LootResource> listOfLootResource;
    };

    std::vector<LootTableStruct> listOfLootTableStruct;

    static constexpr std::string_view WORKSHEET = "LootData";

    // A row with a "Name" starts a table; every row adds one entry to the current table. The tables are found by
    // position, so they must come once each in kind order. A first row without "Name", a row without "Resource",
    // a table out of its place or missing, or a cell outside the grammar refuses the whole import.
    bool DoSomethingWithTheData(const Rows& pRows, std::string_view pSource = WORKSHEET);
    // --check-data's stricter eye: real resources, 0 < Min <= Max, a chance in 0 .. 100.
    static int checkWorksheetRows(const Rows& pRows, std::string_view pSource);

    // Rolls table t: each entry drops, at most once, when a draw in 0 .. 99 is below its chance plus the game's
    // ASTRONOMY bonus, with a quantity drawn from Min to Max inclusive. Possibly nothing. A kind without a table
    // is logged and drops nothing.
    std::vector<Resource> getLoot(Constants::LOOT_TABLE_TYPES pType, float pAstronomyBonus) const;
    // The same with the bonus of the game in progress (none without a game).
    std::vector<Resource> getLoot(Constants::LOOT_TABLE_TYPES pType) const;
};
