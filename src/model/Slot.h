#pragma once
// One building place on the rim of a planet: at most one structure, and the fog of war over it.

#include "data/Constants.h"
#include "model/Structure.h"

#include <cstdint>
#include <memory>

class Planet;

class Slot {
  public:
    Slot() = default;
    Slot(Planet* pPlanet, std::int16_t pIndex) : parentPlanet(pPlanet), indexInPlanet(pIndex) {}

    bool hasStructure() const { return structureName != Constants::STRUCTURE_NAMES::NONE && structure; }
    // Puts the structure on the slot, which then owns it; a structure already there is replaced.
    void addStructure(std::unique_ptr<Structure> pStructure);

    std::unique_ptr<Structure> structure;
    bool isVisibleByPlayer = false;
    Planet* parentPlanet = nullptr;
    std::int16_t indexInPlanet = 0;
    Constants::STRUCTURE_NAMES structureName = Constants::STRUCTURE_NAMES::NONE;
};
