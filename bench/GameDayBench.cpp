// The cost of the game's days on a mid-game world: every slot of each colonised planet built or holding a
// deposit, and worked, and five rival factions. One day, a hundred days, how a day grows with the number of
// planets, and the factions' own share of a day. Worlds are built while the timer is paused, and every heap
// allocation made while it runs is counted. Also the heap a late game holds at its peak: the bytes the game's
// allocations hold at once, counted by the same replaced operator new.

#include "../tests/support/GameDriver.h"

#include "platform/core/Log.h"
#include "platform/io/SaveFile.h"
#include "platform/io/UserDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include <malloc.h>
#include <unistd.h>

namespace {

// Heap allocations since the start, and the bytes they hold now and held at most (as malloc sized the blocks),
// counted by the replaced operator new and delete below.
std::uint64_t gAllocations = 0;
std::uint64_t gHeld = 0;
std::uint64_t gPeak = 0;

void* taken(void* pBlock)
{
    if (pBlock) {
        ++gAllocations;
        gHeld += ::malloc_usable_size(pBlock);
        gPeak = std::max(gPeak, gHeld);
    }
    return pBlock;
}

void* counted(std::size_t pSize)
{
    if (void* block = taken(std::malloc(pSize == 0 ? 1 : pSize))) {
        return block;
    }
    throw std::bad_alloc();
}

void given(void* pBlock) noexcept
{
    if (pBlock) {
        gHeld -= ::malloc_usable_size(pBlock);
        std::free(pBlock);
    }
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
    return taken(std::malloc(pSize == 0 ? 1 : pSize));
}
void* operator new[](std::size_t pSize, const std::nothrow_t&) noexcept
{
    return taken(std::malloc(pSize == 0 ? 1 : pSize));
}
void operator delete(void* pBlock) noexcept
{
    given(pBlock);
}
void operator delete[](void* pBlock) noexcept
{
    given(pBlock);
}
void operator delete(void* pBlock, std::size_t) noexcept
{
    given(pBlock);
}
void operator delete[](void* pBlock, std::size_t) noexcept
{
    given(pBlock);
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

// A late game: LATE_PLANETS colonies built up and worked with five rival factions, played LATE_DAYS days (the
// player answering the factions' offers), saved every SAVE_EVERY days. Deposits deep enough for the whole run.
constexpr int LATE_PLANETS = 16;
constexpr int LATE_DAYS = 1000;
constexpr int SAVE_EVERY = 100;

// The heap peak of the whole program (the shipped tables it loaded included) while a late game is built and
// played, and the part the game added to what was held before it; the process's own figure under heaptrack.
void BM_LateGameHeapPeak(benchmark::State& pState)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    const auto folder =
        std::filesystem::temp_directory_path() / ("orbolith-late-game-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::UserDir::configure(folder, {});
    std::uint64_t before = 0;
    std::uint64_t saveBytes = 0;
    for (auto _ : pState) {
        before = gHeld;
        gPeak = gHeld;
        auto run = std::make_unique<driver::GameDriver>(42);
        run->midGame(LATE_PLANETS);
        engine::SaveFile file("Save/SavedGalaxy.txt");
        for (int day = 1; day <= LATE_DAYS; ++day) {
            run->answerOffers();
            run->days(1);
            if (day % SAVE_EVERY == 0 && !GameManager::writeSave(file, run->game())) {
                pState.SkipWithError("the save failed");
                break;
            }
        }
        saveBytes = std::filesystem::file_size(file.path());
        pState.counters["colonies"] = static_cast<double>(run->game().colonizedPlanets.size());
        pState.counters["civs"] = run->game().nbCiv;
    }
    pState.counters["heap_peak_MB"] = static_cast<double>(gPeak) / 1e6;
    pState.counters["game_part_MB"] = static_cast<double>(gPeak - before) / 1e6;
    pState.counters["save_KB"] = static_cast<double>(saveBytes) / 1e3;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LateGameHeapPeak)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
