/*
 * Turns a set of optional named arguments into a TweenSettings and registers it with Tweens under
 * the Table family. The object methods only choose a kind and a relation and pass them to make,
 * which calls describe for the settings, starts the tween and then adjusts it through its handle.
 * valueTo takes the same path by itself because it also carries a setter and a start value.
 * Stopping and counting go back to Tweens with the Table family, so fluent tweens on the same
 * object are left alone.
 */
#include "platform/tween/TweenTable.h"

#include "platform/core/Log.h"
#include "platform/tween/TweenState.h"
#include "platform/tween/Tweens.h"

#include <cstdint>

namespace engine {

namespace {

// Punches count here as well as shakes; describe uses the answer only to pick the ease when none
// is given.
bool isShake(TweenKind pKind)
{
    return pKind == TweenKind::PunchPosition || pKind == TweenKind::PunchScale || pKind == TweenKind::PunchRotation ||
           pKind == TweenKind::ShakePosition || pKind == TweenKind::ShakeScale;
}

// The description the arguments make for one kind and relation of tween.
TweenSettings describe(TweenKind pKind, TweenRelation pRelation, const TweenArgs& pArgs)
{
    TweenSettings settings;
    settings.kind = pKind;
    settings.relation = pRelation;
    Vec3 value = pArgs.vector.value_or(Vec3{});
    // The bits match the Axes values: x is 1, y is 2, z is 4. With only x and z given the mask is
    // 1 | 4 = 5, which is Axes::XZ. With a vector it starts at 7, so a single x then replaces a
    // component without changing the mask.
    std::uint8_t axes = pArgs.vector ? 7 : 0;
    if (pArgs.x) {
        value.x = *pArgs.x;
        axes |= 1;
    }
    if (pArgs.y) {
        value.y = *pArgs.y;
        axes |= 2;
    }
    if (pArgs.z) {
        value.z = *pArgs.z;
        axes |= 4;
    }
    // This only warns: the settings are still returned and the tween still starts, with an empty
    // mask. Value tweens are exempt because valueTo fills in its number after this call.
    if (axes == 0 && pKind != TweenKind::Value) {
        Log::warning("A table-style tween was given no x, y, z or vector; it drives nothing");
    }
    settings.axes = static_cast<Axes>(axes);
    settings.value = value;
    settings.space = pArgs.isLocal ? Space::Local : Space::World;
    // Only a move by an amount defaults to the object's own axes; scaleAdd and rotateAdd keep
    // World or Local from the line above.
    if (pKind == TweenKind::Move && pRelation == TweenRelation::By && !pArgs.isLocal) {
        settings.space = Space::Self;
    }
    // A given speed wins over time, which always has a value and so cannot show whether the caller
    // set it.
    if (pArgs.speed) {
        settings.duration = *pArgs.speed;
        settings.speedBased = true;
    } else {
        settings.duration = pArgs.time;
    }
    settings.delay = pArgs.delay;
    settings.ease = pArgs.ease.value_or(isShake(pKind) ? Ease::Linear : TweenTable::DEFAULT_EASE);
    if (pArgs.loop != TableLoop::None) {
        settings.loops = -1;
        settings.loopType = pArgs.loop == TableLoop::PingPong ? LoopType::PingPong : LoopType::Restart;
    }
    settings.onComplete = pArgs.onComplete;
    return settings;
}

// A From tween is registered as To and turned round through its handle once it exists, so the
// relation From never reaches Tweens::start from here.
Tween make(GameObject& pObject, TweenKind pKind, TweenRelation pRelation, const TweenArgs& pArgs)
{
    TweenSettings settings = describe(pKind, pRelation, pArgs);
    const bool from = pRelation == TweenRelation::From;
    settings.relation = from ? TweenRelation::To : pRelation;
    Tween tween = Tweens::start(&pObject, std::move(settings), TweenFamily::Table);
    tween.setUnscaled(pArgs.ignoreTimeScale);
    if (from) {
        tween.from();
    }
    return tween;
}

}  // namespace

Tween TweenTable::moveTo(GameObject& pObject, const TweenArgs& pArgs)
{
    return make(pObject, TweenKind::Move, TweenRelation::To, pArgs);
}

Tween TweenTable::moveBy(GameObject& pObject, const TweenArgs& pArgs)
{
    return make(pObject, TweenKind::Move, TweenRelation::By, pArgs);
}

Tween TweenTable::moveFrom(GameObject& pObject, const TweenArgs& pArgs)
{
    return make(pObject, TweenKind::Move, TweenRelation::From, pArgs);
}

Tween TweenTable::scaleTo(GameObject& pObject, const TweenArgs& pArgs)
{
    return make(pObject, TweenKind::Scale, TweenRelation::To, pArgs);
}

Tween TweenTable::scaleAdd(GameObject& pObject, const TweenArgs& pArgs)
{
    return make(pObject, TweenKind::Scale, TweenRelation::By, pArgs);
}

Tween TweenTable::scaleFrom(GameObject& pObject, const TweenArgs& pArgs)
{
    return make(pObject, TweenKind::Scale, TweenRelation::From, pArgs);
}

Tween TweenTable::rotateTo(GameObject& pObject, const TweenArgs& pArgs)
{
    return make(pObject, TweenKind::Rotate, TweenRelation::To, pArgs);
}

Tween TweenTable::rotateAdd(GameObject& pObject, const TweenArgs& pArgs)
{
    return make(pObject, TweenKind::Rotate, TweenRelation::By, pArgs);
}

Tween TweenTable::rotateFrom(GameObject& pObject, const TweenArgs& pArgs)
{
    return make(pObject, TweenKind::Rotate, TweenRelation::From, pArgs);
}

// For punches and shakes the vector is an amount. The arguments have no fields for vibrato or
// elasticity, so these keep the TweenSettings defaults of 10 and 1.
Tween TweenTable::punchPosition(GameObject& pObject, const TweenArgs& pArgs)
{
    return make(pObject, TweenKind::PunchPosition, TweenRelation::By, pArgs);
}

Tween TweenTable::punchScale(GameObject& pObject, const TweenArgs& pArgs)
{
    return make(pObject, TweenKind::PunchScale, TweenRelation::By, pArgs);
}

Tween TweenTable::punchRotation(GameObject& pObject, const TweenArgs& pArgs)
{
    return make(pObject, TweenKind::PunchRotation, TweenRelation::By, pArgs);
}

Tween TweenTable::shakePosition(GameObject& pObject, const TweenArgs& pArgs)
{
    return make(pObject, TweenKind::ShakePosition, TweenRelation::By, pArgs);
}

Tween TweenTable::shakeScale(GameObject& pObject, const TweenArgs& pArgs)
{
    return make(pObject, TweenKind::ShakeScale, TweenRelation::By, pArgs);
}

Tween TweenTable::valueTo(GameObject& pOwner, float pFrom, float pTo, std::function<void(float)> pSetter,
                          const TweenArgs& pArgs)
{
    TweenSettings settings = describe(TweenKind::Value, TweenRelation::To, pArgs);
    settings.valueFrom = pFrom;
    // Replaces whatever describe took from x, y, z or vector; only the x component carries the end
    // value.
    settings.value = {pTo, 0, 0};
    settings.setter = std::move(pSetter);
    return Tweens::start(&pOwner, std::move(settings), TweenFamily::Table).setUnscaled(pArgs.ignoreTimeScale);
}

// With the default kind, Any, this stops every kind of table-style tween on the object.
int TweenTable::stop(GameObject& pObject, TweenKind pKind)
{
    return Tweens::kill(pObject, pKind, TweenFamily::Table);
}

int TweenTable::count(const GameObject& pObject)
{
    return Tweens::count(pObject, TweenFamily::Table);
}

}  // namespace engine
