// What a map frame costs in a fight: 60 shots of the three kinds in the air at once, ten from each of 6 colonies,
// homing on faction planets across a system of 40 planets; the headless game scene's frame with the map shown, its
// physics, homing, contacts and tweens included. Shots that burst at the end of their lives are replaced between
// frames, off the clock.

#include "support/SceneDriver.h"

#include "game/GameManager.h"
#include "map/MiniPlanet.h"
#include "map/MissileView.h"
#include "map/SolarSystemView.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/SolarSystem.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float FRAME = 1.f / 60;
constexpr int PLANETS = 40;
constexpr int LAUNCHERS = 6;
constexpr int SHOTS_EACH = 10;
constexpr int TARGETS = 6;
// Far enough out that no shot lives long enough to reach a target: the fight never ends a planet.
constexpr float LAUNCHER_AU = 1;
constexpr float TARGET_AU = 6;

struct Fight {
    std::vector<MiniPlanet*> launchers;
    std::vector<MiniPlanet*> targets;
};

Fight setUp()
{
    GameInfo& game = *GameInfo::Instance();
    SolarSystem& system = *game.CurrentSolarSystem();
    std::vector<Planet*> launchers;
    std::vector<Planet*> targets;
    const int existing = static_cast<int>(system.planets.size());
    for (int i = existing; i < PLANETS; ++i) {
        Planet& planet = system.addAPlanet(std::make_unique<Planet>("Planet " + std::to_string(i)));
        const int rank = i - existing;
        planet.range = 0.5f;
        if (rank < LAUNCHERS) {
            planet.sunDistance = LAUNCHER_AU;
            planet.positionInSolarSystem = static_cast<float>(rank) / LAUNCHERS;
            game.colonizedPlanets.push_back(&planet);
            planet.isColonized = true;
            launchers.push_back(&planet);
        } else if (rank < LAUNCHERS + TARGETS) {
            planet.sunDistance = TARGET_AU;
            planet.positionInSolarSystem = 0.5f + static_cast<float>(rank - LAUNCHERS) / TARGETS;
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
    engine::Engine::frame(FRAME);
    Fight fight;
    SolarSystemView& map = *SolarSystemView::Instance;
    for (const Planet* planet : launchers) {
        fight.launchers.push_back(map.getMiniPlanet(*planet));
    }
    for (const Planet* planet : targets) {
        fight.targets.push_back(map.getMiniPlanet(*planet));
    }
    return fight;
}

// Each colony's shots back up to ten, launched at once at its target.
void topUp(const Fight& pFight)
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
    engine::Engine::frame(FRAME);
}

void BM_MapFrameWithSixtyShotsInFlight(benchmark::State& pState)
{
    driver::SceneDriver::resetViews();
    driver::SceneDriver run(3);
    run.newGame(Constants::SCENARIO_NAME::BUILDER);
    const Fight fight = setUp();
    if (fight.launchers.size() != LAUNCHERS || fight.targets.size() != TARGETS) {
        pState.SkipWithError("the fight's planets are not on the map");
        return;
    }
    SolarSystemView& map = *SolarSystemView::Instance;
    topUp(fight);
    std::size_t least = map.ListOfMissile().size();
    for (auto _ : pState) {
        if (map.ListOfMissile().size() < LAUNCHERS * SHOTS_EACH) {
            pState.PauseTiming();
            topUp(fight);
            pState.ResumeTiming();
        }
        least = std::min(least, map.ListOfMissile().size());
        engine::Engine::frame(FRAME);
    }
    pState.counters["shots"] = static_cast<double>(least);
    pState.counters["bodies"] = static_cast<double>(engine::Physics::bodyCount());
}
BENCHMARK(BM_MapFrameWithSixtyShotsInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
