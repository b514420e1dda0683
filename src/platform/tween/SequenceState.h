#pragma once
// A running sequence: tweens, pauses and calls one after another, each step handing its unused time on.

#include "platform/tween/Playable.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class TweenState;

class SequenceState : public Playable {
public:
    std::optional<float> advance(float pSeconds) override;
    bool drives(const GameObject& pObject) const override;
    TweenKind kind() const override { return TweenKind::Sequence; }
    // Its steps end with it.
    void kill() override;

    void appendTween(std::shared_ptr<TweenState> pTween);
    void appendInterval(float pSeconds);
    void appendCallback(std::function<void()> pCall);
    void setOnComplete(std::function<void()> pCall) { mOnComplete = std::move(pCall); }

private:
    struct Step {
        std::shared_ptr<TweenState> tween;
        float interval = 0;
        std::function<void()> call;
    };

    std::vector<Step> mSteps;
    std::size_t mCursor = 0;
    float mIntervalLeft = -1;  // below 0: the current pause has not begun
    std::function<void()> mOnComplete;
};

}  // namespace engine
