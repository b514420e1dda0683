#pragma once
// One building place on the rim of a planet: at most one structure, the civs seated on it, its ground, and the
// fog of war over it.

#include "data/Constants.h"
#include "model/Structure.h"

#include <cstdint>
#include <memory>
#include <vector>

class Civ;
class Planet;

class Slot {
  public:
    Slot() = default;
    Slot(Planet* pPlanet, std::int16_t pIndex) : parentPlanet(pPlanet), indexInPlanet(pIndex) {}

    bool hasStructure() const { return structureName != Constants::STRUCTURE_NAMES::NONE && structure; }
    // Puts the structure on the slot, which then owns it, and lets the schedule know; a structure already
    // there is released as removeStructure releases it.
    void addStructure(std::unique_ptr<Structure> pStructure);
    // Empties the slot: out of the schedule, its civs freed, the slot cleared at once. The structure is freed
    // when its own running operation, if any, has returned (Structure::release).
    void removeStructure(bool pWithAnimation = false);

    // Appends the civ unless it is already there (Civ::affect calls it).
    void addACiv(Civ& pCiv);
    // The death rule of civs in danger with that base, applied to the civs seated here: those that die are
    // listed first, then killed.
    void checkCivInDanger(int pBase);

    std::unique_ptr<Structure> structure;
    bool isVisibleByPlayer = false;
    Constants::GROUND_TYPE ground_type = Constants::GROUND_TYPE::FERTILE;
    Planet* parentPlanet = nullptr;
    std::int16_t indexInPlanet = 0;
    // In the order they came; the planet owns them.
    std::vector<Civ*> listOfAffectedCiv;
    Constants::STRUCTURE_NAMES structureName = Constants::STRUCTURE_NAMES::NONE;
};
