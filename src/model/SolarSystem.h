#pragma once
// The game's one star system: its planets in creation order and the rival factions. So far the generation makes
// only the first planet, colonised, which is what a new game needs to begin.

#include "data/Constants.h"
#include "model/Faction.h"
#include "model/Planet.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SolarSystem {
public:
    SolarSystem() = default;
    SolarSystem(const SolarSystem&) = delete;
    SolarSystem& operator=(const SolarSystem&) = delete;

    // Generates the system for the current game's scenario and colonises its first planet.
    void Create();
    Planet& addAPlanet(std::unique_ptr<Planet> pPlanet);
    // The rival factions of a new game, made when its first planet is set up. None are made yet: the factions'
    // rules decide their species and planets.
    void CreateFactions() {}
    // The faction leaves the system and is freed: its offers and tasks are withdrawn, a planet still pointing at it
    // is released, the player is told and the destruction victory tested. Nothing for a faction not in the list
    // (GameManager::AbandonFaction releases its planets first).
    void RemoveFaction(Faction& pFaction);
    // The faction with that id, or null once it has left the system.
    Faction* findFaction(std::uint32_t pId) const;

    // The world distance between two map positions, in AU.
    static float GetDistanceAstronomicDistanceBetweenTwoElement(engine::Vec3 pPosition1, engine::Vec3 pPosition2);

    std::string name;
    std::vector<std::unique_ptr<Planet>> planets;
    Constants::SUN_TYPES sunType = Constants::SUN_TYPES::RED_DWARF;
    std::vector<std::unique_ptr<Faction>> factions;
};
