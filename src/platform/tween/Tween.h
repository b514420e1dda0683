#pragma once
// A handle to one tween, with the fluent setters that shape it:
//
//     Tweens::scaleTo(panel, {1, 1, 1}, 0.2f, Axes::Y).setEase(Ease::OutFlash).setDelay(10).onComplete(hide);
//
// A default handle, or one whose tween has ended, does nothing.

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

#include <functional>
#include <memory>

namespace engine {

class GameObject;
class TweenState;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> pState) : mState(std::move(pState)) {}

    Tween& setEase(Ease pEase);
    // Seconds before it starts; it reads its start value only then.
    Tween& setDelay(float pSeconds);
    // Rounds in all (-1: for ever); each round's end calls onStepComplete.
    Tween& setLoops(int pLoops, LoopType pType = LoopType::Restart);
    // Real time: it goes on while the game is paused at time scale 0.
    Tween& setUnscaled(bool pUnscaled = true);
    // The length given was a speed, in units (or degrees) per second.
    Tween& setSpeedBased(bool pSpeedBased = true);
    // The end value given is a change from where it starts.
    Tween& setRelative(bool pRelative = true);
    // Plays backwards: jumps to the given value now and goes back to the current one.
    Tween& from();
    Tween& onComplete(std::function<void()> pCall);
    Tween& onStepComplete(std::function<void()> pCall);

    // Stops it where it is, without its callbacks.
    void kill();
    // Not yet finished, killed or gone with its object.
    bool isActive() const;
    bool isStarted() const;
    // The object it drives, while that lives.
    GameObject* target() const;

private:
    friend class Sequence;
    std::shared_ptr<TweenState> mState;
};

}  // namespace engine
