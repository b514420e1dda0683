/*
 * Owns the list of live tweens and sequences and moves them on once per frame. A new one is built,
 * put in the added list and, if it has a target, filed under that object; the next step joins it
 * to the running list and advances it. Killing takes nothing out of the lists: ended entries stay
 * until the sweep at the end of a step, which also removes them from the index by object. Lists
 * and index therefore have to change together, and only step and reset shrink them.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/SequenceState.h"
#include "platform/tween/TweenState.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// The two vectors share ownership, while byObject holds plain pointers to the same playables, so
// an entry must leave byObject before its shared pointer is dropped. Object addresses serve only
// as keys and are not read through, which lets an entry be removed after its object is gone.
struct TweenList {
    std::vector<std::shared_ptr<Playable>> running;
    // Made since the last step began: they join at the next one.
    std::vector<std::shared_ptr<Playable>> added;
    // Every listed tween and sequence under each object it drives; views stop an object's tweens before almost
    // every display, and a scan of every running tween for each would grow with the square of the scene.
    std::unordered_map<const GameObject*, std::vector<Playable*>> byObject;
};

// Built on first use and shared by every method here. Nothing locks it, so all calls have to come
// from one thread.
TweenList& list()
{
    static TweenList s;
    return s;
}

// Sets what the fluent tweens have in common; the rest keeps the TweenSettings defaults, such as
// relation To, world space, all axes and one round, until the caller overwrites it.
TweenSettings shape(TweenKind pKind, Vec3 pValue, float pSeconds, Ease pEase)
{
    TweenSettings settings;
    settings.kind = pKind;
    settings.value = pValue;
    settings.duration = pSeconds;
    settings.ease = pEase;
    return settings;
}

// Serves the shakes too, which pass an elasticity of 1 because their callers cannot choose one.
TweenSettings punch(TweenKind pKind, Vec3 pAmount, float pSeconds, int pVibrato, float pElasticity)
{
    TweenSettings settings = shape(pKind, pAmount, pSeconds, Ease::Linear);
    settings.space = Space::Local;
    settings.vibrato = pVibrato;
    settings.elasticity = pElasticity;
    return settings;
}

// A running, top-level tween or sequence of that kind and style on the object.
bool selected(const Playable& pPlayable, const GameObject& pObject, TweenKind pKind, TweenFamily pFamily)
{
    // Being filed is not enough: an ended tween stays filed until the next sweep, and a nested one
    // is left to its sequence.
    return !pPlayable.nested() && pPlayable.running() &&
           (pFamily == TweenFamily::Any || pPlayable.family() == pFamily) &&
           (pKind == TweenKind::Any || pPlayable.kind() == pKind) && pPlayable.drives(pObject);
}

// Covers the added list too, so tweens made since the last step are not missed. The visitor must
// not add or remove entries, since that would upset the loops.
template <class F>
void forEachListed(F&& pVisit)
{
    for (auto* tweens : {&list().running, &list().added}) {
        for (const auto& playable : *tweens) {
            pVisit(*playable);
        }
    }
}

// Looks up with find rather than the index operator, so that asking about an object without tweens
// creates no empty entry. The visitor must not file anything under this object while the loop
// runs, as the vector could reallocate.
template <class F>
void forEachFiledUnder(const GameObject& pObject, F&& pVisit)
{
    const auto found = list().byObject.find(&pObject);
    if (found == list().byObject.end()) {
        return;
    }
    for (Playable* playable : found->second) {
        pVisit(*playable);
    }
}

}  // namespace

void Tweens::install()
{
    Engine::setTweenHook([](float pDelta, float pUnscaled) { step(pDelta, pUnscaled); });
}

void Tweens::add(std::shared_ptr<Playable> pPlayable)
{
    // Has to be set before file is called, which ignores anything not listed.
    pPlayable->mListed = true;
    list().added.push_back(std::move(pPlayable));
}

// Writes the link on both sides: the playable remembers the object and the object's entry points
// to the playable. The sweep in step follows mFiledUnder and uses the entry it finds without a
// check, so neither side may be changed alone. A null object is skipped, and so is a repeat, which
// would make count see the same playable twice.
void Tweens::file(Playable& pPlayable, const GameObject* pObject)
{
    if (!pObject || !pPlayable.mListed ||
        std::find(pPlayable.mFiledUnder.begin(), pPlayable.mFiledUnder.end(), pObject) != pPlayable.mFiledUnder.end()) {
        return;
    }
    pPlayable.mFiledUnder.push_back(pObject);
    list().byObject[pObject].push_back(&pPlayable);
}

Tween Tweens::start(GameObject* pTarget, TweenSettings pSettings, TweenFamily pFamily)
{
    auto state = std::make_shared<TweenState>(pTarget, std::move(pSettings));
    state->setFamily(pFamily);
    add(state);
    file(*state, pTarget);
    return Tween(state);
}

void Tweens::step(float pDeltaSeconds, float pUnscaledDeltaSeconds)
{
    TweenList& tweens = list();
    // The move leaves null pointers behind in added, which the clear then drops.
    tweens.running.insert(tweens.running.end(), std::make_move_iterator(tweens.added.begin()),
                          std::make_move_iterator(tweens.added.end()));
    tweens.added.clear();
    // By index over the tweens present now: callbacks may add (to added) or kill, never remove.
    const std::size_t count = tweens.running.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy rather than a reference, so the playable stays alive throughout its own advance.
        const std::shared_ptr<Playable> playable = tweens.running[i];
        // Also passes over a tween that an earlier one's callback killed during this same loop.
        if (playable->nested() || !playable->running()) {
            continue;
        }
        playable->advance(playable->unscaled() ? pUnscaledDeltaSeconds : pDeltaSeconds);
    }
    // Sweeps out what has ended and what has been nested in a sequence since it was listed. Each
    // is unfiled first, because byObject would otherwise keep a pointer that may dangle once the
    // list lets go. Tweens added by callbacks during this step are not looked at until the next
    // one.
    std::erase_if(tweens.running, [&tweens](const std::shared_ptr<Playable>& pPlayable) {
        if (!pPlayable->nested() && pPlayable->running()) {
            return false;
        }
        for (const GameObject* object : pPlayable->mFiledUnder) {
            const auto filed = tweens.byObject.find(object);
            std::erase(filed->second, pPlayable.get());
            // Dropping empty entries keeps the map from growing with every object that was ever
            // tweened.
            if (filed->second.empty()) {
                tweens.byObject.erase(filed);
            }
        }
        pPlayable->mFiledUnder.clear();
        pPlayable->mListed = false;
        return true;
    });
}

void Tweens::reset()
{
    // Handles may keep tweens alive past this; they are no longer filed anywhere.
    forEachListed([](Playable& pPlayable) {
        pPlayable.mFiledUnder.clear();
        pPlayable.mListed = false;
    });
    // Comes after the loop above, which needs the old lists to reach each playable.
    list() = TweenList{};
}

Tween Tweens::moveTo(GameObject& pObject, Vec3 pPosition, float pSeconds, Space pSpace, Axes pAxes)
{
    TweenSettings settings = shape(TweenKind::Move, pPosition, pSeconds, DEFAULT_EASE);
    settings.space = pSpace;
    settings.axes = pAxes;
    return start(&pObject, std::move(settings), TweenFamily::Fluent);
}

Tween Tweens::moveBy(GameObject& pObject, Vec3 pChange, float pSeconds, Space pSpace)
{
    TweenSettings settings = shape(TweenKind::Move, pChange, pSeconds, DEFAULT_EASE);
    settings.relation = TweenRelation::By;
    settings.space = pSpace;
    return start(&pObject, std::move(settings), TweenFamily::Fluent);
}

Tween Tweens::scaleTo(GameObject& pObject, Vec3 pScale, float pSeconds, Axes pAxes)
{
    TweenSettings settings = shape(TweenKind::Scale, pScale, pSeconds, DEFAULT_EASE);
    settings.axes = pAxes;
    return start(&pObject, std::move(settings), TweenFamily::Fluent);
}

Tween Tweens::rotateTo(GameObject& pObject, Vec3 pDegrees, float pSeconds, Space pSpace, Axes pAxes)
{
    TweenSettings settings = shape(TweenKind::Rotate, pDegrees, pSeconds, DEFAULT_EASE);
    // A turn knows only world and local space here, so Self is treated as Local.
    settings.space = pSpace == Space::World ? Space::World : Space::Local;
    settings.axes = pAxes;
    return start(&pObject, std::move(settings), TweenFamily::Fluent);
}

Tween Tweens::rotateBy(GameObject& pObject, Vec3 pDegrees, float pSeconds, Axes pAxes)
{
    TweenSettings settings = shape(TweenKind::Rotate, pDegrees, pSeconds, DEFAULT_EASE);
    settings.relation = TweenRelation::By;
    settings.space = Space::Local;
    settings.axes = pAxes;
    return start(&pObject, std::move(settings), TweenFamily::Fluent);
}

Tween Tweens::punchPosition(GameObject& pObject, Vec3 pAmount, float pSeconds, int pVibrato, float pElasticity)
{
    return start(&pObject, punch(TweenKind::PunchPosition, pAmount, pSeconds, pVibrato, pElasticity),
                 TweenFamily::Fluent);
}

Tween Tweens::punchScale(GameObject& pObject, Vec3 pAmount, float pSeconds, int pVibrato, float pElasticity)
{
    return start(&pObject, punch(TweenKind::PunchScale, pAmount, pSeconds, pVibrato, pElasticity), TweenFamily::Fluent);
}

// The mask is built from the non-zero components: {0, 0, 15} gives 4, Axes::Z, and {10, 0, 15}
// gives 1 | 4 = 5, Axes::XZ. An amount of zero drives no axis.
Tween Tweens::punchRotation(GameObject& pObject, Vec3 pDegrees, float pSeconds, int pVibrato, float pElasticity)
{
    TweenSettings settings = punch(TweenKind::PunchRotation, pDegrees, pSeconds, pVibrato, pElasticity);
    // Only the axes that are punched, so that a flat punch adds no tilt.
    settings.axes =
        static_cast<Axes>((pDegrees.x != 0 ? 1 : 0) | (pDegrees.y != 0 ? 2 : 0) | (pDegrees.z != 0 ? 4 : 0));
    return start(&pObject, std::move(settings), TweenFamily::Fluent);
}

Tween Tweens::shakeScale(GameObject& pObject, Vec3 pAmount, float pSeconds, int pVibrato)
{
    return start(&pObject, punch(TweenKind::ShakeScale, pAmount, pSeconds, pVibrato, 1), TweenFamily::Fluent);
}

Tween Tweens::shakePosition(GameObject& pObject, Vec3 pAmount, float pSeconds, int pVibrato)
{
    return start(&pObject, punch(TweenKind::ShakePosition, pAmount, pSeconds, pVibrato, 1), TweenFamily::Fluent);
}

// Without an owner the tween is filed under no object, so kill and count cannot find it; it is
// reached through its handle.
Tween Tweens::value(float pFrom, float pTo, float pSeconds, std::function<void(float)> pSetter, GameObject* pOwner)
{
    TweenSettings settings = shape(TweenKind::Value, {pTo, 0, 0}, pSeconds, DEFAULT_EASE);
    settings.valueFrom = pFrom;
    settings.setter = std::move(pSetter);
    return start(pOwner, std::move(settings), TweenFamily::Fluent);
}

// A tween of no length whose delay is the wait and whose completion is the call: for 2 seconds,
// delay is 2 and duration 0. Stopping it without callbacks therefore cancels the call.
Tween Tweens::delayedCall(float pSeconds, std::function<void()> pCall, GameObject* pOwner)
{
    TweenSettings settings = shape(TweenKind::Call, {}, 0, Ease::Linear);
    settings.delay = pSeconds;
    settings.onComplete = std::move(pCall);
    return start(pOwner, std::move(settings), TweenFamily::Fluent);
}

// A new sequence has no object yet, so unlike start this files nothing; until it is filed, kill
// and count on an object do not see it.
Sequence Tweens::sequence()
{
    auto state = std::make_shared<SequenceState>();
    add(state);
    return Sequence(state);
}

// Entries are only told to stop and remain filed until the next sweep, so the vector being walked
// does not change.
int Tweens::kill(GameObject& pObject, TweenKind pKind, TweenFamily pFamily)
{
    int stopped = 0;
    forEachFiledUnder(pObject, [&](Playable& pPlayable) {
        if (selected(pPlayable, pObject, pKind, pFamily)) {
            pPlayable.kill();
            ++stopped;
        }
    });
    return stopped;
}

int Tweens::killAll(GameObject& pObject, TweenFamily pFamily)
{
    return kill(pObject, TweenKind::Any, pFamily);
}

// Takes both calling styles and every kind, as killAll is left at its default family.
int Tweens::killAllInTree(GameObject& pRoot)
{
    int stopped = killAll(pRoot);
    pRoot.transform().forEachDescendant(
        [&stopped](Transform& pDescendant) { stopped += killAll(pDescendant.gameObject()); });
    return stopped;
}

int Tweens::count(const GameObject& pObject, TweenFamily pFamily)
{
    int found = 0;
    forEachFiledUnder(pObject, [&](Playable& pPlayable) {
        if (selected(pPlayable, pObject, TweenKind::Any, pFamily)) {
            ++found;
        }
    });
    return found;
}

// Goes through the whole list, unlike count, and includes tweens still waiting for their first
// step.
std::size_t Tweens::runningCount()
{
    std::size_t count = 0;
    forEachListed([&count](Playable& pPlayable) { count += !pPlayable.nested() && pPlayable.running() ? 1 : 0; });
    return count;
}

}  // namespace engine
