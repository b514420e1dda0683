/*
 * Runs one tween: counts down the delay, fixes start, end and length on the first step past it,
 * then turns elapsed time into progress, an eased value and a write to the object or setter.
 * Rounds repeat within one step while seconds last, and what remains after the end goes back to
 * the caller. Start values are read late, so movement during the delay counts, except for the
 * resting value that jumpToStart takes early.
 */
#include "platform/tween/TweenState.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tilt.h"

#include <cmath>
#include <string>

namespace engine {

namespace {

// Below this a looping tween would spin through thousands of rounds in one frame.
constexpr float MIN_LOOP_DURATION = 0.001f;

float axisOf(Vec3 pVector, int pAxis)
{
    return pAxis == 0 ? pVector.x : pAxis == 1 ? pVector.y : pVector.z;
}

void setAxis(Vec3& pVector, int pAxis, float pValue)
{
    (pAxis == 0 ? pVector.x : pAxis == 1 ? pVector.y : pVector.z) = pValue;
}

Axes axisBit(int pAxis)
{
    return static_cast<Axes>(1 << pAxis);
}

bool drivesRotation(TweenKind pKind)
{
    return pKind == TweenKind::Rotate || pKind == TweenKind::PunchRotation;
}

bool drivesScale(TweenKind pKind)
{
    return pKind == TweenKind::Scale || pKind == TweenKind::PunchScale || pKind == TweenKind::ShakeScale;
}

}  // namespace

TweenState::TweenState(GameObject* pTarget, TweenSettings pSettings)
    : mTarget(pTarget), mBound(pTarget != nullptr), mSettings(std::move(pSettings))
{
    if (!std::isfinite(mSettings.duration) || mSettings.duration < 0) {
        Log::warning("Tween length " + std::to_string(mSettings.duration) + " taken as 0");
        mSettings.duration = 0;
    }
    setDelay(mSettings.delay);
    setLoops(mSettings.loops, mSettings.loopType);
}

void TweenState::setDelay(float pSeconds)
{
    if (mStarted) {
        Log::warning("A tween's delay was set after it started; ignored");
        return;
    }
    mSettings.delay = std::isfinite(pSeconds) && pSeconds > 0 ? pSeconds : 0;
    mDelayLeft = mSettings.delay;
}

void TweenState::setLoops(int pLoops, LoopType pType)
{
    // Any negative count is stored as -1 and means endless, which advance tests by sign; 0 becomes
    // one round.
    mSettings.loops = pLoops < 0 ? -1 : std::max(1, pLoops);
    mSettings.loopType = pType;
}

bool TweenState::targetLost() const
{
    // A tween made without an object is never lost; mBound tells it from one whose object has
    // gone, as both hold a null target.
    if (!mBound) {
        return false;
    }
    const GameObject* object = mTarget.get();
    return object == nullptr || object->isDestroyed();
}

bool TweenState::drives(const GameObject& pObject) const
{
    return mBound && mTarget.get() == &pObject;
}

Vec3 TweenState::read() const
{
    GameObject* object = mTarget.get();
    if (!object) {
        return {};
    }
    const Transform& transform = object->transform();
    if (drivesScale(mSettings.kind)) {
        return transform.localScale();
    }
    if (drivesRotation(mSettings.kind)) {
        const float z = mSettings.space == Space::World ? transform.rotationZ() : transform.localRotationZ();
        const Tilt* tilt = object->getComponent<Tilt>();
        return {tilt ? tilt->x() : 0, tilt ? tilt->y() : 0, z};
    }
    return mSettings.space == Space::World || mSettings.space == Space::Self ? transform.position()
                                                                             : transform.localPosition();
}

void TweenState::write(Vec3 pValue)
{
    GameObject* object = mTarget.get();
    if (!object) {
        return;
    }
    Transform& transform = object->transform();
    // Axes outside the mask keep what the object has now, not what it had at the start, so other
    // tweens can drive them meanwhile. With only Y set, an object at (3, 4, 0) and a value of (9,
    // 10, 0) give (3, 10, 0).
    const Vec3 value = masked(read(), pValue);
    if (drivesScale(mSettings.kind)) {
        transform.setLocalScale(value);
    } else if (drivesRotation(mSettings.kind)) {
        // Tilt::of adds the component when it is missing, so a turn about z alone stays out of
        // here.
        if (hasAxis(mSettings.axes, Axes::X) || hasAxis(mSettings.axes, Axes::Y)) {
            Tilt& tilt = Tilt::of(*object);
            tilt.setX(value.x);
            tilt.setY(value.y);
        }
        if (!hasAxis(mSettings.axes, Axes::Z)) {
            return;
        }
        if (mSettings.space == Space::World) {
            transform.setRotationZ(value.z);
        } else {
            transform.setLocalRotationZ(value.z);
        }
    } else if (mSettings.space == Space::World || mSettings.space == Space::Self) {
        transform.setPosition(value);
    } else {
        transform.setLocalPosition(value);
    }
}

Vec3 TweenState::masked(Vec3 pKeep, Vec3 pChange) const
{
    for (int axis = 0; axis < 3; ++axis) {
        if (hasAxis(mSettings.axes, axisBit(axis))) {
            setAxis(pKeep, axis, axisOf(pChange, axis));
        }
    }
    return pKeep;
}

void TweenState::jumpToStart()
{
    if (mStarted || targetLost()) {
        return;
    }
    mSettings.relation = TweenRelation::From;
    // Must be read before the write below: begin finds the object already at its start value and
    // takes the end from mRest.
    mRest = read();
    mRestTaken = true;
    write(mSettings.value);
}

void TweenState::begin()
{
    mStarted = true;
    const TweenKind kind = mSettings.kind;
    if (kind == TweenKind::Value) {
        mFrom = {mSettings.valueFrom, 0, 0};
        mTo = {mSettings.value.x, 0, 0};
    } else if (kind == TweenKind::Call) {
        mFrom = mTo = {};
    } else if (kind == TweenKind::PunchPosition || kind == TweenKind::PunchScale || kind == TweenKind::PunchRotation ||
               kind == TweenKind::ShakePosition || kind == TweenKind::ShakeScale) {
        mRest = read();
        mFrom = mTo = mRest;
    } else {
        const Vec3 now = read();
        mFrom = now;
        switch (mSettings.relation) {
        case TweenRelation::To:
            mTo = masked(now, mSettings.value);
            break;
        case TweenRelation::By: {
            Vec3 change = mSettings.value;
            if (kind == TweenKind::Move && mSettings.space == Space::Self) {
                // A move along the object's own axes: the change turns with the object.
                const Vec2 turned = rotate(change.xy(), mTarget->transform().rotationZ());
                change = {turned.x, turned.y, change.z};
            }
            mTo = masked(now, now + change);
            break;
        }
        case TweenRelation::From:
            mFrom = masked(now, mSettings.value);
            mTo = mRestTaken ? mRest : now;
            break;
        }
        // A relative turn keeps its full change, or a spin of 360 degrees would shrink to none.
        // For 350 to 10 the end is stored as 370.
        if (kind == TweenKind::Rotate && mSettings.relation != TweenRelation::By) {
            // Absolute turns go the short way round, so 350 -> 10 passes through 0.
            for (int axis = 0; axis < 3; ++axis) {
                const float from = axisOf(mFrom, axis);
                setAxis(mTo, axis, from + deltaAngle(from, axisOf(mTo, axis)));
            }
        }
    }
    mDuration = mSettings.duration;
    if (mSettings.speedBased) {
        const float distance = (mTo - mFrom).length();
        mDuration = mSettings.duration > 0 ? distance / mSettings.duration : 0;
    }
    // A round of length 0 takes nothing off the time left in advance, so an endless tween would
    // never leave its loop. A single round may have length 0 and goes straight to its end.
    if (mSettings.loops != 1 && mDuration < MIN_LOOP_DURATION) {
        mDuration = MIN_LOOP_DURATION;
    }
}

Vec3 TweenState::punchOffset(float pT) const
{
    // Each unit of vibrato is one half swing, fading towards the end; elasticity scales only the
    // swings past rest to the other side. With vibrato 2 and elasticity 0.5, progress 0.25 gives
    // 0.75 of the value and progress 0.75 gives -0.125 of it.
    const float swing = std::sin(PI * static_cast<float>(std::max(1, mSettings.vibrato)) * pT);
    const float elastic = swing < 0 ? swing * std::clamp(mSettings.elasticity, 0.f, 1.f) : swing;
    return mSettings.value * ((1 - pT) * elastic);
}

Vec3 TweenState::shakeOffset(float pT) const
{
    // Three unrelated rates make the axes wander apart; every one starts and ends at rest.
    const float phase = PI * static_cast<float>(std::max(1, mSettings.vibrato)) * pT;
    // The fade is what brings y and z to 0 at the end, as their sines need not be 0 there.
    const float fade = 1 - pT;
    return {mSettings.value.x * fade * std::sin(phase), mSettings.value.y * fade * std::sin(phase * 1.37f),
            mSettings.value.z * fade * std::sin(phase * 0.83f)};
}

void TweenState::apply(float pProgress)
{
    // The completed count is odd in every second round, so PingPong retraces the same curve
    // instead of easing the way back anew.
    const bool backwards = mSettings.loopType == LoopType::PingPong && mCompletedLoops % 2 == 1;
    const float eased = evaluateEase(mSettings.ease, backwards ? 1 - pProgress : pProgress);
    switch (mSettings.kind) {
    case TweenKind::Call:
    case TweenKind::Any:
    case TweenKind::Sequence:
        return;
    case TweenKind::Value:
        if (mSettings.setter) {
            mSettings.setter(lerpUnclamped(mFrom.x, mTo.x, eased));
        }
        return;
    case TweenKind::PunchPosition:
    case TweenKind::PunchScale:
    case TweenKind::PunchRotation:
        write(mRest + punchOffset(eased));
        return;
    case TweenKind::ShakePosition:
    case TweenKind::ShakeScale:
        write(mRest + shakeOffset(eased));
        return;
    case TweenKind::Move:
    case TweenKind::Scale:
    case TweenKind::Rotate:
        write(mFrom + (mTo - mFrom) * eased);
        return;
    }
}

std::optional<float> TweenState::advance(float pSeconds)
{
    // An ended tween uses no time, which lets a sequence pass over a step that was killed on its
    // own.
    if (mKilled || mFinished) {
        return pSeconds;
    }
    if (targetLost()) {
        mKilled = true;
        return pSeconds;
    }
    float left = pSeconds;
    if (mDelayLeft > 0) {
        if (left < mDelayLeft) {
            mDelayLeft -= left;
            return std::nullopt;
        }
        left -= mDelayLeft;
        mDelayLeft = 0;
    }
    if (!mStarted) {
        begin();
    }
    // With a length of 0.2, a step of 0.5 completes two rounds, each with its onStepComplete, and
    // leaves the third at 0.1, half way.
    for (;;) {
        const float remaining = mDuration - mPosition;
        if (left < remaining) {
            mPosition += left;
            apply(mPosition / mDuration);
            return std::nullopt;
        }
        left -= remaining;
        mPosition = mDuration;
        // The end value is written before the count goes up, because apply takes the PingPong
        // direction from the count.
        apply(1);
        ++mCompletedLoops;
        callGuarded(mSettings.onStepComplete);
        // The callback may have killed the tween or destroyed its object; either ends it here
        // without onComplete.
        if (mKilled || targetLost()) {
            mKilled = true;
            return left;
        }
        if (mSettings.loops >= 0 && mCompletedLoops >= mSettings.loops) {
            // Set before the callback, so the tween already counts as ended inside it.
            mFinished = true;
            callGuarded(mSettings.onComplete);
            return left;
        }
        mPosition = 0;
        // A round from 0 to 5 is followed by one from 5 to 10.
        if (mSettings.loopType == LoopType::Incremental) {
            const Vec3 change = mTo - mFrom;
            mFrom = mTo;
            mTo = mTo + change;
        }
    }
}

}  // namespace engine
