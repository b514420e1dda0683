#pragma once
// The game's one star system: its planets in creation order and the rival factions. So far the generation makes
// only the first planet, colonised, which is what a new game needs to begin.

#include "data/Constants.h"
#include "model/Faction.h"
#include "model/Planet.h"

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

    std::string name;
    std::vector<std::unique_ptr<Planet>> planets;
    Constants::SUN_TYPES sunType = Constants::SUN_TYPES::RED_DWARF;
    std::vector<std::unique_ptr<Faction>> factions;
};
