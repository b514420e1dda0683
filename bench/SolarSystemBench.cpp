// The cost of generating a new game's solar system: the largest shipped scenario, and a system of the most
// planets a scenario may ask for. A new game must not keep the player waiting.

#include "../tests/support/GameDriver.h"

#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

std::shared_ptr<Scenario> largestScenario()
{
    const auto& scenarios = ScriptableObjectManager::Instance->scenarioSo->listOfScenarioStruct;
    return *std::ranges::max_element(scenarios, {}, [](const auto& pScenario) { return pScenario->startingNbPlanet; });
}

// SolarSystem::Create on a fresh system of the current game; the old system's teardown is left out.
void generate(benchmark::State& pState, const std::shared_ptr<Scenario>& pScenario)
{
    GameInfo& record = GameInfo::create();
    record.setCurrentVictoryScenario(pScenario);
    for (auto _ : pState) {
        pState.PauseTiming();
        record.setCurrentSolarSystem(std::make_unique<SolarSystem>());
        pState.ResumeTiming();
        record.CurrentSolarSystem()->Create();
        benchmark::DoNotOptimize(record.CurrentSolarSystem()->planets.data());
    }
    pState.counters["planets"] = static_cast<double>(record.CurrentSolarSystem()->planets.size());
}

void BM_CreateLargestScenario(benchmark::State& pState)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    driver::GameDriver run(42);
    generate(pState, largestScenario());
}
BENCHMARK(BM_CreateLargestScenario)->Unit(benchmark::kMicrosecond);

void BM_CreateFortyPlanets(benchmark::State& pState)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    driver::GameDriver run(42);
    auto scenario = std::make_shared<Scenario>(*largestScenario());
    scenario->startingNbPlanet = Constants::NUMBER_OF_PLANET_MAX;
    generate(pState, scenario);
}
BENCHMARK(BM_CreateFortyPlanets)->Unit(benchmark::kMicrosecond);

}  // namespace
