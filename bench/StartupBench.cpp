// The start as the player waits for it, whole processes of the game under the offscreen driver and dummy audio:
// from exec to the first title frame (its menu music playing) and to the first frame of a new game.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// A player folder of its own for each run, beside the benchmark.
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

}  // namespace
