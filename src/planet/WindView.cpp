/*
 * Runs a gust as an endless cycle of hidden pause and visible sweep. init() turns the object to a
 * random angle and the end of that turn calls hide(); hide() schedules show(), and the end of
 * show()'s rotation calls hide() again. The streak is a child set away from the pivot, so rotating
 * the parent carries it along an arc.
 */
#include "planet/WindView.h"

#include "data/PrefabSO.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr float SNAP_SECONDS = 0.001f;
constexpr float MIN_HEIGHT = 3;
constexpr float MAX_HEIGHT = 4;

}  // namespace

void WindView::buildTemplate(engine::GameObject& pObject)
{
    pObject.addComponent<WindView>();
    engine::GameObject& streak = engine::GameObject::create("WindEffect", &pObject.transform());
    auto& sprite = streak.addComponent<engine::SpriteRenderer>(
        engine::Sprite{.name = PrefabSO::currentPicture(&PrefabSO::windStreak)});
    sprite.setSortingOrder(6);
    streak.setActive(false);
}

// The child is found by name, which must match the one given in buildTemplate(). If it is missing,
// the cycle goes on without a picture.
engine::GameObject* WindView::effect()
{
    engine::Transform* found = transform().find("WindEffect");
    return found ? &found->gameObject() : nullptr;
}

bool WindView::effectShown() const
{
    const engine::Transform* found = const_cast<WindView*>(this)->transform().find("WindEffect");
    return found && found->gameObject().activeSelf();
}

void WindView::init(int pWindForce)
{
    windForce = pWindForce;
    if (engine::GameObject* shown = effect()) {
        shown->setActive(false);
    }
    const auto angle = static_cast<float>(engine::Random::range(0, 360));
    engine::Tweens::rotateTo(gameObject(), {0, 0, angle}, SNAP_SECONDS).onComplete([this] { hide(); });
}

void WindView::hide()
{
    if (engine::GameObject* shown = effect()) {
        shown->setActive(false);
    }
    // A named call of this gust: putting the gust back in the pool cancels it.
    invoke("show", engine::Random::range(MIN_PAUSE, MAX_PAUSE), [this] { show(); });
}

void WindView::show()
{
    // Ends any rotation still running, so that two tweens do not turn the gust at once.
    engine::Tweens::killAll(gameObject());
    if (engine::GameObject* shown = effect()) {
        shown->setActive(true);
        shown->transform().setLocalPosition({0, engine::Random::range(MIN_HEIGHT, MAX_HEIGHT), 0});
    }
    // The turn is relative, so sweeps add up: from 90 degrees the first ends at 55 and the second
    // at 20.
    engine::Tweens::rotateBy(gameObject(), {0, 0, SWEEP_DEGREES}, SWEEP_SECONDS)
        .setEase(engine::Ease::OutQuart)
        .onComplete([this] { hide(); });
}
