// The cost of the game's days on a mid-game world: every slot of each colonised planet built or holding a
// deposit, and worked, and five rival factions. One day, a hundred days, how a day grows with the number of
// planets, and the factions' own share of a day. Worlds are built while the timer is paused, and every heap
// allocation made while it runs is counted.

#include "../tests/support/GameDriver.h"

#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

// Heap allocations since the start, counted by the replaced operator new below.
std::uint64_t gAllocations = 0;

void* counted(std::size_t pSize)
{
    ++gAllocations;
    if (void* block = std::malloc(pSize == 0 ? 1 : pSize)) {
        return block;
    }
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t pSize)
{
    return counted(pSize);
}
void* operator new[](std::size_t pSize)
{
    return counted(pSize);
}
void* operator new(std::size_t pSize, const std::nothrow_t&) noexcept
{
    ++gAllocations;
    return std::malloc(pSize == 0 ? 1 : pSize);
}
void* operator new[](std::size_t pSize, const std::nothrow_t&) noexcept
{
    ++gAllocations;
    return std::malloc(pSize == 0 ? 1 : pSize);
}
void operator delete(void* pBlock) noexcept
{
    std::free(pBlock);
}
void operator delete[](void* pBlock) noexcept
{
    std::free(pBlock);
}
void operator delete(void* pBlock, std::size_t) noexcept
{
    std::free(pBlock);
}
void operator delete[](void* pBlock, std::size_t) noexcept
{
    std::free(pBlock);
}

namespace {

// A world is rebuilt after this many days, before its deposits run dry and its stock fills up.
constexpr int DAYS_PER_WORLD = 100;

std::unique_ptr<driver::GameDriver> midGameWorld(int pPlanets)
{
    auto run = std::make_unique<driver::GameDriver>(42);
    run->midGame(pPlanets);
    return run;
}

// Time per day and per tick (seconds, of CPU), and the heap allocations made in the timed part per tick.
void reportDays(benchmark::State& pState, std::int64_t pDays, std::int64_t pTicks, std::uint64_t pAllocations)
{
    const auto perUnit = benchmark::Counter::kIsRate | benchmark::Counter::kInvert;
    pState.counters["s_per_day"] = benchmark::Counter(static_cast<double>(pDays), perUnit);
    pState.counters["s_per_tick"] = benchmark::Counter(static_cast<double>(pTicks), perUnit);
    pState.counters["allocs_per_tick"] =
        pTicks > 0 ? static_cast<double>(pAllocations) / static_cast<double>(pTicks) : 0.0;
}

// One game day of ticks, with its day update, on pState.range(0) worked planets.
void BM_GameDay(benchmark::State& pState)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    const int planets = static_cast<int>(pState.range(0));
    std::unique_ptr<driver::GameDriver> run = midGameWorld(planets);
    const int ticksPerDay = run->controller().PeriodTime();
    std::int64_t days = 0;
    std::uint64_t allocations = 0;
    std::uint64_t start = gAllocations;
    for (auto _ : pState) {
        run->tick(ticksPerDay);
        if (++days % DAYS_PER_WORLD == 0) {
            pState.PauseTiming();
            allocations += gAllocations - start;
            run.reset();
            run = midGameWorld(planets);
            start = gAllocations;
            pState.ResumeTiming();
        }
    }
    allocations += gAllocations - start;
    reportDays(pState, days, days * ticksPerDay, allocations);
}
BENCHMARK(BM_GameDay)->Arg(1)->Arg(2)->Arg(4)->Arg(6)->Arg(12)->Unit(benchmark::kMicrosecond);

// Exactly DAYS_COUNTED days of a fresh world, for an instruction counter: under callgrind with
// --toggle-collect='GameManager::AddTime()' the count over DAYS_COUNTED is the cost of one day, steady on a busy
// machine where the times are not.
constexpr int DAYS_COUNTED = 50;

void BM_GameDayCounted(benchmark::State& pState)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    const int planets = static_cast<int>(pState.range(0));
    std::unique_ptr<driver::GameDriver> run = midGameWorld(planets);
    const int ticksPerDay = run->controller().PeriodTime();
    std::int64_t days = 0;
    const std::uint64_t start = gAllocations;
    for (auto _ : pState) {
        run->tick(ticksPerDay);
        ++days;
    }
    reportDays(pState, days, days * ticksPerDay, gAllocations - start);
}
BENCHMARK(BM_GameDayCounted)->Arg(1)->Arg(6)->Arg(12)->Iterations(DAYS_COUNTED)->Unit(benchmark::kMicrosecond);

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
    std::uint64_t allocations = 0;
    for (auto _ : pState) {
        pState.PauseTiming();
        std::unique_ptr<driver::GameDriver> run = midGameWorld(6);
        const int ticksPerDay = run->controller().PeriodTime();
        const std::uint64_t start = gAllocations;
        pState.ResumeTiming();
        run->tick(ticksPerDay * DAYS_PER_WORLD);
        days += DAYS_PER_WORLD;
        ticks += static_cast<std::int64_t>(ticksPerDay) * DAYS_PER_WORLD;
        pState.PauseTiming();
        allocations += gAllocations - start;
        run.reset();
        pState.ResumeTiming();
    }
    reportDays(pState, days, ticks, allocations);
}
BENCHMARK(BM_HundredDays)->Unit(benchmark::kMillisecond);

}  // namespace
