/*
 * Emits, moves and draws short-lived particles. Each frame lateUpdate() hands the chosen clock's
 * step to simulate(), which first ages and moves the particles already out, then walks the cycle
 * and emits what falls due, so new particles start at age 0. Bursts, the steady rate and direct
 * calls to emit() all end in emitOne(), which enforces the particle limit. Drawing changes no
 * state: size and tint are worked out from each particle's age.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/PictureSizes.h"
#include "platform/render/RenderContext.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Seconds from the cycle's end within which a step counts as having reached it.
constexpr float CYCLE_EPSILON = 1e-6f;

}  // namespace

// The lowest bit is forced on because a zero state would make draw01() return zero forever.
void ParticleSystem::awake()
{
    // Seeded from the engine's generator once, so a seeded run draws the same effects every time.
    mRandom = Random::next() | 1u;
}

void ParticleSystem::onEnable()
{
    // A pooled effect taken out again starts afresh.
    if (mSettings.playOnEnable) {
        clear();
        // play() returns at once on a system that is already playing, so the flag must drop first
        // for the cycle to restart.
        mPlaying = false;
        play();
    }
}

void ParticleSystem::lateUpdate()
{
    simulate(mSettings.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::play()
{
    if (mPlaying) {
        return;
    }
    mPlaying = true;
    mCycleTime = 0;
    mRateCarry = 0;
    // Room for the whole pool is taken here, so that emitting does not allocate midway. A negative
    // limit would turn into a huge size without the max.
    mParticles.reserve(static_cast<std::size_t>(std::max(0, mSettings.maxParticles)));
}

void ParticleSystem::stop(bool pClear)
{
    mPlaying = false;
    if (pClear) {
        clear();
    }
}

void ParticleSystem::clear()
{
    mParticles.clear();
}

void ParticleSystem::emit(int pCount)
{
    for (int i = 0; i < pCount; ++i) {
        emitOne();
    }
}

float ParticleSystem::draw01()
{
    // xorshift32: tiny, and the same on every platform.
    mRandom ^= mRandom << 13;
    mRandom ^= mRandom >> 17;
    mRandom ^= mRandom << 5;
    // A float holds 24 bits exactly, so the top 24 give a value from 0 to just under 1, never
    // rounded up to 1.
    return static_cast<float>(mRandom >> 8) / static_cast<float>(1u << 24);
}

float ParticleSystem::drawIn(Range pRange)
{
    // A fixed value takes no draw, so widening a range shifts the random numbers of everything
    // drawn after it.
    return pRange.min == pRange.max ? pRange.min : pRange.min + (pRange.max - pRange.min) * draw01();
}

void ParticleSystem::emitOne()
{
    if (static_cast<int>(mParticles.size()) >= mSettings.maxParticles) {
        return;
    }
    Particle particle;
    particle.lifetime = drawIn(mSettings.startLifetime);
    // Written as a negation so that NaN is turned away along with zero and negative lifetimes.
    if (!(particle.lifetime > 0)) {
        return;
    }
    const float spawnAngle = 2 * PI * draw01();
    // The square root spreads particles evenly over the disc: a draw of 0.25 lands at half the
    // radius, within which a quarter of the area lies.
    const float spawnDistance = mSettings.shapeRadius * std::sqrt(draw01());
    const Vec3 local =
        mSettings.localOffset + Vec3{spawnDistance * std::cos(spawnAngle), spawnDistance * std::sin(spawnAngle), 0};
    // 90 degrees is up; an arc of 60 gives directions from 60 to 120.
    const float flight = 90 + (draw01() - 0.5f) * std::clamp(mSettings.shapeArc, 0.f, 360.f);
    Vec2 direction = rotate({1, 0}, flight);
    const float speed = drawIn(mSettings.startSpeed);
    // World particles take the object's pose once, here; Local ones get it in draw() each time,
    // and so follow the object.
    if (mSettings.space == SimulationSpace::World) {
        const Transform& pose = gameObject().transform();
        particle.position = pose.transformPoint(local);
        direction = rotate(direction, pose.rotationZ());
    } else {
        particle.position = local;
    }
    particle.velocity = direction * speed;
    particle.rotation = drawIn(mSettings.startRotation);
    particle.angularVelocity = drawIn(mSettings.angularVelocity);
    particle.size = drawIn(mSettings.startSize);
    particle.color = mSettings.startColor;
    mParticles.push_back(particle);
}

void ParticleSystem::emitDue(float pFrom, float pTo, float pDuration)
{
    // Leaving before the carry is touched means no backlog builds up while emission is off.
    if (!mEmissionEnabled) {
        return;
    }
    // Bursts due in [from, to) of the cycle (those set past its end go with its last step), then the steady rate.
    const bool lastStep = pTo >= pDuration;
    for (const Burst& burst : mSettings.bursts) {
        const float time = std::max(burst.time, 0.f);
        // In a 5-second cycle, a burst set at 7 goes out with the step that ends at 5.
        if (time >= pFrom && (time < pTo || lastStep)) {
            emit(burst.count);
        }
    }
    // The fraction left over waits for later steps: a rate of 10 at 60 frames a second adds about
    // 0.17 a frame, so a particle comes out roughly every sixth frame.
    mRateCarry += std::max(0.f, mSettings.rateOverTime) * (pTo - pFrom);
    const int whole = static_cast<int>(std::floor(mRateCarry));
    mRateCarry -= static_cast<float>(whole);
    emit(whole);
}

void ParticleSystem::simulate(float pSeconds)
{
    if (!(pSeconds > 0)) {
        return;
    }
    const float dt = pSeconds;
    // Dying particles make room by swapping with the last one: no memory moves as effects run.
    for (std::size_t i = 0; i < mParticles.size();) {
        Particle& particle = mParticles[i];
        particle.age += dt;
        if (particle.age >= particle.lifetime) {
            // The index stays put, because the particle moved into this place has not been aged
            // yet.
            particle = mParticles.back();
            mParticles.pop_back();
            continue;
        }
        particle.velocity += mSettings.gravity * dt;
        // Local particles are scaled by the object's pose when drawn, so scaling them here would
        // count twice.
        const float units = mSettings.space == SimulationSpace::World ? mUnitScale : 1;
        particle.position += Vec3{particle.velocity.x * dt * units, particle.velocity.y * dt * units, 0};
        particle.rotation += particle.angularVelocity * dt;
        ++i;
    }
    if (!mPlaying) {
        return;
    }
    // With a zero duration each step would be zero and the loop below would never end.
    const float duration = std::max(mSettings.duration, 1e-3f);
    float remaining = dt;
    while (remaining > 0 && mPlaying) {
        // A long step is split at the cycle's end: 0.3 seconds from 4.9 in a 5-second cycle emits
        // for 4.9 to 5, then for 0 to 0.2.
        const float step = std::min(remaining, duration - mCycleTime);
        const float from = mCycleTime;
        remaining -= step;
        // The cycle's end is reached exactly, whatever the rounding of the steps that led there.
        mCycleTime = duration - (from + step) < CYCLE_EPSILON ? duration : from + step;
        emitDue(from, mCycleTime, duration);
        if (mCycleTime >= duration) {
            if (mSettings.loop) {
                mCycleTime = 0;
            } else {
                mPlaying = false;
            }
        }
    }
}

void ParticleSystem::draw(RenderContext& pContext) const
{
    const Sprite& sprite = mSettings.sprite;
    const std::string asset = sprite.empty() ? std::string() : sprite.assetPath();
    Vec2 picture{1, 1};
    Vec2 uvTopLeft{0, 0};
    Vec2 uvSize{1, 1};
    if (!asset.empty()) {
        picture = pContext.pictures.pictureSize(asset);
        if (!(picture.x > 0) || !(picture.y > 0)) {
            return;
        }
        if (!sprite.region.empty()) {
            // Region coordinates are in picture pixels, so they are divided by the full size
            // before picture is narrowed to the region.
            uvTopLeft = {sprite.region.x / picture.x, sprite.region.y / picture.y};
            uvSize = {sprite.region.width / picture.x, sprite.region.height / picture.y};
            picture = {sprite.region.width, sprite.region.height};
        }
    }
    // The particle's size is its picture's longer side.
    const float longer = std::max(picture.x, picture.y);
    // A 200 by 100 picture gives {1, 0.5}.
    const Vec2 shape{picture.x / longer, picture.y / longer};

    const Transform& pose = gameObject().transform();
    const bool local = mSettings.space == SimulationSpace::Local;
    const float poseTurn = local ? pose.rotationZ() : 0;
    const Vec3 poseScale = pose.lossyScale();
    // The absolute values keep a mirrored object from giving a negative size, which would be
    // skipped below.
    const float sizeScale = local ? std::max(std::abs(poseScale.x), std::abs(poseScale.y)) : mUnitScale;
    for (const Particle& particle : mParticles) {
        const float t = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const float side =
            particle.size * sizeScale * lerp(1.f, mSettings.endSize, t) * pContext.projection.pixelsPerUnit;
        if (!(side > 0)) {
            continue;
        }
        const Vec3 world = local ? pose.transformPoint(particle.position) : particle.position;
        ScreenQuad quad;
        quad.size = shape * side;
        quad.pivot = quad.size / 2;
        quad.topLeft = pContext.projection.toScreen(world) - quad.pivot;
        quad.angle = pContext.projection.screenAngle(particle.rotation + poseTurn);
        // Screen pixels per picture pixel: a longer side of 256 drawn at 64 gives 0.25.
        quad.scale = side / longer;
        const Color tint = particle.color * lerp(Color::white(), mSettings.endTint, t);
        drawQuad(pContext, asset, quad, quad.regionCorners(uvTopLeft, uvSize), tint);
    }
}

}  // namespace engine
