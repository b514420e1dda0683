// What one frame of a planet-sized scene costs the CPU: 24 slots round a turning planet, 60 tinted sprites,
// about 200 particles and 40 physics bodies, updated and recorded as draw batches (drawing itself is left to the
// backend, which a headless run has none of).

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PictureSizes.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

// Builds one planet scene and times it in two ways: as whole engine frames, which update the
// objects and record them through the draw hook, and as the recording alone on a scene that no
// longer moves. The builder runs a second of frames before either loop, so both start from the
// same warmed-up state. The pictures and the render frame belong to the benchmark and are only
// borrowed by the hook, which must be removed before they go out of scope.
constexpr float STEP = 1.f / 60;
constexpr engine::Vec2 SCREEN{720, 1280};

class SquarePictures : public engine::PictureSizes {
public:
    // Every name gets the same size, so the scene needs no picture files and the names serve only
    // to tell sprites apart.
    engine::Vec2 pictureSize(std::string_view) override { return {128, 128}; }
};

class Spin : public engine::Component {
protected:
    void update() override
    {
        // Scaled by the frame's time: 12 degrees a second is 0.2 degrees per 1/60 s step, a full
        // turn in 30 s.
        transform().setLocalRotationZ(transform().localRotationZ() + 12 * engine::Time::deltaTime());
    }
};

// The position is local to the parent, or to the world when the parent is null. The returned
// renderer lets the caller add a tint or material and reach the new object's transform to hang
// other sprites on it.
engine::SpriteRenderer& sprite(const std::string& pName, engine::Transform* pParent, engine::Vec3 pAt, int pOrder)
{
    engine::GameObject& object = engine::GameObject::create(pName, pParent);
    object.transform().setLocalPosition(pAt);
    auto& renderer = object.addComponent<engine::SpriteRenderer>(engine::Sprite{.name = pName});
    renderer.setSortingLayer(engine::SortingLayer::Planet);
    renderer.setSortingOrder(pOrder);
    return renderer;
}

