// What the views' habit of stopping an object's tweens before each display costs: a scene of N objects, a tenth of
// them tweening, and N / 40 of those stopping their tweens and starting new ones every frame.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr float FRAME = 1.f / 60;

void startTween(engine::GameObject& pObject)
{
    engine::Tweens::punchScale(pObject, {0.2f, 0.2f, 0}, 0.5f).setLoops(-1);
}

void BM_StopTweensEachFrame(benchmark::State& pState)
{
    const int objects = static_cast<int>(pState.range(0));
    const int tweening = objects / 10;
    const int stopping = objects / 40;
    engine::Engine::reset();
    engine::Tweens::reset();
    engine::Tweens::install();
    std::vector<engine::GameObject*> scene;
    scene.reserve(static_cast<std::size_t>(objects));
    for (int i = 0; i < objects; ++i) {
        scene.push_back(&engine::GameObject::create("View"));
    }
    // Every tenth object tweens, so the ones that stop are spread over the scene.
    for (int i = 0; i < tweening; ++i) {
        startTween(*scene[static_cast<std::size_t>(i * 10)]);
    }
    int next = 0;
    for (auto _ : pState) {
        for (int i = 0; i < stopping; ++i) {
            engine::GameObject& view = *scene[static_cast<std::size_t>(next * 10)];
            next = (next + 1) % tweening;
            benchmark::DoNotOptimize(engine::Tweens::killAll(view));
            startTween(view);
        }
        engine::Engine::frame(FRAME);
    }
    pState.counters["tweens"] = static_cast<double>(engine::Tweens::runningCount());
    engine::Tweens::reset();
    engine::Engine::reset();
}
BENCHMARK(BM_StopTweensEachFrame)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
