#pragma once
// A fight on the map for the map's benchmarks: the current system topped up to a number of planets, some of them the
// player's new colonies and as many held by level-1 factions far out, the map shown from the first colony, and each
// colony's shots kept at ten in the air, launched at its target. Far enough out that no shot lives long enough to reach
// a target: the fight never ends a planet.

#include "game/GameManager.h"
#include "map/MiniPlanet.h"
#include "map/MissileView.h"
#include "map/SolarSystemView.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/SolarSystem.h"
#include "platform/core/Engine.h"

#include <memory>
#include <string>
#include <vector>

namespace mapfight {

constexpr int SHOTS_EACH = 10;
constexpr float LAUNCHER_AU = 1;
constexpr float TARGET_AU = 6;

struct Fight {
    std::size_t pairs = 0;
    std::vector<MiniPlanet*> launchers;
    std::vector<MiniPlanet*> targets;

    bool complete() const { return pairs > 0 && launchers.size() == pairs && targets.size() == pairs; }
    int fullVolley() const { return static_cast<int>(pairs) * SHOTS_EACH; }
};

// The system grown to pPlanets planets, pPairs of them new colonies and pPairs factions' (more where it already
// holds too many), and the map opened on it, one frame of pFrame drawn.
inline Fight setUp(int pPlanets, int pPairs, float pFrame)
{
    GameInfo& game = *GameInfo::Instance();
    SolarSystem& system = *game.CurrentSolarSystem();
    std::vector<Planet*> launchers;
    std::vector<Planet*> targets;
    const int existing = static_cast<int>(system.planets.size());
    for (int rank = 0; rank < 2 * pPairs || existing + rank < pPlanets; ++rank) {
        Planet& planet = system.addAPlanet(std::make_unique<Planet>("Planet " + std::to_string(existing + rank)));
        planet.range = 0.5f;
        if (rank < pPairs) {
            planet.sunDistance = LAUNCHER_AU;
            planet.positionInSolarSystem = static_cast<float>(rank) / pPairs;
            game.colonizedPlanets.push_back(&planet);
            planet.isColonized = true;
            launchers.push_back(&planet);
        } else if (rank < 2 * pPairs) {
            planet.sunDistance = TARGET_AU;
            planet.positionInSolarSystem = 0.5f + static_cast<float>(rank - pPairs) / pPairs;
            auto faction = std::make_unique<Faction>();
            faction->level = 1;
            faction->addAPlanet(planet);
            system.factions.push_back(std::move(faction));
            targets.push_back(&planet);
        } else {
            planet.sunDistance = 1.5f + 0.12f * static_cast<float>(rank);
            planet.positionInSolarSystem = 0.37f * static_cast<float>(rank);
        }
    }
    GameManager::Instance->zoomOnASolarSystem(system, game.colonizedPlanets.front());
    engine::Engine::frame(pFrame);
    Fight fight;
    fight.pairs = static_cast<std::size_t>(pPairs);
    SolarSystemView& map = *SolarSystemView::Instance;
    for (const Planet* planet : launchers) {
        fight.launchers.push_back(map.getMiniPlanet(*planet));
    }
    for (const Planet* planet : targets) {
        fight.targets.push_back(map.getMiniPlanet(*planet));
    }
    return fight;
}

inline int shotsInFlight()
{
    return static_cast<int>(SolarSystemView::Instance->ListOfMissile().size());
}

// Each colony's shots back up to ten, launched at once at its target, and a frame of pFrame for them to leave.
inline void topUp(const Fight& pFight, float pFrame)
{
    SolarSystemView& map = *SolarSystemView::Instance;
    std::vector<int> flying(pFight.launchers.size(), 0);
    for (const MissileView* shot : map.ListOfMissile()) {
        for (std::size_t i = 0; i < pFight.launchers.size(); ++i) {
            flying[i] += shot->initPlanet == pFight.launchers[i] ? 1 : 0;
        }
    }
    for (std::size_t i = 0; i < pFight.launchers.size(); ++i) {
        for (int n = flying[i]; n < SHOTS_EACH; ++n) {
            map.LaunchMissile(*pFight.launchers[i], *pFight.targets[i % pFight.targets.size()],
                              static_cast<Constants::PROJECTILE_TYPES>(n % 3), 0);
        }
    }
    engine::Engine::frame(pFrame);
}

}  // namespace mapfight
