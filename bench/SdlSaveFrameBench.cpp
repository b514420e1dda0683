// A save at time scale 100 as the player feels it: frames of a new game drawn by the software renderer, side by
// side, a run without a save, one with the game's save in its middle frame (encoded there, written by the save
// worker), and one with the same save written whole inside the frame as before the worker. Counters: the longest
// frame of each run, and the save's own part of its frame.
#include "app/NewGameStart.h"
#include "data/Constants.h"
#include "data/ListExtension.h"
#include "game/GameManager.h"
#include "model/GameInfo.h"
#include "model/PlayerInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/io/SaveFile.h"
#include "platform/io/SaveWorker.h"
#include "platform/physics/Physics.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr float STEP = 1.f / 60;
constexpr int FRAMES = 60;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point pStart)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - pStart).count();
}

double median(std::vector<double> pValues)
{
    std::sort(pValues.begin(), pValues.end());
    return pValues.empty() ? 0 : pValues[pValues.size() / 2];
}

void BM_SaveAtTimeScale100(benchmark::State& pState)
{
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // On the machine's own disk, so that the sync costs what it costs there.
    const std::filesystem::path user =
        std::filesystem::current_path() / ("orbolith-save-frame-bench-" + std::to_string(::getpid()));
    engine::Random::seed(3);
    ListExtension::seed(3);
    PlayerInfo::Instance() = PlayerInfo();
    engine::Tweens::install();
    engine::Physics::install();
    if (!engine::SdlBackend::start({.fixedFrame = true, .userDir = user})) {
        pState.SkipWithError("no SDL backend");
        return;
    }
    app::NewGameStart::registerScenes();
    app::NewGameStart::loadTitle();
    engine::Engine::frame(0);
    const auto frame = [] {
        engine::Engine::frame(STEP);
        return STEP;
    };
    if (!app::NewGameStart::run(Constants::SCENARIO_NAME::BUILDER, frame)) {
        pState.SkipWithError("the new game did not land");
        return;
    }
    engine::Time::setTimeScale(100);
    // A few days in, so that the game can be saved.
    for (int more = 0; more < 2000 && !(GameManager::Instance->canSave() && GameInfo::Instance()->nbDaysElapsed >= 3);
         ++more) {
        frame();
    }
    enum class Run { WITHOUT, OFF_THE_FRAME, ON_THE_FRAME };
    std::map<Run, std::vector<double>> longest;
    std::map<Run, std::vector<double>> saves;
    for (auto _ : pState) {
        for (const Run run : {Run::WITHOUT, Run::OFF_THE_FRAME, Run::ON_THE_FRAME}) {
            double frameLongest = 0;
            for (int count = 0; count < FRAMES; ++count) {
                const auto start = Clock::now();
                frame();
                if (run != Run::WITHOUT && count == FRAMES / 2) {
                    const auto saveStart = Clock::now();
                    if (run == Run::OFF_THE_FRAME) {
                        GameManager::Instance->Save();
                    } else {
                        engine::SaveFile file(Constants::SAVE_FILENAME);
                        benchmark::DoNotOptimize(GameManager::writeSave(file, *GameInfo::Instance()));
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
    const double without = median(longest[Run::WITHOUT]);
    pState.counters["longest_ms_without_save"] = without;
    pState.counters["longest_ms_save_off_frame"] = median(longest[Run::OFF_THE_FRAME]);
    pState.counters["longest_ms_save_on_frame"] = median(longest[Run::ON_THE_FRAME]);
    pState.counters["ratio_off_frame"] = without > 0 ? median(longest[Run::OFF_THE_FRAME]) / without : 0;
    pState.counters["save_main_thread_ms"] = median(saves[Run::OFF_THE_FRAME]);
    pState.counters["save_on_frame_ms"] = median(saves[Run::ON_THE_FRAME]);
    engine::Time::setTimeScale(1);
    GameInfo::setInstance(nullptr);
    engine::Engine::reset();
    engine::SdlBackend::stop();
    std::filesystem::remove_all(user);
}
BENCHMARK(BM_SaveAtTimeScale100)->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace
