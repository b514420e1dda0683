// Writing and reading a save of about 200 KB: the whole commit on disk, and the codecs alone in memory.

#include "../tests/platform/io/SaveTestRecords.h"

#include "platform/io/SaveFile.h"
#include "platform/io/UserDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

constexpr const char* FILE_NAME = "Save/SavedGalaxy.txt";
// Twelve planets of 180 slots make a save file of about 200 KB.
constexpr int PLANETS = 12;
constexpr int SLOTS = 180;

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
    static const Game instance;
    return instance;
}

bool commit(engine::SaveFile& pFile)
{
    return pFile.transaction()
        .put("SolarSystem", game().system)
        .put("PlayerInfo", game().profile)
        .put("GameInfo", game().game)
        .commit();
}

std::int64_t fileSize(engine::SaveFile& pFile)
{
    return static_cast<std::int64_t>(std::filesystem::file_size(pFile.path()));
}

void BM_SaveFileWrite(benchmark::State& pState)
{
    BenchFolder folder;
    engine::SaveFile file(FILE_NAME);
    for (auto _ : pState) {
        if (!commit(file)) {
            pState.SkipWithError("the save failed");
            break;
        }
    }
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

}  // namespace
