#pragma once
// One running tween: what it drives, how, and how far it has come.

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Playable.h"
#include "platform/tween/TweenTypes.h"

#include <functional>

namespace engine {

// What a tween does. The fluent setters may change it until the tween starts (after its delay).
struct TweenSettings {
    TweenKind kind = TweenKind::Move;
    TweenRelation relation = TweenRelation::To;
    Space space = Space::World;
    Axes axes = Axes::XYZ;
    // The end (To), the change (By), the start (From), or the amount of a punch or shake.
    Vec3 value;
    float duration = 0;
    float delay = 0;
    // duration is then a speed: units (or degrees) per second.
    bool speedBased = false;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // rounds in all; -1 for ever
    LoopType loopType = LoopType::Restart;
    int vibrato = 10;      // half-swings of a punch or shake
    float elasticity = 1;  // how far a punch swings back past its rest, 0..1
    float valueFrom = 0;   // Value tweens: from valueFrom to value.x through setter
    std::function<void(float)> setter;
    std::function<void()> onComplete;
    std::function<void()> onStepComplete;
};

class TweenState : public Playable {
public:
    // pTarget may be null for a tween that drives no object (a value or a delayed call).
    TweenState(GameObject* pTarget, TweenSettings pSettings);

    std::optional<float> advance(float pSeconds) override;
    bool drives(const GameObject& pObject) const override;
    TweenKind kind() const override { return mSettings.kind; }

    TweenSettings& settings() { return mSettings; }
    bool started() const { return mStarted; }
    // Was bound to an object that is gone or going.
    bool targetLost() const;
    GameObject* target() const { return mBound ? mTarget.get() : nullptr; }
    // A From tween jumps to its start value as soon as it is made; the current value is where it goes back to.
    void jumpToStart();
    void setDelay(float pSeconds);
    void setLoops(int pLoops, LoopType pType);

private:
    void begin();
    void apply(float pProgress);
    Vec3 read() const;
    void write(Vec3 pValue);
    Vec3 masked(Vec3 pKeep, Vec3 pChange) const;
    Vec3 punchOffset(float pT) const;
    Vec3 shakeOffset(float pT) const;

    Ref<GameObject> mTarget;
    bool mBound = false;
    TweenSettings mSettings;
    Vec3 mFrom;
    Vec3 mTo;
    Vec3 mRest;  // a punch's or a From tween's value at rest
    bool mRestTaken = false;
    bool mStarted = false;
    float mDelayLeft = 0;
    float mPosition = 0;
    float mDuration = 0;
    int mCompletedLoops = 0;
};

}  // namespace engine
