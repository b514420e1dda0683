/*
 * Drives particle systems through whole engine frames and checks how many particles live, where
 * they are and how they are drawn. A test fills a Settings, hands it to makeSystem, which puts the
 * system on a new scene object, and then lets time pass with frames or Engine::frame. The counts
 * rest on one rule: a particle has age zero at the end of the frame that emits it and is gone once
 * its age reaches its lifetime. The drawing tests also put a camera in the scene, record a
 * RenderFrame and read its batches.
 */
#include "platform/render/ParticleSystem.h"

#include "RenderTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderFrame.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vec2;
using engine::Vec3;

using rendertest::expectNear;

namespace {

// A step that adds up exactly in binary, so ages reach lifetimes on the frame they should.
constexpr float STEP = 0.125f;

class ParticleSystemTest : public rendertest::FreshEngineTest {
protected:
    // The position is set before the component is added, so the system is already in place when it
    // starts. The reference is to a component of the scene object, so it must not be used after
    // that object is destroyed or the engine is reset.
    ParticleSystem& makeSystem(const ParticleSystem::Settings& pSettings, Vec3 pPosition = {})
    {
        GameObject& object = GameObject::create("Effect");
        object.transform().setPosition(pPosition);
        return object.addComponent<ParticleSystem>(pSettings);
    }
    static void frames(int pCount)
    {
        for (int i = 0; i < pCount; ++i) {
            engine::Engine::frame(STEP);
        }
    }
    // Nothing moves, nothing is emitted by rate, and 10 s outlasts the tests that keep this
    // lifetime, so a count changes only through what a test adds, such as a burst.
    static ParticleSystem::Settings still()
    {
        ParticleSystem::Settings settings;
        settings.startSpeed = {0, 0};
        settings.rateOverTime = 0;
        settings.startLifetime = {10, 10};
        return settings;
    }
};

}  // namespace

TEST_F(ParticleSystemTest, SpawnsAtItsRateAndEachEndsAtItsLifetime)
{
    ParticleSystem::Settings settings;
    settings.rateOverTime = 8;
    settings.startLifetime = {1, 1};
    ParticleSystem& system = makeSystem(settings);
    EXPECT_TRUE(system.isPlaying());
    EXPECT_EQ(system.particleCount(), 0u);
    // Eight a second at 0.125 s a frame is one new particle a frame. From frame 9 on, one reaches
    // its 1 s lifetime as another arrives, so the count stays at 8.
    const std::size_t expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 8, 8};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        frames(1);
        EXPECT_EQ(system.particleCount(), expected[i]) << "frame " << i + 1;
    }
    for (const auto& particle : system.particles()) {
        EXPECT_LT(particle.age, particle.lifetime);
    }

    // Stopped, nothing new comes; the last one out goes one lifetime later.
    system.stop();
    // Stopping ends emission but leaves the living particles. The one born in frame 10 is 7 x
    // 0.125 = 0.875 s old after seven more frames and goes on the eighth, and only then is the
    // system no longer alive.
    EXPECT_FALSE(system.isPlaying());
    frames(7);
    EXPECT_EQ(system.particleCount(), 1u);
    EXPECT_TRUE(system.isAlive());
    frames(1);
    EXPECT_EQ(system.particleCount(), 0u);
    EXPECT_FALSE(system.isAlive());
}

