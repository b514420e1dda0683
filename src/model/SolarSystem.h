#pragma once
// The game's one star system: its sun, its planets in creation order (the first planet first), the asteroids
// drifting across it, the map's background decor and colour theme, the largest planet distance and the rival
// factions. One seed of the random generators gives one system.

#include "data/Constants.h"
#include "model/Faction.h"
#include "model/Planet.h"
#include "model/Resource.h"
#include "model/SolarSystemBackgroundElement.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class InterestPoint;

class SolarSystem {
public:
    // The sun's offsets to every planet's temperature, in kelvin.
    static constexpr float RED_DWARF_OFFSET = -50.0f;
    static constexpr float GIANT_BLUE_OFFSET = 50.0f;
    static constexpr float GIANT_RED_OFFSET = 25.0f;
    // Planets after the first lie base x i + this + a draw up to ORBIT_SPREAD AU from the sun.
    static constexpr float ORBIT_OFFSET = 0.3f;
    static constexpr float ORBIT_SPREAD = 0.1f;
    // Asteroids drifting in a new system: MIN_ASTEROIDS up to, not including, ASTEROIDS_END.
    static constexpr int MIN_ASTEROIDS = 5;
    static constexpr int ASTEROIDS_END = 15;
    static constexpr int COLOR_THEMES = 3;
    // Decor per AU of the largest distance: star fields and nebulae.
    static constexpr float STARS_PER_AU = 10.0f;
    static constexpr float NEBULAE_PER_AU = 1.0f;
    static constexpr const char* GENERATED_NAME = "tmp";

    // An empty system; Create or the save reader fills it.
    SolarSystem();
    ~SolarSystem();
    SolarSystem(const SolarSystem&) = delete;
    SolarSystem& operator=(const SolarSystem&) = delete;

    // Generation.
    // Everything from the current game's scenario, in one fixed order of draws: the sun, the planets with their
    // names, the asteroids, the decor and the colour theme. The system must be the current game's already (the
    // planets' temperatures read its sun). A planet count outside 1 .. NUMBER_OF_PLANET_MAX is held to it, and
    // a first sun distance below Planet::MIN_SUN_DISTANCE to that, each with a log.
    void Create();
    void createSolarSystemBackgroundElements(float pDistanceMax);
    Planet& addAPlanet(std::unique_ptr<Planet> pPlanet);
    // A planet the player builds at that map position, added, colonised and saved once it is whole.
    Planet& CreateArtificialPlanet(engine::Vec3 pPosition);
    // A name drawn from the family of the picture set (LocalisationKeys::planetName).
    static std::string getPlanetNameFromType(Constants::PLANET_GRAPHICAL_PRESET pPreset);
    static float getTemperatureModificator(Constants::SUN_TYPES pSun);

    // Factions.
    // The scenario's rival factions, each of a species drawn from the game's pool and on a planet of its own;
    // fewer when the pool or the planets run out.
    void CreateFactions();
    // Null when the pool is empty or no planet is left for it.
    std::unique_ptr<Faction> createFaction(int pIndex);
    // A planet with air and no faction other than the first, else any planet without faction other than the
    // first; null, logged, when there is none.
    Planet* getAPlanetForFaction() const;
    // The faction of that species already held, the argument then dropped; else the argument, appended.
    Faction& AddAFaction(std::unique_ptr<Faction> pFaction);
    // The faction leaves the system and is freed: its offers and tasks are withdrawn, a planet still pointing at it
    // is released, the player is told and the destruction victory tested. Nothing for a faction not in the list
    // (GameManager::AbandonFaction releases its planets first).
    void RemoveFaction(Faction& pFaction);
    // The faction with that id, or null once it has left the system.
    Faction* findFaction(std::uint32_t pId) const;
    // The planet's owner found by its id, so that a planet outliving its faction never leads to freed memory.
    Faction* factionOf(const Planet& pPlanet) const;
    // The same in the game's current system; null without one.
    static Faction* currentFactionOf(const Planet& pPlanet);

    // Distances and travel.
    // The world distance between two map positions, in AU.
    static float GetDistanceAstronomicDistanceBetweenTwoElement(engine::Vec3 pPosition1, engine::Vec3 pPosition2);
    // What carrying one civ that far costs: oil for a ship of level 1, uranium (one per hundred, at least one)
    // from level 2.
    static Resource getPriceForTravelToPlanet(float pDistance, int pShipLevel);
    // The player's sight: the map position lies at most a colony's range from that colony, or a faction's range
    // at its level from a planet of an ALLY faction. Planets do not move, so each is measured from its own place.
    bool isElementVisibleByPlayer(engine::Vec3 pPosition) const;

    std::string name;
    std::vector<std::unique_ptr<Planet>> planets;
    Constants::SUN_TYPES sunType = Constants::SUN_TYPES::RED_DWARF;
    std::vector<std::unique_ptr<InterestPoint>> interestPoints;
    std::vector<SolarSystemBackgroundElement> solarSystemElement;
    // Kelvin added to every planet's temperature by the sun.
    float temperatureModificator = 0;
    int colorIndex = 0;
    // The largest sun distance of the generated planets, in AU: it bounds the decor, the asteroids and the map.
    float distanceMax = 0;
    std::vector<std::unique_ptr<Faction>> factions;

private:
    // The scenario's planet count held to what the orbit angles allow.
    static int heldPlanetCount(int pAsked);
    // Planets sharing a name get the texts of one suffix family drawn for them, 1, 2, 3 ... in creation order.
    void addNameSuffixes(const std::vector<std::pair<std::string, std::vector<Planet*>>>& pNamesakes);
};
