#pragma once
// The tween engine: makes tweens and sequences, steps them once a frame from the engine's tween hook, and stops
// the tweens of an object. Positions move in world space unless told, scales are local, rotations are degrees.
//
//     Tweens::install();                                    // once, after Engine::reset
//     Tweens::moveTo(camera, {0, 0, -10}, 1.1f);
//     Tweens::rotateBy(cloud, {0, 0, -360}, 40).setEase(Ease::Linear).setLoops(-1, LoopType::Incremental);
//     Tweens::killAll(slot);
//
// A tween bound to an object ends, silently, once that object is destroyed or queued for destruction.

#include "platform/core/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTypes.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace engine {

class GameObject;
class Playable;
class TweenState;
struct TweenSettings;

class Tweens {
public:
    // Plugs step into the engine's frame (after routines and named calls, before lateUpdate).
    static void install();
    // One frame: every tween on its own clock, scaled or real. Tweens made during the step wait for the next one.
    static void step(float pDeltaSeconds, float pUnscaledDeltaSeconds);
    // Tests: forgets every tween and sequence.
    static void reset();

    // Moves. pAxes limits the move to some components (a move of y alone leaves x to others).
    static Tween moveTo(GameObject& pObject, Vec3 pPosition, float pSeconds, Space pSpace = Space::World,
                        Axes pAxes = Axes::XYZ);
    // Self: along the object's own axes as they are when the move starts.
    static Tween moveBy(GameObject& pObject, Vec3 pChange, float pSeconds, Space pSpace = Space::Self);
    // Local scale.
    static Tween scaleTo(GameObject& pObject, Vec3 pScale, float pSeconds, Axes pAxes = Axes::XYZ);
    // Degrees; z turns in the plane, x and y tilt (see Tilt). Absolute turns go the short way round.
    static Tween rotateTo(GameObject& pObject, Vec3 pDegrees, float pSeconds, Space pSpace = Space::Local,
                          Axes pAxes = Axes::Z);
    static Tween rotateBy(GameObject& pObject, Vec3 pDegrees, float pSeconds, Axes pAxes = Axes::Z);
    // Swings out by pAmount and back to rest: pVibrato half-swings, pElasticity (0..1) how far past rest it
    // swings back. The object ends where it began.
    static Tween punchPosition(GameObject& pObject, Vec3 pAmount, float pSeconds, int pVibrato = 10,
                               float pElasticity = 1);
    static Tween punchScale(GameObject& pObject, Vec3 pAmount, float pSeconds, int pVibrato = 10,
                            float pElasticity = 1);
    static Tween punchRotation(GameObject& pObject, Vec3 pDegrees, float pSeconds, int pVibrato = 10,
                               float pElasticity = 1);
    // A fading tremble of the local scale by up to pAmount, ending at rest.
    static Tween shakeScale(GameObject& pObject, Vec3 pAmount, float pSeconds, int pVibrato = 10);
    static Tween shakePosition(GameObject& pObject, Vec3 pAmount, float pSeconds, int pVibrato = 10);
    // Any float (a fill amount, a colour channel). With an owner the tween ends with that object.
    static Tween value(float pFrom, float pTo, float pSeconds, std::function<void(float)> pSetter,
                       GameObject* pOwner = nullptr);
    // A call after pSeconds of (scaled) time.
    static Tween delayedCall(float pSeconds, std::function<void()> pCall, GameObject* pOwner = nullptr);
    static Sequence sequence();

    // Stops the tweens driving the object (those of one calling style, or all) and the sequences with a step
    // on it, without callbacks. Returns how many it stopped.
    static int killAll(GameObject& pObject, TweenFamily pFamily = TweenFamily::Any);
    // Only one kind of tween on the object (its punches of position, say).
    static int kill(GameObject& pObject, TweenKind pKind, TweenFamily pFamily = TweenFamily::Any);
    // The object and everything under it: a pooled object being put away.
    static int killAllInTree(GameObject& pRoot);
    // Tweens (and sequences) running on the object.
    static int count(const GameObject& pObject, TweenFamily pFamily = TweenFamily::Any);
    static bool isTweening(const GameObject& pObject) { return count(pObject) > 0; }
    // Tweens and sequences that are still running.
    static std::size_t runningCount();

    // The default ease of the fluent style.
    static constexpr Ease DEFAULT_EASE = Ease::OutQuad;

    // Registers a tween made from a full description (both styles build on this).
    static Tween start(GameObject* pTarget, TweenSettings pSettings, TweenFamily pFamily);

private:
    friend class Sequence;
    static void add(std::shared_ptr<Playable> pPlayable);
    // Files a listed tween or sequence under an object it drives, once.
    static void file(Playable& pPlayable, const GameObject* pObject);
};

}  // namespace engine
