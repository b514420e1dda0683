// Writing and reading a save of about 200 KB: the whole commit on disk, and the codecs alone in memory; then the
// real game's save and load of a late game.

#include "../tests/platform/io/SaveTestRecords.h"
#include "../tests/support/GameDriver.h"

#include "game/save/SaveType_SolarSystem.h"
#include "game/save/SavedGame.h"

#include "platform/io/SaveFile.h"
#include "platform/io/SaveWorker.h"
#include "platform/io/UserDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// Times saving and loading at three depths: sample records committed to and read from a real file,
// one record through its codec in memory, and a played game through its own save and load. The
// benchmarks that touch the disk make a BenchFolder first, so the user directory is a scratch
// folder before a SaveFile is opened. The sample benchmarks share one constant set of records,
// while the game ones each play a new GameDriver through lateGame before their timed loop. Setup
// stays outside the loops, and a failed step ends its benchmark with an error.
constexpr const char* FILE_NAME = "Save/SavedGalaxy.txt";
// Twelve planets of 180 slots make a save file of about 200 KB.
constexpr int PLANETS = 12;
constexpr int SLOTS = 180;

// Scratch user directory that lasts as long as the benchmark function, removed on early returns
// too. The process id keeps parallel runs apart, but within one process the path is the same each
// time, so two must not be alive together: the first destroyed would delete the other's files.
struct BenchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("orbolith-save-bench-" + std::to_string(::getpid()));
    BenchFolder()
    {
        std::filesystem::create_directories(path);
        engine::UserDir::configure(path, {});
    }
    ~BenchFolder() { std::filesystem::remove_all(path); }
};

struct Game {
    test::SolarSystem system = test::sampleSolarSystem(PLANETS, SLOTS);
    test::Profile profile = test::sampleProfile();
    test::GameRecord game = test::sampleGameRecord();
};

const Game& game()
{
    // Built at the first call and shared from then on, so iterations don't pay for making the
    // samples again.
    static const Game instance;
    return instance;
}

bool commit(engine::SaveFile& pFile)
{
    // The three records go into one transaction, and nothing counts as saved until commit()
    // returns true. BM_SaveFileRead asks for the same keys, so a renamed key has to change in
    // both.
    return pFile.transaction()
        .put("SolarSystem", game().system)
        .put("PlayerInfo", game().profile)
        .put("GameInfo", game().game)
        .commit();
}

std::int64_t fileSize(engine::SaveFile& pFile)
{
    // The file must already exist: this form of file_size throws when it doesn't.
    return static_cast<std::int64_t>(std::filesystem::file_size(pFile.path()));
}

void BM_SaveFileWrite(benchmark::State& pState)
{
    BenchFolder folder;
    engine::SaveFile file(FILE_NAME);
    for (auto _ : pState) {
        // SkipWithError only marks the run as failed; the loop has to be left by hand.
        if (!commit(file)) {
            pState.SkipWithError("the save failed");
            break;
        }
    }
    // The size is read once and counted for each iteration: 100 iterations of a 200,000-byte file
    // report 20,000,000 bytes.
    pState.SetBytesProcessed(static_cast<std::int64_t>(pState.iterations()) * fileSize(file));
    pState.counters["file_bytes"] = static_cast<double>(fileSize(file));
}
BENCHMARK(BM_SaveFileWrite)->Unit(benchmark::kMillisecond);

// As the title scene loads: the entries' existence, then each entry into its object.
void BM_SaveFileRead(benchmark::State& pState)
{
    BenchFolder folder;
    engine::SaveFile file(FILE_NAME);
    if (!commit(file)) {
        pState.SkipWithError("the save failed");
        return;
    }
    for (auto _ : pState) {
        Game loaded;
        const bool present = file.exists("SolarSystem") && file.exists("PlayerInfo");
        // The chain stops at the first entry that gives any status but LOADED, so a partial load
        // is reported as a failure and not as a fast read.
        const bool read = file.loadInto("PlayerInfo", loaded.profile) == engine::SaveFile::LoadStatus::LOADED &&
                          file.loadInto("GameInfo", loaded.game) == engine::SaveFile::LoadStatus::LOADED &&
                          file.loadInto("SolarSystem", loaded.system) == engine::SaveFile::LoadStatus::LOADED;
        if (!present || !read) {
            pState.SkipWithError("the load failed");
            break;
        }
        benchmark::DoNotOptimize(loaded.system.planets.data());
    }
    pState.SetBytesProcessed(static_cast<std::int64_t>(pState.iterations()) * fileSize(file));
}
BENCHMARK(BM_SaveFileRead)->Unit(benchmark::kMillisecond);

void BM_SolarSystemEncode(benchmark::State& pState)
{
    std::size_t bytes = 0;
    for (auto _ : pState) {
        engine::SaveWriter writer;
        engine::SaveType<test::SolarSystem>::write(game().system, writer);
        // Kept outside the loop because the writer is gone after each iteration; the input never
        // changes, so the last length stands for all.
        bytes = writer.bytes().size();
        benchmark::DoNotOptimize(writer.bytes().data());
    }
    pState.SetBytesProcessed(static_cast<std::int64_t>(pState.iterations() * bytes));
}
BENCHMARK(BM_SolarSystemEncode)->Unit(benchmark::kMicrosecond);

