// What a map frame costs in a fight: 60 shots of the three kinds in the air at once, ten from each of 6 colonies,
// homing on faction planets across a system of 40 planets; the headless game scene's frame with the map shown, its
// physics, homing, contacts and tweens included. Shots that burst at the end of their lives are replaced between
// frames, off the clock.

#include "support/SceneDriver.h"

#include "MapFight.h"
#include "platform/physics/Physics.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr float FRAME = 1.f / 60;
constexpr int PLANETS = 40;
constexpr int PAIRS = 6;

void BM_MapFrameWithSixtyShotsInFlight(benchmark::State& pState)
{
    driver::SceneDriver::resetViews();
    driver::SceneDriver run(3);
    run.newGame(Constants::SCENARIO_NAME::BUILDER);
    const mapfight::Fight fight = mapfight::setUp(PLANETS, PAIRS, FRAME);
    if (!fight.complete()) {
        pState.SkipWithError("the fight's planets are not on the map");
        return;
    }
    mapfight::topUp(fight, FRAME);
    int least = mapfight::shotsInFlight();
    for (auto _ : pState) {
        if (mapfight::shotsInFlight() < fight.fullVolley()) {
            pState.PauseTiming();
            mapfight::topUp(fight, FRAME);
            pState.ResumeTiming();
        }
        least = std::min(least, mapfight::shotsInFlight());
        engine::Engine::frame(FRAME);
    }
    pState.counters["shots"] = static_cast<double>(least);
    pState.counters["bodies"] = static_cast<double>(engine::Physics::bodyCount());
}
BENCHMARK(BM_MapFrameWithSixtyShotsInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
