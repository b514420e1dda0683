#pragma once
// The natural-deposit table (worksheet "NaturalStructures"): per kind of deposit its workers, starting quantities,
// production period, level thresholds, chance per ground type and clearing price. So far the row and the list
// that the structure lookups are built from; the table's import comes with the deposits themselves.

#include "data/PGScriptableObject.h"

#include <vector>

class NaturalStructureSO : public PGScriptableObject {
public:
    struct NaturalStructureStruct {
        Constants::STRUCTURE_NAMES structureName = Constants::STRUCTURE_NAMES::NAT_FOREST;
        bool canRegen = false;
        int workerMax = 0;
        int qteMin = 0;
        int qteMax = 0;
        // In clock ticks.
        float prodTime = 0;
        // Ascending quantity thresholds of the deposit's levels.
        std::vector<int> levels;
        // One value per ground type.
        std::vector<int> percentagePerGroundType;
        // EXPLOSIVE units paid to clear it.
        int destructionPrice = 0;
    };

    std::vector<NaturalStructureStruct> listOfStuctures;
};