TEST_F(ParticleSystemTest, BurstsOnTheirTimeInEachCycle)
{
    struct Case {
        const char* name;
        bool loop;
        std::vector<std::size_t> counts;  // after each frame of 0.25 s
        bool playingAfter;
    };
    // A frame covers its start but not its end: at exactly 0.5 s the second burst is still to
    // come, so the count is 5 and becomes 8 by 0.75 s. The looping case gets 5 more after 1 s and
    // 3 more after 1.5 s.
    const Case cases[] = {
        {"looping", true, {5, 5, 8, 8, 13, 13, 16}, true},
        {"once", false, {5, 5, 8, 8, 8, 8, 8}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture resets the engine once per test, so each case clears the scene left by the
        // one before.
        engine::Engine::reset();
        ParticleSystem::Settings settings = still();
        settings.duration = 1;
        settings.loop = c.loop;
        settings.bursts = {{0, 5}, {0.5f, 3}};
        ParticleSystem& system = makeSystem(settings);
        for (std::size_t i = 0; i < c.counts.size(); ++i) {
            frames(2);
            EXPECT_EQ(system.particleCount(), c.counts[i]) << "after " << (i + 1) * 0.25f << " s";
        }
        EXPECT_EQ(system.isPlaying(), c.playingAfter);
    }
}

TEST_F(ParticleSystemTest, CatchesUpSeveralCyclesInOneLongFrame)
{
    ParticleSystem::Settings settings = still();
    settings.duration = 0.25f;
    settings.bursts = {{0, 2}};
    ParticleSystem& system = makeSystem(settings);
    engine::Engine::frame(1.0f);
    // Four whole cycles fit the frame; the fifth begins exactly at its end and waits for the next.
    EXPECT_EQ(system.particleCount(), 8u);
    // This step runs from 1.0 to 1.125 s and so takes in the start of the fifth cycle, which adds
    // its two.
    engine::Engine::frame(STEP);
    EXPECT_EQ(system.particleCount(), 10u);
}

TEST_F(ParticleSystemTest, ReusesAFixedPool)
{
    ParticleSystem::Settings settings = still();
    settings.maxParticles = 4;
    settings.startLifetime = {0.25f, 0.25f};
    settings.playOnEnable = false;
    ParticleSystem& system = makeSystem(settings);
    EXPECT_FALSE(system.isPlaying());
    // A direct emit works while the system is not playing, and what exceeds maxParticles is
    // dropped: 10 asked for, 4 made.
    system.emit(10);
    EXPECT_EQ(system.particleCount(), 4u);
    // The address is compared after five rounds of dying and emitting; a buffer that had been
    // allocated anew would most likely have moved.
    const auto* storage = system.particles().data();
    for (int round = 0; round < 5; ++round) {
        // Two frames make up the whole 0.25 s lifetime, so each round begins with an empty pool.
        frames(2);
        EXPECT_EQ(system.particleCount(), 0u);
        system.emit(3);
    }
    EXPECT_EQ(system.particles().data(), storage);
}

TEST_F(ParticleSystemTest, EmissionOffKeepsTheCycleRunning)
{
    ParticleSystem::Settings settings = still();
    settings.rateOverTime = 8;
    ParticleSystem& system = makeSystem(settings);
    frames(2);
    EXPECT_EQ(system.particleCount(), 2u);
    system.setEmissionEnabled(false);
    frames(4);
    EXPECT_EQ(system.particleCount(), 2u);
    EXPECT_TRUE(system.isPlaying());
    // Two frames with emission and four without: the cycle's clock counts all six, 0.75 s.
    EXPECT_FLOAT_EQ(system.cycleTime(), 6 * STEP);
    system.setEmissionEnabled(true);
    frames(1);
    // One more, not five: the particles that the four silent frames would have brought are not
    // made up for.
    EXPECT_EQ(system.particleCount(), 3u);
}

TEST_F(ParticleSystemTest, StartsAtTheOffsetWithItsLifetimeAndRotation)
{
    ParticleSystem::Settings settings = still();
    settings.localOffset = {1, 0, 0};
    settings.bursts = {{0, 1}};
    settings.space = ParticleSystem::SimulationSpace::World;
    ParticleSystem& system = makeSystem(settings, {5, 0, 0});
    system.transform().setRotationZ(90);
    // As the game sets them on a pooled effect before it plays.
    system.setStartLifetime(2);
    system.setStartRotation(30);
    frames(1);
    ASSERT_EQ(system.particleCount(), 1u);
    const auto& particle = system.particles()[0];
    // The emitter's quarter turn takes the offset (1, 0) to (0, 1), and its position (5, 0) makes
    // that (5, 1). The particle's own rotation stays 30, without the emitter's 90 added.
    EXPECT_NEAR(particle.position.x, 5, 1e-5f);
    EXPECT_NEAR(particle.position.y, 1, 1e-5f);
    EXPECT_FLOAT_EQ(particle.lifetime, 2);
    EXPECT_FLOAT_EQ(particle.rotation, 30);
    // A lifetime of 2 s is 16 frames after the one of birth: alive after 15, gone after the next.
    frames(15);
    EXPECT_EQ(system.particleCount(), 1u);
    frames(1);
    EXPECT_EQ(system.particleCount(), 0u);
}

TEST_F(ParticleSystemTest, LocalParticlesRideWithTheEmitterWorldOnesStayBehind)
{
    engine::Camera& camera = GameObject::create("Camera").addComponent<engine::Camera>();
    camera.setOrthographicSize(6.4f);
    rendertest::FakePictures pictures;
    for (const auto space : {ParticleSystem::SimulationSpace::Local, ParticleSystem::SimulationSpace::World}) {
        const bool local = space == ParticleSystem::SimulationSpace::Local;
        SCOPED_TRACE(local ? "local" : "world");
        ParticleSystem::Settings settings = still();
        settings.bursts = {{0, 1}};
        settings.space = space;
        settings.startSize = {0.5f, 0.5f};
        ParticleSystem& system = makeSystem(settings);
        frames(1);
        // The move comes after the particle is born, which is what tells the two spaces apart.
        system.transform().setPosition({2, 1, 0});

        engine::RenderFrame frame;
        frame.record({720, 1280}, pictures);
        const auto batches = frame.screen().batches();
        ASSERT_EQ(batches.size(), 1u);
        ASSERT_EQ(batches[0].vertices.size(), 4u);
        Vec2 centre;
        for (const auto& vertex : batches[0].vertices) {
            centre += vertex.position / 4;
        }
        // The view is 12.8 units high on 1280 pixels, so (2, 1) lies 200 pixels right of the
        // centre (360, 640) and 100 above it, with y growing downwards.
        expectNear(centre, local ? Vec2{560, 540} : Vec2{360, 640});
        // Half a unit at 100 pixels a unit; no sprite draws a plain square.
        expectNear(batches[0].vertices[2].position - batches[0].vertices[0].position, {50, 50});
        EXPECT_TRUE(batches[0].texture.asset.empty());
        engine::destroy(system.gameObject());
        // The next pass expects a single batch, so this effect has to be gone before another is
        // made.
        frames(1);
    }
}

TEST_F(ParticleSystemTest, FadesAndGrowsOverItsLife)
{
    engine::Camera& camera = GameObject::create("Camera").addComponent<engine::Camera>();
    camera.setOrthographicSize(6.4f);
    ParticleSystem::Settings settings = still();
    settings.bursts = {{0, 1}};
    settings.startLifetime = {1, 1};
    settings.startColor = {1, 0.5f, 0, 1};
    settings.endTint = {1, 1, 1, 0};
    settings.endSize = 3;
    settings.startSize = {1, 1};
    settings.sprite = {.name = "spark"};
    makeSystem(settings);
    // The first frame gives birth at age zero and the other four add 0.5 s.
    frames(5);  // half its life
    rendertest::FakePictures pictures;
    engine::RenderFrame frame;
    frame.record({720, 1280}, pictures);
    const auto batches = frame.screen().batches();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].texture.asset, "sprites/spark.svg");
    // Halfway, the tint's alpha has gone from 1 to 0.5 and multiplies the start colour. The size
    // factor has gone from 1 to 3 by half, so one unit is drawn as 200 pixels.
    expectNear(batches[0].vertices[0].color, {1, 0.5f, 0, 0.5f});
    expectNear(batches[0].vertices[2].position - batches[0].vertices[0].position, {200, 200});
}

