// What a planet's worth of motion costs per frame: blocks and crates under the turning planet, slot sensors to
// pick from, and the tweens of the views around them.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Builds a planet with a ring of slot colliders, throws blocks up around it and keeps endless
// tweens running, then times frames in which the planet turns and one point is picked. The engine,
// physics and tweens are global: they are reset first, then physics and tweens are installed, and
// all three are reset again after the loop so that nothing leaks into the next benchmark.
constexpr int SLOTS = 24;
constexpr float FRAME = 1.f / 60;

engine::GameObject& buildPlanet(int pBodies, int pTweens)
{
    engine::Engine::reset();
    engine::Physics::reset();
    engine::Tweens::reset();
    engine::Physics::install();
    engine::Tweens::install();
    engine::GameObject& planet = engine::GameObject::create("PlanetView");
    auto& surface = planet.addComponent<engine::BoxCollider2D>();
    surface.setSize({6, 6});
    for (int i = 0; i < SLOTS; ++i) {
        engine::GameObject& slot = engine::GameObject::create("Slot", &planet.transform());
        slot.transform().setLocalPosition(
            {3.5f * std::cos(i * 2 * engine::PI / SLOTS), 3.5f * std::sin(i * 2 * engine::PI / SLOTS), 0});
        auto& sensor = slot.addComponent<engine::BoxCollider2D>();
        sensor.setSensor(true);
        sensor.setPriority(1);
    }
    for (int i = 0; i < pBodies; ++i) {
        engine::GameObject& block = engine::GameObject::create("ResourceBloc", &planet.transform());
        // Rows of forty blocks, 0.2 apart, from x = -4 to 3.8. The integer division picks the row:
        // block 39 is at (3.8, 4) and block 40 starts the next row at (-4, 4.3).
        block.transform().setLocalPosition({-4 + 0.2f * static_cast<float>(i % 40), 4.f + 0.3f * (i / 40), 0});
        block.addComponent<engine::BoxCollider2D>().setSize({0.15f, 0.15f});
        auto& body = block.addComponent<engine::Rigidbody2D>();
        body.applyRelativeForce({static_cast<float>(i % 7 - 3), 150});
        body.applyTorque(static_cast<float>(i % 5 - 2));
    }
    for (int i = 0; i < pTweens; ++i) {
        engine::GameObject& view = engine::GameObject::create("StructureView");
        // Endless loops keep the number of live tweens constant however many frames the benchmark
        // runs; tweens that ended would make later frames cheaper.
        engine::Tweens::punchScale(view, {0, 0.2f, 0}, 0.5f).setLoops(-1);
        engine::Tweens::rotateBy(view, {0, 0, -360}, 2)
            .setEase(engine::Ease::Linear)
            .setLoops(-1, engine::LoopType::Incremental);
    }
    return planet;
}

void BM_PlanetFrame(benchmark::State& pState)
{
    // The second argument counts tweens, but each view carries two, a punch and a rotation, so it
    // is halved: 200 tweens become 100 views.
    engine::GameObject& planet = buildPlanet(static_cast<int>(pState.range(0)), static_cast<int>(pState.range(1)) / 2);
    for (auto _ : pState) {
        // Half a degree per frame, whatever the frame's length, so the slots and blocks parented
        // to the planet move before every step. With slots 15 degrees apart, another one comes
        // round to the picked point every 30 frames.
        planet.transform().setLocalRotationZ(planet.transform().localRotationZ() + 0.5f);
        engine::Engine::frame(FRAME);
        benchmark::DoNotOptimize(engine::Physics::objectAt({0.1f, 3.5f}));
    }
    engine::Engine::reset();
    engine::Physics::reset();
    engine::Tweens::reset();
}
BENCHMARK(BM_PlanetFrame)->Args({40, 200});

}  // namespace