void BM_SolarSystemDecode(benchmark::State& pState)
{
    engine::SaveWriter writer;
    engine::SaveType<test::SolarSystem>::write(game().system, writer);
    // Encoded once before timing, and kept alive here for the readers made over it.
    const std::string bytes = writer.takeBytes();
    for (auto _ : pState) {
        engine::SaveReader reader(bytes);
        test::SolarSystem system;
        engine::SaveType<test::SolarSystem>::read(reader, system);
        benchmark::DoNotOptimize(system.planets.data());
    }
    pState.SetBytesProcessed(static_cast<std::int64_t>(pState.iterations() * bytes.size()));
}
BENCHMARK(BM_SolarSystemDecode)->Unit(benchmark::kMicrosecond);

// A late game: twelve worked planets, the rival factions, 100 days played.
constexpr int LATE_GAME_PLANETS = 12;
constexpr int LATE_GAME_DAYS = 100;

void lateGame(driver::GameDriver& pPlay)
{
    pPlay.midGame(LATE_GAME_PLANETS);
    // Days pass one at a time so that offers can be answered before each of them.
    for (int day = 0; day < LATE_GAME_DAYS; ++day) {
        pPlay.answerOffers();
        pPlay.days(1);
    }
}

// GameManager::Save: the three records encoded and handed to the save worker (pOnDisk false: the main thread's
// part alone), or until the worker has them on the disk.
void gameSave(benchmark::State& pState, bool pOnDisk)
{
    BenchFolder folder;
    driver::GameDriver play(3);
    lateGame(play);
    // Serves only to find the file's size: the controller does the saving, so FILE_NAME must name
    // the file it writes.
    engine::SaveFile file(FILE_NAME);
    for (auto _ : pState) {
        const int saves = play.controller().getNbSaves();
        play.controller().Save();
        if (!pOnDisk) {
            pState.PauseTiming();
        }
        // Waited for in both modes, so that each save starts with an idle worker and its result is
        // known. With pOnDisk false the timer is stopped around the wait, leaving Save() alone in
        // the measure.
        const bool written = engine::SaveWorker::shared().waitIdle();
        if (!pOnDisk) {
            pState.ResumeTiming();
        }
        // The count must rise by exactly one, say from 4 to 5, which catches a Save() that did
        // nothing as well as a failed write.
        if (play.controller().getNbSaves() != saves + 1 || !written) {
            pState.SkipWithError("the save failed");
            break;
        }
    }
    pState.counters["file_bytes"] = static_cast<double>(fileSize(file));
}

void BM_GameSave(benchmark::State& pState)
{
    gameSave(pState, false);
}
BENCHMARK(BM_GameSave)->Unit(benchmark::kMillisecond);

void BM_GameSaveOnDisk(benchmark::State& pState)
{
    gameSave(pState, true);
}
BENCHMARK(BM_GameSaveOnDisk)->Unit(benchmark::kMillisecond);

// The title scene's load: the profile, the record and the system read into new objects and relinked.
void BM_GameLoad(benchmark::State& pState)
{
    BenchFolder folder;
    driver::GameDriver play(3);
    lateGame(play);
    play.controller().Save();
    // Save() leaves the writing to the worker, so without this wait the first load could come
    // before the file is complete.
    engine::SaveWorker::shared().waitIdle();
    engine::SaveFile file(FILE_NAME);
    for (auto _ : pState) {
        const bool loaded = SavedGame::loadPlayerInfo(file) == engine::SaveFile::LoadStatus::LOADED &&
                            SavedGame::loadGame(file) == engine::SaveFile::LoadStatus::LOADED;
        if (!loaded) {
            pState.SkipWithError("the load failed");
            break;
        }
        benchmark::DoNotOptimize(GameInfo::Instance());
    }
    pState.counters["file_bytes"] = static_cast<double>(fileSize(file));
}
BENCHMARK(BM_GameLoad)->Unit(benchmark::kMillisecond);

// The game's solar-system record alone, in memory.
void BM_GameSolarSystemEncode(benchmark::State& pState)
{
    driver::GameDriver play(3);
    lateGame(play);
    // Borrowed from play, which must outlive the loop.
    const SolarSystem& system = *play.game().CurrentSolarSystem();
    std::size_t bytes = 0;
    for (auto _ : pState) {
        engine::SaveWriter writer;
        // This is the game's own SolarSystem, with its own SaveType, not the test::SolarSystem
        // encoded further up.
        engine::SaveType<SolarSystem>::write(system, writer);
        bytes = writer.bytes().size();
        benchmark::DoNotOptimize(writer.bytes().data());
    }
    pState.counters["record_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GameSolarSystemEncode)->Unit(benchmark::kMicrosecond);

}  // namespace
