#pragma once
// An emitter of short-lived particles (smoke, sparks, explosions), simulated on the engine's clock: play, stop,
// loop, bursts, lifetimes and start rotations, with a fixed pool of particles reused as they die.

#include "platform/core/Math.h"
#include "platform/render/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class ParticleSystem : public Renderer {
public:
    // A value drawn anew for each particle, both ends included.
    struct Range {
        float min = 0;
        float max = 0;
    };
    // pCount particles at once, pTime seconds into each cycle.
    struct Burst {
        float time = 0;
        int count = 0;
    };
    // Local: particles ride along with the emitter's object. World: once out, they stay where they were left (a
    // trail behind a moving emitter).
    enum class SimulationSpace { Local, World };

    struct Settings {
        float duration = 5;  // one cycle, seconds
        bool loop = true;
        bool playOnEnable = true;
        Range startLifetime{1, 1};    // seconds
        Range startSpeed{1, 1};       // world units a second
        Range startSize{0.2f, 0.2f};  // world units
        Range startRotation{0, 0};    // degrees
        Range angularVelocity{0, 0};  // degrees a second
        Color startColor;
        Color endTint;            // multiplies the colour by the end of a particle's life (alpha 0 fades it out)
        float endSize = 1;        // size factor by the end of a particle's life
        float rateOverTime = 10;  // particles a second while emitting
        std::vector<Burst> bursts;
        int maxParticles = 500;  // the pool: more are not emitted until some die
        float shapeRadius = 0;   // particles start within this distance of the emitter's point
        float shapeArc = 360;    // and fly out within this arc (degrees) centred on the emitter's up
        Vec3 localOffset;        // the emitter's point, in its object's local axes
        Vec2 gravity;            // world units a second squared
        SimulationSpace space = SimulationSpace::Local;
        bool useUnscaledTime = false;
        Sprite sprite;  // empty draws plain squares
    };

    struct Particle {
        Vec3 position;       // local or world, as the settings' space says
        Vec2 velocity;       // in the settings' units
        float rotation = 0;  // degrees
        float angularVelocity = 0;
        float size = 0;
        Color color;
        float age = 0;
        float lifetime = 0;
    };

    ParticleSystem() = default;
    // With its settings from the start, so that playOnEnable is read from them when it is added.
    explicit ParticleSystem(Settings pSettings) : mSettings(std::move(pSettings)) {}

    Settings& settings() { return mSettings; }
    const Settings& settings() const { return mSettings; }
    void setStartLifetime(float pSeconds) { mSettings.startLifetime = {pSeconds, pSeconds}; }
    // World units per unit of the settings' speeds, sizes and gravity for World-space particles (Local ones follow
    // their object's scale). A UI node that draws the system sets its canvas's scale, so that the settings read
    // in canvas units there.
    float unitScale() const { return mUnitScale; }
    void setUnitScale(float pScale) { mUnitScale = std::isfinite(pScale) && pScale > 0 ? pScale : 1; }
    void setStartRotation(float pDegrees) { mSettings.startRotation = {pDegrees, pDegrees}; }

    // Starts a cycle from its beginning; a system already playing goes on as it is.
    void play();
    // Stops emitting; the particles out live their lives unless pClear removes them too.
    void stop(bool pClear = false);
    void clear();
    // pCount particles now, playing or not (within the pool).
    void emit(int pCount);
    // Rate and bursts on or off; a stopped emission leaves the cycle running.
    void setEmissionEnabled(bool pEnabled) { mEmissionEnabled = pEnabled; }
    bool emissionEnabled() const { return mEmissionEnabled; }

    bool isPlaying() const { return mPlaying; }
    // Playing, or particles still out.
    bool isAlive() const { return mPlaying || !mParticles.empty(); }
    std::size_t particleCount() const { return mParticles.size(); }
    std::span<const Particle> particles() const { return mParticles; }
    // Seconds into the current cycle.
    float cycleTime() const { return mCycleTime; }

    // Advances by pSeconds: ages, moves and ends particles, then emits. The component does this each frame itself.
    void simulate(float pSeconds);

    bool hasSomethingToDraw() const override { return !mParticles.empty(); }
    void draw(RenderContext& pContext) const override;

protected:
    void awake() override;
    void onEnable() override;
    void lateUpdate() override;

private:
    void emitOne();
    void emitDue(float pFrom, float pTo, float pDuration);
    float draw01();
    float drawIn(Range pRange);

    Settings mSettings;
    std::vector<Particle> mParticles;
    float mCycleTime = 0;
    float mRateCarry = 0;
    bool mPlaying = false;
    bool mEmissionEnabled = true;
    float mUnitScale = 1;
    // Its own generator, so that effects never change the draws the game's rules make.
    std::uint32_t mRandom = 0x9E3779B9u;
};

}  // namespace engine
