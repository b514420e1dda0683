#pragma once
// One planet of the solar system: its ring of slots, its tags, and whether the player has colonised it. So far
// only what the game record reads and asks of a planet.

#include "data/Constants.h"
#include "model/Slot.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class Faction;

class Planet {
  public:
    static constexpr int SLOT_COUNT = 24;

    // A planet with its ring of empty, hidden slots.
    explicit Planet(std::string pName = {});
    Planet(const Planet&) = delete;
    Planet& operator=(const Planet&) = delete;

    // True when the planet carries every bit of the tag.
    bool hasTag(Constants::PLANET_TAGS pTag) const;
    // Slots holding an active structure of that name.
    int getNumberOfStructure(Constants::STRUCTURE_NAMES pName) const;
    bool hasAtmosphere() const { return planetCycle != Constants::PLANET_CYCLE::NONE; }

    void UpdateAllProductionTime();
    // The slot rules reveal around each building; until they exist there is nothing to reveal.
    void CheckDiscoverAllSlots() {}

    std::string name;
    std::vector<std::unique_ptr<Slot>> slots;
    Constants::PLANET_CYCLE planetCycle = Constants::PLANET_CYCLE::WATER;
    std::set<Constants::CIV_TYPES> listOfCivTypesAvailables;
    Faction* faction = nullptr;
    Constants::PLANET_MATRICE_TYPE miniPlanetGraphType = Constants::PLANET_MATRICE_TYPE::TEMPERATE;
    bool isColonized = false;
    bool isFirstPlanet = false;
    Constants::PLANET_TAGS planetTag = static_cast<Constants::PLANET_TAGS>(0);
};
