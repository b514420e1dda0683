/*
 * Passes the calls made on a handle to the state it shares with its copies, and does nothing when
 * the handle is empty. Steps pass one gate that refuses them with a warning once the sequence has
 * ended; settings and kill do not go through it.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/Tweens.h"

#include "platform/core/Log.h"
#include "platform/tween/SequenceState.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenState.h"

namespace engine {

bool Sequence::acceptsSteps() const
{
    if (!mState) {
        return false;
    }
    if (!mState->running()) {
        Log::warning("A step was added to a tween sequence that has ended; ignored");
        return false;
    }
    return true;
}

Sequence& Sequence::append(const Tween& pTween)
{
    const std::shared_ptr<TweenState>& tween = pTween.mState;
    if (!tween || !acceptsSteps()) {
        return *this;
    }
    // A started tween would join part way through, and one held by two sequences would be stepped
    // by both.
    if (tween->started() || tween->nested() || !tween->running()) {
        Log::warning("A tween that has started or belongs to a sequence cannot join another; ignored");
        return *this;
    }
    tween->setNested();
    mState->appendTween(tween);
    // The sequence now drives this object too, so it is filed there for searches by object.
    Tweens::file(*mState, tween->target());
    return *this;
}

Sequence& Sequence::appendInterval(float pSeconds)
{
    if (acceptsSteps()) {
        mState->appendInterval(pSeconds);
    }
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> pCall)
{
    if (acceptsSteps()) {
        mState->appendCallback(std::move(pCall));
    }
    return *this;
}

Sequence& Sequence::setUnscaled(bool pUnscaled)
{
    if (mState) {
        mState->setUnscaled(pUnscaled);
    }
    return *this;
}

Sequence& Sequence::onComplete(std::function<void()> pCall)
{
    if (mState) {
        mState->setOnComplete(std::move(pCall));
    }
    return *this;
}

void Sequence::kill()
{
    if (mState) {
        mState->kill();
    }
}

bool Sequence::isActive() const
{
    return mState && mState->running();
}

}  // namespace engine
