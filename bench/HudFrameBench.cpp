// What the resource bar adds to a frame at the top speed, x100, on the mid-game world of six worked planets: the
// clock's ticks of the frame, whose productions rewrite the bar's cells and food line, then the HUD laid out and
// painted. The same frame without the bar gives the simulation's own share.

#include "../tests/support/GameDriver.h"

#include "hud/ResourceView.h"
#include "model/DelegatesAndEvents.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiPainter.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr float FRAME = 1.f / 60;
constexpr float TOP_SPEED = 100;
constexpr int PLANETS = 6;

struct World {
    std::unique_ptr<driver::GameDriver> play;
    engine::Canvas* canvas = nullptr;
    int rewrites = 0;
    Subscription counting;
};

std::unique_ptr<World> world(bool pWithBar)
{
    auto made = std::make_unique<World>();
    made->play = std::make_unique<driver::GameDriver>(3);
    made->play->midGame(PLANETS);
    engine::Screen::setSize({720, 1280});
    if (pWithBar) {
        made->canvas = &engine::UiFactory::canvas("HUD");
        made->canvas->setScaleFactor(1280 * 0.65f / 947);
        ResourceView::build(made->canvas->transform());
    }
    made->counting =
        DelegatesAndEvents::onResourceUpdated.subscribe([raw = made.get()](Resource&) { ++raw->rewrites; });
    // The bar's first showing and layout happen outside the timed frames.
    engine::Engine::frame(FRAME);
    engine::Time::setTimeScale(TOP_SPEED);
    return made;
}

void run(benchmark::State& pState, bool pWithBar)
{
    auto made = world(pWithBar);
    engine::UiDrawList list;
    std::int64_t frames = 0;
    made->rewrites = 0;
    for (auto _ : pState) {
        engine::Engine::frame(FRAME);
        if (pWithBar) {
            list.clear();
            engine::UiPainter::paint(list, {720, 1280});
            benchmark::DoNotOptimize(list.commands().data());
        }
        ++frames;
    }
    pState.counters["resource events/frame"] = static_cast<double>(made->rewrites) / static_cast<double>(frames);
    pState.counters["ticks/frame"] = static_cast<double>(made->play->game().time) / static_cast<double>(frames + 1);
    made.reset();
}

void BM_MidGameFrameX100(benchmark::State& pState)
{
    run(pState, false);
}
BENCHMARK(BM_MidGameFrameX100)->Unit(benchmark::kMicrosecond);

void BM_MidGameFrameX100WithResourceBar(benchmark::State& pState)
{
    run(pState, true);
}
BENCHMARK(BM_MidGameFrameX100WithResourceBar)->Unit(benchmark::kMicrosecond);

}  // namespace
