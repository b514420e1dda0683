/*
 * Forwards the fluent setters to the state shared by all copies of a handle. Settings that begin
 * turns into start, end and length are refused with a warning once the tween has started, while
 * the ease, the clock and the callbacks are accepted at any time because they are read as it runs.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Log.h"
#include "platform/tween/TweenState.h"

#include <string>

namespace engine {

namespace {

// Shape settings describe how a tween starts, so they cannot change once it has.
bool changeable(const std::shared_ptr<TweenState>& pState, const char* pWhat)
{
    if (!pState) {
        return false;
    }
    if (pState->started()) {
        Log::warning(std::string("A tween's ") + pWhat + " was set after it started; ignored");
        return false;
    }
    return true;
}

}  // namespace

Tween& Tween::setEase(Ease pEase)
{
    if (mState) {
        // Takes effect at the next step, so a change in mid-run can make the value jump.
        mState->settings().ease = pEase;
    }
    return *this;
}

Tween& Tween::setDelay(float pSeconds)
{
    if (changeable(mState, "delay")) {
        mState->setDelay(pSeconds);
    }
    return *this;
}

Tween& Tween::setLoops(int pLoops, LoopType pType)
{
    if (changeable(mState, "loops")) {
        mState->setLoops(pLoops, pType);
    }
    return *this;
}

Tween& Tween::setUnscaled(bool pUnscaled)
{
    if (mState) {
        mState->setUnscaled(pUnscaled);
    }
    return *this;
}

Tween& Tween::setSpeedBased(bool pSpeedBased)
{
    if (changeable(mState, "speed")) {
        mState->settings().speedBased = pSpeedBased;
    }
    return *this;
}

Tween& Tween::setRelative(bool pRelative)
{
    if (changeable(mState, "relative flag")) {
        // This is the field from() sets as well, so the later of the two calls decides.
        mState->settings().relation = pRelative ? TweenRelation::By : TweenRelation::To;
    }
    return *this;
}

Tween& Tween::from()
{
    if (changeable(mState, "start value")) {
        mState->jumpToStart();
    }
    return *this;
}

Tween& Tween::onComplete(std::function<void()> pCall)
{
    if (mState) {
        mState->settings().onComplete = std::move(pCall);
    }
    return *this;
}

Tween& Tween::onStepComplete(std::function<void()> pCall)
{
    if (mState) {
        mState->settings().onStepComplete = std::move(pCall);
    }
    return *this;
}

void Tween::kill()
{
    if (mState) {
        mState->kill();
    }
}

bool Tween::isActive() const
{
    // The object is asked about too, because a tween whose object has gone is marked killed only
    // at its next step.
    return mState && mState->running() && !mState->targetLost();
}

bool Tween::isStarted() const
{
    return mState && mState->started();
}

GameObject* Tween::target() const
{
    return mState ? mState->target() : nullptr;
}

}  // namespace engine
