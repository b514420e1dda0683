// What one engine frame costs with a typical crowd of scene objects.

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/pool/ObjectPool.h"
#include "platform/pool/Templates.h"

#include <benchmark/benchmark.h>

namespace {

// Times three loads on the engine: a frame of objects that each turn a little, a frame of timers
// that fire many times over, and rounds of spawning from the pool. The engine, the pool and the
// templates are global, so each benchmark resets the engine before it builds its objects and
// clears up once its loop is done. Building stays off the clock, and the item counts turn the
// measured time into a rate per object, call or spawn.
class Spinner : public engine::Component {
protected:
    void update() override
    {
        transform().setLocalRotationZ(transform().localRotationZ() + 90.f * engine::Time::deltaTime());
    }
};

void populate(int pCount)
{
    engine::Engine::reset();
    for (int i = 0; i < pCount; ++i) {
        engine::GameObject::create("spinner").addComponent<Spinner>();
    }
    engine::Engine::frame(0.02f);  // every start done
}

void BM_FrameOfObjects(benchmark::State& pState)
{
    populate(static_cast<int>(pState.range(0)));
    for (auto _ : pState) {
        engine::Engine::frame(0.02f);
    }
    pState.SetItemsProcessed(pState.iterations() * pState.range(0));
    engine::Engine::reset();
}
BENCHMARK(BM_FrameOfObjects)->Arg(1000);

// At time scale 100 each repeating call catches up many periods per frame.
void BM_FrameOfRepeatingCalls(benchmark::State& pState)
{
    class Ticker : public engine::Component {
    public:
        int ticks = 0;

    protected:
        void awake() override
        {
            invokeRepeating("tick", 0.1f, 0.1f, [this] { ++ticks; });
        }
    };
    engine::Engine::reset();
    for (int i = 0; i < pState.range(0); ++i) {
        engine::GameObject::create("ticker").addComponent<Ticker>();
    }
    engine::Time::setTimeScale(100);
    for (auto _ : pState) {
        engine::Engine::frame(0.016f);
    }
    // A frame of 0.016 s at time scale 100 covers 1.6 s of game time, which holds 16 periods of
    // 0.1 s. The 16 must follow any change to the step, the scale or the period, or the reported
    // rate is wrong.
    pState.SetItemsProcessed(pState.iterations() * pState.range(0) * 16);
    engine::Engine::reset();
}
BENCHMARK(BM_FrameOfRepeatingCalls)->Arg(100);

}  // namespace

// Spawning a crowd from the pool: each spawn costs the same share however many came before.
void BM_SpawnACrowd(benchmark::State& pState)
{
    engine::Engine::reset();
    engine::Templates::add("Crowd", [](engine::GameObject&) {});
    for (auto _ : pState) {
        for (int i = 0; i < pState.range(0); ++i) {
            benchmark::DoNotOptimize(engine::ObjectPool::spawn("Crowd"));
        }
        // Each round starts from an empty engine and pool, and emptying them is not timed. The
        // template is added once before the loop, so it has to outlast both resets.
        pState.PauseTiming();
        engine::Engine::reset();
        engine::ObjectPool::reset();
        pState.ResumeTiming();
    }
    pState.SetItemsProcessed(pState.iterations() * pState.range(0));
    engine::Templates::reset();
}
BENCHMARK(BM_SpawnACrowd)->Arg(1000)->Arg(20000);
