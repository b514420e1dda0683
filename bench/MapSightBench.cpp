// What the player's sight costs one map frame: every planet's and every asteroid's place tested against the
// colonies' and the allied planets' ranges, as the map and its asteroid views do each frame, on a system of 40
// planets, 10 colonies, 3 allied factions and 60 asteroids.

#include "../tests/support/GameDriver.h"
#include "game/InterestPoint.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int PLANETS = 40;
constexpr int COLONIES = 10;
constexpr int ALLIES = 3;
constexpr int ASTEROIDS = 60;

void build(driver::GameDriver& pRun)
{
    pRun.newGame();
    SolarSystem& system = *pRun.game().CurrentSolarSystem();
    system.planets.resize(1);
    system.factions.clear();
    system.interestPoints.clear();
    for (int i = 1; i < PLANETS; ++i) {
        Planet& planet = system.addAPlanet(std::make_unique<Planet>("Planet " + std::to_string(i)));
        planet.sunDistance = 1 + 0.25f * static_cast<float>(i);
        planet.positionInSolarSystem = 0.37f * static_cast<float>(i);
        planet.range = 0.5f;
        if (i < COLONIES) {
            pRun.game().colonizedPlanets.push_back(&planet);
            planet.isColonized = true;
        } else if (i < COLONIES + ALLIES) {
            auto faction = std::make_unique<Faction>();
            faction->level = 2;
            faction->addAPlanet(planet);
            faction->setSatisfaction(Faction::SATISFACTION_MAX);
            system.factions.push_back(std::move(faction));
        }
    }
    for (int i = 0; i < ASTEROIDS; ++i) {
        auto point = std::make_unique<InterestPoint>();
        point->xPosition = static_cast<float>((i * 37) % 300 - 150);
        point->yPosition = static_cast<float>((i * 53) % 300 - 150);
        system.interestPoints.push_back(std::move(point));
    }
}

void BM_MapFrameSight(benchmark::State& pState)
{
    driver::GameDriver run(3);
    build(run);
    const SolarSystem& system = *run.game().CurrentSolarSystem();
    for (auto _ : pState) {
        int seen = 0;
        for (const auto& planet : system.planets) {
            seen += system.isElementVisibleByPlayer(planet->getPositionInSolarSystem()) ? 1 : 0;
        }
        for (const auto& point : system.interestPoints) {
            seen += system.isElementVisibleByPlayer({point->xPosition, point->yPosition, 0}) ? 1 : 0;
        }
        benchmark::DoNotOptimize(seen);
    }
}
BENCHMARK(BM_MapFrameSight);

}  // namespace
