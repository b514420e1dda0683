#pragma once
// A forest: wood for its civs, a little pollution taken away, and now and then tree seeds dropped as they cut.

#include "model/NaturalStructure.h"

class ForestStructure : public NaturalStructure {
public:
    // One chance in SEED_CHANCE at each production, whether anything was cut or not.
    static constexpr int SEED_CHANCE = 150;

    explicit ForestStructure(Constants::STRUCTURE_NAMES pName = Constants::STRUCTURE_NAMES::NAT_FOREST)
        : NaturalStructure(pName)
    {
    }

    // The deposit's production, then perhaps a crate of 1 to 3 seeds, even from the production that empties it.
    void ProductionUpdate(std::vector<Resource>& pListOfResources, AllResources& pAllResources, int pQuantity) override;
};
