// What a planet frame costs when every slot bursts at the block cap at once (24 x 30, about 720 bodies thrown out
// and pulled back) with a dozen crates lying about: the headless game scene's frame, physics, pull and tweens
// included; and the bursts themselves, blocks taken from the pool and dressed.

#include "support/SceneDriver.h"

#include "model/Planet.h"
#include "planet/PlanetView.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using RT = Constants::RESOURCE_TYPES;

constexpr float FRAME = 1.f / 60;
constexpr int CRATES = 12;
// Blocks go back to the pool after 4.5 s: the bursts are thrown again before that.
constexpr int BURST_EVERY = 240;

std::unique_ptr<driver::SceneDriver> scene()
{
    driver::SceneDriver::resetViews();
    auto run = std::make_unique<driver::SceneDriver>(3);
    run->newGame(Constants::SCENARIO_NAME::BUILDER);
    return run;
}

void burstEverySlot()
{
    PlanetView& view = *PlanetView::Instance;
    const int size = static_cast<int>(view.ArrayOfSlots().size());
    for (int slot = 0; slot < size; ++slot) {
        view.DisplayResourceBlocExtract(slot, {static_cast<RT>(slot % 10), 999'999'999});
    }
}

void BM_PlanetFrameEverySlotBurstingAtTheCapWithADozenCrates(benchmark::State& pState)
{
    auto run = scene();
    PlanetView& view = *PlanetView::Instance;
    for (int crate = 0; crate < CRATES; ++crate) {
        view.AddBonusResourceToCollect(crate * 2, {RT::GOLD, 5});
    }
    int frame = 0;
    for (auto _ : pState) {
        if (frame++ % BURST_EVERY == 0) {
            pState.PauseTiming();
            burstEverySlot();
            pState.ResumeTiming();
        }
        engine::Engine::frame(FRAME);
    }
    pState.counters["bodies"] = static_cast<double>(engine::Physics::bodyCount());
    pState.counters["tracked"] = static_cast<double>(view.trackedObjectCount());
}
BENCHMARK(BM_PlanetFrameEverySlotBurstingAtTheCapWithADozenCrates)->Unit(benchmark::kMicrosecond);

void BM_EverySlotBurstsAtTheCap(benchmark::State& pState)
{
    auto run = scene();
    for (auto _ : pState) {
        burstEverySlot();
        pState.PauseTiming();
        // Back to the pool, as the planet view's clearing does, for the next round.
        PlanetView::Instance->init(*PlanetView::Instance->planet());
        pState.ResumeTiming();
    }
}
BENCHMARK(BM_EverySlotBurstsAtTheCap)->Unit(benchmark::kMicrosecond);

}  // namespace
