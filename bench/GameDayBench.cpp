// The cost of the game's days on a mid-game world: every slot of each colonised planet built or holding a
// deposit, and worked, and five rival factions. One day, a hundred days, how a day grows with the number of
// planets, and the factions' own share of a day.

#include "../tests/support/GameDriver.h"

#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A world is rebuilt after this many days, before its deposits run dry and its stock fills up.
constexpr int DAYS_PER_WORLD = 100;

std::unique_ptr<driver::GameDriver> midGameWorld(int pPlanets)
{
    auto run = std::make_unique<driver::GameDriver>(42);
    run->midGame(pPlanets);
    return run;
}

void reportDays(benchmark::State& pState, std::int64_t pDays, std::int64_t pTicks)
{
    pState.counters["ticks_per_s"] = benchmark::Counter(static_cast<double>(pTicks), benchmark::Counter::kIsRate);
    pState.counters["s_per_day"] =
        benchmark::Counter(static_cast<double>(pDays), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One game day of ticks, with its day update, on pState.range(0) worked planets.
void BM_GameDay(benchmark::State& pState)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    const int planets = static_cast<int>(pState.range(0));
    std::unique_ptr<driver::GameDriver> run = midGameWorld(planets);
    const int ticksPerDay = run->controller().PeriodTime();
    std::int64_t days = 0;
    for (auto _ : pState) {
        run->tick(ticksPerDay);
        if (++days % DAYS_PER_WORLD == 0) {
            pState.PauseTiming();
            run.reset();
            run = midGameWorld(planets);
            pState.ResumeTiming();
        }
    }
    reportDays(pState, days, days * ticksPerDay);
}
BENCHMARK(BM_GameDay)->Arg(1)->Arg(2)->Arg(4)->Arg(6)->Arg(12)->Unit(benchmark::kMicrosecond);

// The daily steps of the mid-game world's five factions alone, the player answering their offers as they come.
void BM_FactionsDay(benchmark::State& pState)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    std::unique_ptr<driver::GameDriver> run = midGameWorld(6);
    std::int64_t days = 0;
    for (auto _ : pState) {
        run->answerOffers();
        for (const auto& faction : run->game().CurrentSolarSystem()->factions) {
            faction->updateSimulation();
        }
        ++run->game().nbDaysElapsed;
        if (++days % DAYS_PER_WORLD == 0) {
            pState.PauseTiming();
            run.reset();
            run = midGameWorld(6);
            pState.ResumeTiming();
        }
    }
    pState.counters["s_per_day"] =
        benchmark::Counter(static_cast<double>(days), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FactionsDay)->Unit(benchmark::kMicrosecond);

// A hundred days from a fresh world of six planets.
void BM_HundredDays(benchmark::State& pState)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    std::int64_t days = 0;
    std::int64_t ticks = 0;
    for (auto _ : pState) {
        pState.PauseTiming();
        std::unique_ptr<driver::GameDriver> run = midGameWorld(6);
        const int ticksPerDay = run->controller().PeriodTime();
        pState.ResumeTiming();
        run->tick(ticksPerDay * DAYS_PER_WORLD);
        days += DAYS_PER_WORLD;
        ticks += static_cast<std::int64_t>(ticksPerDay) * DAYS_PER_WORLD;
        pState.PauseTiming();
        run.reset();
        pState.ResumeTiming();
    }
    reportDays(pState, days, ticks);
}
BENCHMARK(BM_HundredDays)->Unit(benchmark::kMillisecond);

}  // namespace
