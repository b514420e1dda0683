#pragma once
// Something the tween engine steps: one tween, or a sequence of them.

#include "platform/tween/TweenTypes.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class GameObject;

class Playable {
public:
    Playable() = default;
    Playable(const Playable&) = delete;
    Playable& operator=(const Playable&) = delete;
    virtual ~Playable() = default;

    // Moves it on by pSeconds of its own clock. Once it has ended (finished, killed, or its object gone) the
    // seconds it did not use come back, for the next step of a sequence; nothing comes back while it runs.
    virtual std::optional<float> advance(float pSeconds) = 0;
    // It moves this object (a sequence: one of its steps does).
    virtual bool drives(const GameObject& pObject) const = 0;
    virtual TweenKind kind() const = 0;

    bool running() const { return !mKilled && !mFinished; }
    bool finished() const { return mFinished; }
    virtual void kill() { mKilled = true; }

    bool unscaled() const { return mUnscaled; }
    void setUnscaled(bool pUnscaled) { mUnscaled = pUnscaled; }
    TweenFamily family() const { return mFamily; }
    void setFamily(TweenFamily pFamily) { mFamily = pFamily; }
    // Taken over by a sequence, which steps it from now on.
    bool nested() const { return mNested; }
    void setNested() { mNested = true; }

protected:
    // Runs a completion or loop callback; one that throws is logged and the tweens go on.
    static void callGuarded(const std::function<void()>& pCallback);

    bool mKilled = false;
    bool mFinished = false;

private:
    friend class Tweens;
    // The objects the tween engine files it under, to find an object's tweens without a scan.
    std::vector<const GameObject*> mFiledUnder;
    bool mListed = false;  // in the engine's lists, which unfile it when they drop it
    bool mUnscaled = false;
    bool mNested = false;
    TweenFamily mFamily = TweenFamily::Fluent;
};

}  // namespace engine
