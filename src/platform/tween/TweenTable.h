#pragma once
// Tweens described by a table of named parameters, the other calling style of the game's views:
//
//     TweenTable::moveTo(camera, {.y = 8.5f, .time = 2, .delay = 0.5f, .ease = Ease::InSine, .onComplete = show});
//     TweenTable::stop(panel);   // the table-style tweens of the panel, not the fluent ones
//
// They run on the same engine as the fluent ones (Tweens) and return the same handles.

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTypes.h"

#include <functional>
#include <optional>

namespace engine {

class GameObject;

// Rounds for ever, or none.
enum class TableLoop { None, Loop, PingPong };

// The named parameters; leave out what does not apply.
struct TweenArgs {
    // The end value (or change, or amount) per axis; axes left out are not driven. vector gives all three, and
    // x, y or z then override one of them.
    std::optional<Vec3> vector = std::nullopt;
    std::optional<float> x = std::nullopt;
    std::optional<float> y = std::nullopt;
    std::optional<float> z = std::nullopt;
    float time = 1;
    // Units (or degrees) per second, instead of time.
    std::optional<float> speed = std::nullopt;
    float delay = 0;
    // Out-expo when left out, linear for punches and shakes.
    std::optional<Ease> ease = std::nullopt;
    TableLoop loop = TableLoop::None;
    // Moves and turns in the parent's space rather than the world's (moveBy: the object's own axes unless set).
    bool isLocal = false;
    // Real time: it goes on while the game is paused.
    bool ignoreTimeScale = false;
    std::function<void()> onComplete = nullptr;
};

class TweenTable {
public:
    static Tween moveTo(GameObject& pObject, const TweenArgs& pArgs);
    static Tween moveBy(GameObject& pObject, const TweenArgs& pArgs);
    // Jumps to the given position now and moves back to where it was.
    static Tween moveFrom(GameObject& pObject, const TweenArgs& pArgs);
    static Tween scaleTo(GameObject& pObject, const TweenArgs& pArgs);
    static Tween scaleAdd(GameObject& pObject, const TweenArgs& pArgs);
    static Tween scaleFrom(GameObject& pObject, const TweenArgs& pArgs);
    // Degrees, the short way round.
    static Tween rotateTo(GameObject& pObject, const TweenArgs& pArgs);
    // Degrees added to the current turn.
    static Tween rotateAdd(GameObject& pObject, const TweenArgs& pArgs);
    static Tween rotateFrom(GameObject& pObject, const TweenArgs& pArgs);
    static Tween punchPosition(GameObject& pObject, const TweenArgs& pArgs);
    static Tween punchScale(GameObject& pObject, const TweenArgs& pArgs);
    static Tween punchRotation(GameObject& pObject, const TweenArgs& pArgs);
    static Tween shakePosition(GameObject& pObject, const TweenArgs& pArgs);
    static Tween shakeScale(GameObject& pObject, const TweenArgs& pArgs);
    // Any float through a setter, ending with pOwner.
    static Tween valueTo(GameObject& pOwner, float pFrom, float pTo, std::function<void(float)> pSetter,
                         const TweenArgs& pArgs);

    // Stops the object's table-style tweens (all of them, or one kind), without callbacks.
    static int stop(GameObject& pObject, TweenKind pKind = TweenKind::Any);
    static int count(const GameObject& pObject);

    static constexpr Ease DEFAULT_EASE = Ease::OutExpo;
};

}  // namespace engine
