/*
 * Plays a list of steps with a cursor that only moves forward, spending the seconds of one call on
 * as many steps as they cover. A tween reports its unused time, a call costs none, and a pause
 * keeps its remainder between calls. An endless tween holds the cursor until it is killed.
 */
#include "platform/tween/SequenceState.h"

#include "platform/tween/TweenState.h"

#include <cmath>

namespace engine {

void SequenceState::appendTween(std::shared_ptr<TweenState> pTween)
{
    mSteps.push_back(Step{std::move(pTween), 0, {}});
}

void SequenceState::appendInterval(float pSeconds)
{
    // A negative, infinite or NaN pause becomes 0 and is passed at once.
    mSteps.push_back(Step{nullptr, std::isfinite(pSeconds) && pSeconds > 0 ? pSeconds : 0, {}});
}

void SequenceState::appendCallback(std::function<void()> pCall)
{
    mSteps.push_back(Step{nullptr, 0, std::move(pCall)});
}

bool SequenceState::drives(const GameObject& pObject) const
{
    for (const Step& step : mSteps) {
        if (step.tween && step.tween->drives(pObject)) {
            return true;
        }
    }
    return false;
}

void SequenceState::kill()
{
    Playable::kill();
    for (const Step& step : mSteps) {
        if (step.tween) {
            step.tween->kill();
        }
    }
}

std::optional<float> SequenceState::advance(float pSeconds)
{
    float left = pSeconds;
    while (!mKilled && mCursor < mSteps.size()) {
        // Copies: a callback may append steps and move the vector.
        const std::shared_ptr<TweenState> tween = mSteps[mCursor].tween;
        if (tween) {
            // A sequence about an object that is gone ends with it, callbacks and all.
            if (tween->targetLost()) {
                kill();
                break;
            }
            const std::optional<float> rest = tween->advance(left);
            if (!rest) {
                return std::nullopt;
            }
            left = *rest;
            ++mCursor;
            continue;
        }
        const std::function<void()> call = mSteps[mCursor].call;
        if (call) {
            ++mCursor;
            callGuarded(call);
            continue;
        }
        if (mIntervalLeft < 0) {
            mIntervalLeft = mSteps[mCursor].interval;
        }
        // A pause of 0.5 stepped by 0.3 twice keeps 0.2 after the first step and hands 0.1 on
        // after the second.
        if (left < mIntervalLeft) {
            mIntervalLeft -= left;
            return std::nullopt;
        }
        left -= mIntervalLeft;
        mIntervalLeft = -1;
        ++mCursor;
    }
    if (!mKilled) {
        // Set before the callback, so steps appended from inside it are refused instead of being
        // stored and never played.
        mFinished = true;
        callGuarded(mOnComplete);
    }
    return left;
}

}  // namespace engine
