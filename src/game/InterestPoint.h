#pragma once
// A rock drifting across the solar-system map: an asteroid of ice, metal or minerals, or a piece of a destroyed
// planet carrying one of its resources. The player destroys it on the map for its loot.

#include "data/Constants.h"
#include "data/PlanetMatriceSO.h"
#include "model/Resource.h"
#include "platform/core/Math.h"

#include <memory>
#include <vector>

class SolarSystem;

class InterestPoint {
public:
    // Out of a hundred: ICE below the first, METAL below the second, MINERAL above.
    static constexpr int ICE_CHANCE = 80;
    static constexpr int METAL_CHANCE_END = 90;
    // An asteroid drifts this fraction of its drawn direction, at least, each step.
    static constexpr float MIN_DRIFT = 0.5f;
    // Spawns start this far inside the bound's lower edge.
    static constexpr float SPAWN_MARGIN = 0.1f;

    // Empty: every field zero, no resource (the save reader fills it).
    InterestPoint() = default;

    // An ordinary asteroid somewhere inside the current game's system, drifting.
    void Init();
    // The same inside pSystem's bound.
    void Init(const SolarSystem& pSystem);
    // A piece of a destroyed planet of that preset, thrown from pPosition (its map position) at most pSpeed per
    // step and axis, with one of the preset's main resources as its loot.
    void Init(engine::Vec3 pPosition, const PlanetMatriceSO::PlanetMatriceStruct& pPreset, float pSpeed);

    // The loot the player gets for it: the debris' resource, or a fresh roll of its kind's loot table.
    std::vector<Resource> loot() const;
    // Destroyed by the player: the loot into the stock and on the map's message line, the point out of the
    // current system's list. The point is handed to the caller (its view plays the explosion with it); null
    // when the system did not hold it.
    std::unique_ptr<InterestPoint> Destroy();

    // The map's bound for the current system, in world units: DistanceMax x 30; 0 without a system.
    static float bound();
    static float bound(const SolarSystem& pSystem);

    float xPosition = 0;
    float yPosition = 0;
    // A point with it set is hidden by its view.
    bool wasActivated = false;
    bool wasReclaimed = false;
    // Drifted out of bounds and removed; its view shrinks away.
    bool isDead = false;
    Constants::ASTEROID_TYPES asteroidType = Constants::ASTEROID_TYPES::ICE;
    engine::Vec2 moveVector;
    // The debris' loot; none for the other kinds.
    Resource resourceFromPlanet{Constants::RESOURCE_TYPES::NONE, 0};
};
