#pragma once
// A handle to a tween sequence: steps played one after another, the time one step leaves over going to the next.
//
//     Sequence s = Tweens::sequence().setUnscaled();
//     s.append(Tweens::scaleTo(panel, {1, 1, 1}, 0.2f, Axes::Y));
//     s.appendInterval(10).appendCallback(hide);

#include <functional>
#include <memory>

namespace engine {

class SequenceState;
class Tween;

class Sequence {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceState> pState) : mState(std::move(pState)) {}

    // Takes the tween over; it must not have started nor belong to another sequence. Steps may be added while
    // the sequence runs, not after it has finished.
    Sequence& append(const Tween& pTween);
    Sequence& appendInterval(float pSeconds);
    Sequence& appendCallback(std::function<void()> pCall);
    // Real time for the whole sequence, whatever its tweens say.
    Sequence& setUnscaled(bool pUnscaled = true);
    Sequence& onComplete(std::function<void()> pCall);

    // Stops it and every step in it, without callbacks.
    void kill();
    bool isActive() const;

private:
    bool acceptsSteps() const;
    std::shared_ptr<SequenceState> mState;
};

}  // namespace engine