void buildPlanet(SquarePictures& pPictures, engine::RenderFrame& pFrame)
{
    engine::Engine::reset();
    engine::Physics::reset();
    engine::Physics::install();
    // A fixed seed makes the particles' random lifetimes, speeds and rotations repeat from run to
    // run, so that timings can be compared.
    engine::Random::seed(3);
    // The hook keeps references to both arguments, so they must outlive it. It is set before the
    // warm-up frames below, which therefore record the scene too.
    engine::Engine::setDrawHook([&pPictures, &pFrame] { pFrame.record(SCREEN, pPictures); });

    engine::GameObject& eye = engine::GameObject::create("Main Camera");
    eye.transform().setPosition({0, 0, -10});
    eye.addComponent<engine::Camera>().setOrthographicSize(6.4f);

    engine::GameObject& planet = engine::GameObject::create("PlanetView");
    planet.addComponent<Spin>();
    // Passing false keeps the sprite's local placement when it is attached, so it sits at the
    // planet's centre and turns with it.
    sprite("planet", nullptr, {}, 0).transform().setParent(&planet.transform(), false);

    // 24 slots on the ring, each with a structure and a worker: 24 + 36 = 60 tinted sprites besides the planet.
    for (int slot = 0; slot < 24; ++slot) {
        const float angle = 360.f * static_cast<float>(slot) / 24;
        const engine::Vec2 at = engine::rotate({0, 2.11f}, angle);
        auto& ground = sprite("slot", &planet.transform(), {at.x, at.y, 0}, 1);
        ground.transform().setLocalRotationZ(angle);
        ground.setColor({0.8f, 1, 0.8f, 1});
        sprite("structure_" + std::to_string(slot % 6), &ground.transform(), {0, 0.3f, 0}, 1)
            .setColor({1, 0.9f, 0.7f, 1});
        if (slot % 2 == 0) {
            auto& civ = sprite("civ", &ground.transform(), {0.2f, 0.5f, 0}, 2);
            // Workers stand on the even slots, twelve in all. Slots 0, 4, 8 and so on take the red
            // material and the other six the normal one, so the recorded batches have to cope with
            // a mix of materials.
            civ.setMaterial(slot % 4 == 0 ? engine::Material::solidRed() : engine::Material::normal());
        }
    }
    // Four effects of about fifty particles each.
    for (int effect = 0; effect < 4; ++effect) {
        engine::ParticleSystem::Settings smoke;
        // Fifty particles a second living one second on average settle at about fifty alive per
        // effect, or two hundred for the four.
        smoke.rateOverTime = 50;
        smoke.startLifetime = {0.8f, 1.2f};
        smoke.startSpeed = {0.2f, 0.6f};
        smoke.startRotation = {0, 360};
        smoke.endTint = engine::Color::white().withAlpha(0);
        smoke.sprite = {.name = "smoke"};
        // Particles stay where they were emitted while their emitter is carried round by the
        // planet, so the smoke trails behind instead of turning with it.
        smoke.space = engine::ParticleSystem::SimulationSpace::World;
        engine::GameObject& emitter = engine::GameObject::create("Smoke", &planet.transform());
        const engine::Vec2 at = engine::rotate({0, 2.6f}, 90.f * static_cast<float>(effect));
        emitter.transform().setLocalPosition({at.x, at.y, 0});
        emitter.addComponent<engine::ParticleSystem>(smoke);
    }
    // 40 bodies: resource blocks and crates drifting round the planet.
    for (int block = 0; block < 40; ++block) {
        engine::GameObject& object = engine::GameObject::create("ResourceBloc");
        // Steps of 9 degrees take the forty bodies once round the planet while the radius grows
        // from 3.5 to 5.45, a loose spiral. They have no parent, so the planet's turning does not
        // carry them.
        const engine::Vec2 at =
            engine::rotate({0, 3.5f + 0.05f * static_cast<float>(block)}, 9.f * static_cast<float>(block));
        object.transform().setPosition({at.x, at.y, 0});
        auto& body = object.addComponent<engine::Rigidbody2D>();
        // The direction from the centre turned by 90 degrees gives a velocity along the circle, at
        // a speed of 0.5 for each body whatever its radius.
        body.setVelocity(engine::rotate(at.normalized(), 90) * 0.5f);
        object.addComponent<engine::BoxCollider2D>().setSize({0.3f, 0.3f});
        object.addComponent<engine::SpriteRenderer>(engine::Sprite{.name = "block"});
    }
    auto& range = engine::GameObject::create("Range").addComponent<engine::LineRenderer>();
    range.makeCircle({}, 5, 64);
    // A second of frames: every start done and the effects at their full count.
    for (int i = 0; i < 60; ++i) {
        engine::Engine::frame(STEP);
    }
}

void BM_PlanetSceneFrame(benchmark::State& pState)
{
    SquarePictures pictures;
    engine::RenderFrame frame;
    buildPlanet(pictures, frame);
    for (auto _ : pState) {
        engine::Engine::frame(STEP);
    }
    // The counters are read while the scene still exists. Quads and batches describe the last
    // frame recorded, and the particle total is summed over the four effects.
    std::size_t particles = 0;
    for (const auto* system : engine::findObjectsOfType<engine::ParticleSystem>()) {
        particles += system->particleCount();
    }
    pState.counters["quads"] = static_cast<double>(frame.screen().quadCount());
    pState.counters["batches"] = static_cast<double>(frame.screen().batches().size());
    pState.counters["particles"] = static_cast<double>(particles);
    pState.counters["bodies"] = static_cast<double>(engine::Physics::bodyCount());
    // The hook goes first, because it refers to the local pictures and frame, which are destroyed
    // when this function returns.
    engine::Engine::setDrawHook({});
    engine::Engine::reset();
    engine::Physics::reset();
}
BENCHMARK(BM_PlanetSceneFrame)->Unit(benchmark::kMicrosecond);

// The recording alone, for the same scene standing still.
void BM_PlanetSceneRecord(benchmark::State& pState)
{
    SquarePictures pictures;
    engine::RenderFrame frame;
    buildPlanet(pictures, frame);
    for (auto _ : pState) {
        // Called directly, with no engine frame in the loop, so nothing moves or ages and each
        // pass records the same scene.
        frame.record(SCREEN, pictures);
        benchmark::DoNotOptimize(frame.screen().quadCount());
    }
    engine::Engine::setDrawHook({});
    engine::Engine::reset();
    engine::Physics::reset();
}
BENCHMARK(BM_PlanetSceneRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
