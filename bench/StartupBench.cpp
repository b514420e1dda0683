// The start as the player waits for it, whole processes of the game under the offscreen driver and dummy audio:
// from exec to the first title frame (its menu music playing) and to the first frame of a new game; and a save at
// time scale 100 as a player feels it, the longest frame around it beside the longest frame without one.

#include "../tests/support/GameDriver.h"

#include "data/Constants.h"
#include "game/GameManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/io/SaveFile.h"
#include "platform/io/SaveWorker.h"
#include "platform/io/UserDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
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

// Frames of a game in play at time scale 100, side by side: a run without a save, one with the game's save in its
// middle frame (encoded there, written by the save worker), and one with the same save written whole inside the
// frame as it was before the worker: the longest frame of each, and the save's own part of its frame.
void BM_SaveAtTimeScale100(benchmark::State& pState)
{
    constexpr int FRAMES = 60;
    constexpr float STEP = 1.f / 60;
    enum class Run { WITHOUT, OFF_THE_FRAME, ON_THE_FRAME };
    PlayerFolder folder;
    engine::UserDir::configure(folder.path, {});
    driver::GameDriver play(3);
    play.generatedGame(Constants::SCENARIO_NAME::BUILDER, 20);
    engine::Time::setTimeScale(100);
    std::map<Run, std::vector<double>> longest;
    std::map<Run, std::vector<double>> saves;
    for (auto _ : pState) {
        for (const Run run : {Run::WITHOUT, Run::OFF_THE_FRAME, Run::ON_THE_FRAME}) {
            double frameLongest = 0;
            for (int frame = 0; frame < FRAMES; ++frame) {
                const auto start = Clock::now();
                engine::Engine::frame(STEP);
                if (run != Run::WITHOUT && frame == FRAMES / 2) {
                    const auto saveStart = Clock::now();
                    if (run == Run::OFF_THE_FRAME) {
                        play.controller().Save();
                    } else {
                        engine::SaveFile file(Constants::SAVE_FILENAME);
                        benchmark::DoNotOptimize(GameManager::writeSave(file, play.game()));
                    }
                    saves[run].push_back(millisecondsSince(saveStart));
                }
                frameLongest = std::max(frameLongest, millisecondsSince(start));
            }
            longest[run].push_back(frameLongest);
            // Whatever the worker still writes ends before the next run, outside all three.
            pState.PauseTiming();
            engine::SaveWorker::shared().waitIdle();
            pState.ResumeTiming();
        }
    }
    const auto median = [](std::vector<double> pValues) {
        std::sort(pValues.begin(), pValues.end());
        return pValues.empty() ? 0 : pValues[pValues.size() / 2];
    };
    const double without = median(longest[Run::WITHOUT]);
    pState.counters["longest_ms_without_save"] = without;
    pState.counters["longest_ms_save_off_frame"] = median(longest[Run::OFF_THE_FRAME]);
    pState.counters["longest_ms_save_on_frame"] = median(longest[Run::ON_THE_FRAME]);
    pState.counters["ratio_off_frame"] = without > 0 ? median(longest[Run::OFF_THE_FRAME]) / without : 0;
    pState.counters["save_main_thread_ms"] = median(saves[Run::OFF_THE_FRAME]);
    pState.counters["save_on_frame_ms"] = median(saves[Run::ON_THE_FRAME]);
    engine::Time::setTimeScale(1);
}
BENCHMARK(BM_SaveAtTimeScale100)->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace
