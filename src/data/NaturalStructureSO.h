#pragma once
// The natural-deposit table (worksheet "NaturalStructures"): per kind of deposit its workers, starting quantities,
// production period, level thresholds, chance per ground type and clearing price.

#include "data/PGScriptableObject.h"

#include <string_view>
#include <vector>

class NaturalStructureSO : public PGScriptableObject {
public:
    struct NaturalStructureStruct {
        Constants::STRUCTURE_NAMES structureName = Constants::STRUCTURE_NAMES::NAT_FOREST;
        bool canRegen = false;
        int workerMax = 0;
        int qteMin = 0;
        int qteMax = 0;
        // In clock ticks: the sheet gives seconds of game time.
        float prodTime = 0;
        // Ascending quantity thresholds of the deposit's levels.
        std::vector<int> levels;
        // Per mille, one value per ground type, indexed by GROUND_TYPE value: the chance that a new slot of that
        // ground holds this deposit.
        std::vector<int> percentagePerGroundType = std::vector<int>(Constants::NUMBER_OF_PLANET_TYPES, 0);
        // EXPLOSIVE units paid to clear it.
        int destructionPrice = 0;
    };

    std::vector<NaturalStructureStruct> listOfStuctures;

    static constexpr std::string_view WORKSHEET = "NaturalStructures";

    // A row without "Name" is skipped. A cell outside the grammar refuses the whole import and the table stays
    // as it was.
    bool DoSomethingWithTheData(const Rows& pRows, std::string_view pSource = WORKSHEET);
    // --check-data's stricter eye: every deposit once, quantities and thresholds that make sense, and no ground
    // whose chances add up past certainty.
    static int checkWorksheetRows(const Rows& pRows, std::string_view pSource);
};
