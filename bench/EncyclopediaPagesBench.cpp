// What opening the encyclopedia's pages costs: every category page opened in turn, twice, on the headless game
// scene, each opening followed by the frame that lays the page out. The second round reuses the pooled entries.
// The slowest single opening (with its frame) is reported too: each page must open within a 60 Hz frame, 16 ms.

#include "support/SceneDriver.h"

#include "game/GameManager.h"
#include "platform/core/Engine.h"
#include "screens/EncyclopediaUI.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

constexpr float FRAME = 1.f / 60;

void BM_EveryEncyclopediaPageOpenedTwice(benchmark::State& pState)
{
    driver::SceneDriver::resetViews();
    driver::SceneDriver run(3);
    run.newGame(Constants::SCENARIO_NAME::BUILDER);
    if (!EncyclopediaUI::instance || !GameManager::Instance) {
        pState.SkipWithError("the game scene has no encyclopedia");
        return;
    }
    double slowest = 0;
    for (auto _ : pState) {
        for (int round = 0; round < 2; ++round) {
            for (int c = 1; c < Constants::ENCYCLOPEDIA_CATEGORY_MEMBER_COUNT; ++c) {
                const auto category = static_cast<Constants::ENCYCLOPEDIA_CATEGORY>(c);
                const auto start = std::chrono::steady_clock::now();
                GameManager::Instance->displayEncyclopedia("ENCYCLOPEDIA-" + std::string(Constants::toName(category)));
                engine::Engine::frame(FRAME);
                const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
                slowest = std::max(slowest, took.count());
            }
        }
    }
    pState.counters["entries"] = static_cast<double>(EncyclopediaUI::instance->listOfEncyclopediaElement.size());
    pState.counters["slowest_page_ms"] = slowest;
}
BENCHMARK(BM_EveryEncyclopediaPageOpenedTwice)->Unit(benchmark::kMillisecond);

}  // namespace
