#pragma once
// One planet of the solar system: its ring of slots, its tags, and whether the player has colonised it. So far
// only what the game record reads and asks of a planet.

#include "data/Constants.h"
#include "model/Civ.h"
#include "model/Resource.h"
#include "model/Slot.h"

#include <cstddef>
#include <deque>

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

    // Residents. Puts a civ on one of this planet's slots: on a slot with a structure it leaves the free civs.
    bool addACiv(Slot& pSlot, Civ& pCiv);
    // A civ dies: it leaves its slot and the planet (and is freed), and the player is told.
    void KillACiv(Civ& pCiv);

    // The last resources produced here, oldest first, at most HISTORIC_RESOURCES_MAX.
    static constexpr std::size_t HISTORIC_RESOURCES_MAX = 17;
    void addResourceHistory(const Resource& pResource);
    // The totals come with the planet's rules; until then there is nothing to recompute.
    void UpdateMainResources() {}
    // The slot rules reveal around each building; until they exist there is nothing to reveal.
    void CheckDiscoverAllSlots() {}

    std::string name;
    std::vector<std::unique_ptr<Slot>> slots;
    // Every civ of the planet, at work or free; the free ones are also listed in listOfFreeCiv.
    std::vector<std::unique_ptr<Civ>> listOfCiv;
    std::vector<Civ*> listOfFreeCiv;
    std::deque<Resource> historicResources;
    Constants::PLANET_CYCLE planetCycle = Constants::PLANET_CYCLE::WATER;
    std::set<Constants::CIV_TYPES> listOfCivTypesAvailables;
    Faction* faction = nullptr;
    Constants::PLANET_MATRICE_TYPE miniPlanetGraphType = Constants::PLANET_MATRICE_TYPE::TEMPERATE;
    bool isColonized = false;
    bool isFirstPlanet = false;
    Constants::PLANET_TAGS planetTag = static_cast<Constants::PLANET_TAGS>(0);
};
