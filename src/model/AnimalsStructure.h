#pragma once
// Wild animals: food for the hunters, danger for them at every hunt, and loot when the last of them is taken,
// counted as a kill of the game's special creature.

#include "model/NaturalStructure.h"

class AnimalsStructure : public NaturalStructure {
public:
    AnimalsStructure() : NaturalStructure(Constants::STRUCTURE_NAMES::NAT_ANIMALS) {}

    // Food and one to four entries of the slot's ground: crates on the slot when the planet is on screen, the
    // stock otherwise. Then the kill is counted and the animals leave the slot.
    void Die() override;
    // The loot of a hunt to the end, drawn from the slot's ground resources.
    std::vector<Resource> drawLoot() const;
};