TEST_F(ParticleSystemTest, ASeedGivesTheSameEffectEveryRun)
{
    ParticleSystem::Settings settings;
    settings.rateOverTime = 40;
    settings.startSpeed = {0.5f, 3};
    settings.startRotation = {0, 360};
    settings.startLifetime = {0.5f, 1.5f};
    settings.shapeRadius = 0.4f;
    const auto run = [&](std::uint32_t pSeed) {
        engine::Engine::reset();
        // Seeding comes before the system exists, so each run draws its random values from the
        // same point of the sequence.
        engine::Random::seed(pSeed);
        ParticleSystem& system = makeSystem(settings);
        frames(12);
        std::vector<float> trace;
        for (const auto& particle : system.particles()) {
            trace.insert(trace.end(), {particle.position.x, particle.position.y, particle.rotation, particle.age});
        }
        return trace;
    };
    const auto first = run(7);
    // Guards against comparing empty traces. Five are born a frame, and the last three frames' 15
    // are all younger than the shortest life, which alone gives 60 floats.
    EXPECT_GT(first.size(), 40u);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(ParticleSystemTest, APooledEffectStartsAfreshWhenTakenOutAgain)
{
    ParticleSystem::Settings settings = still();
    settings.bursts = {{0, 3}};
    settings.loop = false;
    settings.duration = 0.5f;
    ParticleSystem& system = makeSystem(settings);
    // One second is past the 0.5 s cycle, so playing has ended, while the particles with their 10
    // s lifetime are still there.
    frames(8);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_EQ(system.particleCount(), 3u);
    system.gameObject().setActive(false);
    frames(1);
    system.gameObject().setActive(true);
    // Activating the object restarts the system at once and drops the old particles; the burst
    // itself waits for the next frame.
    EXPECT_TRUE(system.isPlaying());
    EXPECT_EQ(system.particleCount(), 0u);
    frames(1);
    EXPECT_EQ(system.particleCount(), 3u);
}
