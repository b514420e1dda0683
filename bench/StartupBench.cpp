// The start as the player waits for it, whole processes of the game under the offscreen driver and dummy audio:
// from exec to the first title frame (its menu music playing) and to the first frame of a new game; and a save at
// time scale 100 as a player feels it, the longest frame around it beside the longest frame without one.

#include "../tests/support/GameDriver.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/io/SaveWorker.h"
#include "platform/io/UserDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// A folder of the player's on the machine's own disk, so that the save's sync costs what it costs there.
struct PlayerFolder {
    std::filesystem::path path =
        std::filesystem::current_path() / ("orbolith-startup-bench-" + std::to_string(::getpid()));
    PlayerFolder() { std::filesystem::create_directories(path); }
    ~PlayerFolder() { std::filesystem::remove_all(path); }
};

// Runs the game once with these flags; false when it did not exit with 0.
bool runGame(const std::vector<std::string>& pFlags, const std::filesystem::path& pUserDir)
{
    std::vector<std::string> words = {ORBOLITH_EXE, "--user-dir", pUserDir.string()};
    words.insert(words.end(), pFlags.begin(), pFlags.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        return false;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void startup(benchmark::State& pState, const std::vector<std::string>& pFlags)
{
    for (auto _ : pState) {
        // A player folder of its own each time: no save, no profile, as at a first start.
        PlayerFolder folder;
        if (!runGame(pFlags, folder.path)) {
            pState.SkipWithError("the game did not run to its end");
            break;
        }
    }
}

// The title's first frame is its first interactive one: its menu music and click are ready before it.
void BM_StartToFirstTitleFrame(benchmark::State& pState)
{
    startup(pState, {"--frames", "1"});
}
BENCHMARK(BM_StartToFirstTitleFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_StartToFirstGameFrame(benchmark::State& pState)
{
    startup(pState, {"--fixed-dt", "0.0166", "--new-game", "BUILDER", "--first-game-frame"});
}
BENCHMARK(BM_StartToFirstGameFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point pStart)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - pStart).count();
}

// Frames of a game in play at time scale 100, one run with a save in its middle frame and one without, side by
// side: the longest frame of each, and the save's own part of its frame (the encoding; the write is the worker's).
void BM_SaveAtTimeScale100(benchmark::State& pState)
{
    constexpr int FRAMES = 60;
    constexpr float STEP = 1.f / 60;
    PlayerFolder folder;
    engine::UserDir::configure(folder.path, {});
    driver::GameDriver play(3);
    play.generatedGame(Constants::SCENARIO_NAME::BUILDER, 20);
    engine::Time::setTimeScale(100);
    std::vector<double> without;
    std::vector<double> with;
    std::vector<double> saves;
    for (auto _ : pState) {
        for (const bool save : {false, true}) {
            double longest = 0;
            for (int frame = 0; frame < FRAMES; ++frame) {
                const auto start = Clock::now();
                engine::Engine::frame(STEP);
                if (save && frame == FRAMES / 2) {
                    const auto saveStart = Clock::now();
                    play.controller().Save();
                    saves.push_back(millisecondsSince(saveStart));
                }
                longest = std::max(longest, millisecondsSince(start));
            }
            (save ? with : without).push_back(longest);
            // Whatever the worker still writes ends before the next run, outside both.
            pState.PauseTiming();
            engine::SaveWorker::shared().waitIdle();
            pState.ResumeTiming();
        }
    }
    const auto median = [](std::vector<double> pValues) {
        std::sort(pValues.begin(), pValues.end());
        return pValues.empty() ? 0 : pValues[pValues.size() / 2];
    };
    pState.counters["longest_frame_ms_without_save"] = median(without);
    pState.counters["longest_frame_ms_with_save"] = median(with);
    pState.counters["ratio"] = median(without) > 0 ? median(with) / median(without) : 0;
    pState.counters["save_main_thread_ms"] = median(saves);
    engine::Time::setTimeScale(1);
}
BENCHMARK(BM_SaveAtTimeScale100)->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace
