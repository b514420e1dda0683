/*
 * Shows one interest point of the model, from a pooled object that is reused. build() makes the
 * object's parts once, Init() binds a point and restarts the tweens, and update() then follows the
 * point and decides whether it shows. A hit ends the point and hands the view back to the pool,
 * where it holds no point until the next Init(). The view doesn't own its point: it only borrows
 * the pointer.
 */
#include "map/InterestPointView.h"

#include "data/PrefabSO.h"
#include "game/InterestPoint.h"
#include "game/SoundManager.h"
#include "map/SolarSystemView.h"
#include "model/DelegatesAndEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

#include <memory>

namespace {

constexpr float COLLIDER_SIZE = 1.2f;

}  // namespace

void InterestPointView::build(engine::GameObject& pObject)
{
    auto& view = pObject.addComponent<InterestPointView>();
    engine::GameObject& graph = engine::GameObject::create("Graph", &pObject.transform());
    view.transformGraph = &graph.transform();
    view.typeSprite = &graph.addComponent<engine::SpriteRenderer>();
    view.typeSprite->setSortingOrder(2);
    auto& collider = graph.addComponent<engine::BoxCollider2D>();
    collider.setSize({COLLIDER_SIZE, COLLIDER_SIZE});
    collider.setSensor(true);
    graph.addComponent<InterestPointTouch>(view);
}

void InterestPointView::Init(InterestPoint& pInterestPoint)
{
    mInterestPoint = &pInterestPoint;
    shrinking = false;
    if (const PrefabSO* names = PrefabSO::current(); names && typeSprite) {
        typeSprite->setSprite(engine::Sprite{.name = names->asteroidOf(pInterestPoint.asteroidType)});
    }
    // A reused object may still carry tweens from its last use, such as the shrinking one, which
    // would fight the growth started here.
    engine::Tweens::killAll(gameObject());
    transform().setLocalScale({0, 0, 1});
    engine::Tweens::scaleTo(gameObject(), {1, 1, 1}, APPEAR_SECONDS);
    if (transformGraph) {
        engine::Tweens::killAll(transformGraph->gameObject());
        // A full turn takes a random 0.5 to 2, so neighbours don't spin in step. Linear easing
        // makes the endless loops join without a visible pause.
        engine::Tweens::rotateBy(transformGraph->gameObject(), {0, 0, -360}, engine::Random::range(0.5f, 2.f))
            .setEase(engine::Ease::Linear)
            .setLoops(-1);
    }
}

bool InterestPointView::isVisible() const
{
    return mInterestPoint && !mInterestPoint->wasActivated;
}

void InterestPointView::setVisible(bool pValue)
{
    // Only the child is switched off. The view's own object stays active, so update() goes on
    // running and can show the picture again.
    if (transformGraph) {
        transformGraph->gameObject().setActive(pValue);
    }
}

bool InterestPointView::graphShown() const
{
    return transformGraph && transformGraph->gameObject().activeSelf();
}

engine::Vec3 InterestPointView::getCoordonates() const
{
    return mInterestPoint ? engine::Vec3{mInterestPoint->xPosition, mInterestPoint->yPosition, 0} : engine::Vec3{};
}

void InterestPointView::setCoordonates(engine::Vec3 pCoordonates)
{
    if (mInterestPoint) {
        mInterestPoint->xPosition = pCoordonates.x;
        mInterestPoint->yPosition = pCoordonates.y;
    }
}

void InterestPointView::update()
{
    if (!mInterestPoint) {
        return;
    }
    const engine::Vec3 at = transform().localPosition();
    // Covers a hundredth of the remaining gap each frame: from 10 units away it moves 0.1, then
    // 0.099, so it slows as it closes in.
    transform().setLocalPosition(engine::lerp(at, getCoordonates(), FOLLOW));
    if (Constants::IS_DEBUG) {
        setVisible(true);
        return;
    }
    if (mInterestPoint->isDead) {
        // Out of the system: it shrinks away, once.
        if (!shrinking) {
            // Without the flag every frame would start a new tween.
            shrinking = true;
            engine::Tweens::scaleTo(gameObject(), {0, 0, 0}, SHRINK_SECONDS);
        }
        return;
    }
    const SolarSystemView* map = SolarSystemView::Instance;
    setVisible(map && map->isElementVisibleByPlayer(transform().position()) && isVisible());
}

void InterestPointView::takeDamage(int /*pDamage*/)
{
    // After release() there is no point, so a second hit on the same asteroid ends here and can't
    // destroy it twice.
    if (!gameObject().activeInHierarchy() || !mInterestPoint) {
        return;
    }
    InterestPoint& point = *mInterestPoint;
    // Kept alive until every view has heard of its end.
    const std::unique_ptr<InterestPoint> owned = point.Destroy();
    const PrefabSO* names = PrefabSO::current();
    if (names && transform().parent()) {
        // The blast hangs beside the asteroid, not under it, because the asteroid goes back to the
        // pool at once while the blast stays for EXPLOSION_SECONDS.
        engine::GameObject& blast = engine::GameObject::create("AsteroidExplosion", transform().parent());
        blast.transform().setPosition(transform().position());
        blast.addComponent<engine::SpriteRenderer>(engine::Sprite{.name = names->asteroidExplosion})
            .setSortingOrder(12);
        engine::destroy(blast, EXPLOSION_SECONDS);
    }
    if (SoundManager* sound = SoundManager::Instance) {
        sound->playSound(SoundManager::SOUND_ID::MISSILE_EXPLOSION);
    }
    // Listeners get a reference, so this must come while the point is still owned here. release()
    // then drops the view's pointer before the point is freed at the end of the function.
    DelegatesAndEvents::AsteroidDestroyed(point);
    release();
}

void InterestPointView::release()
{
    // Cleared before the object goes back, so that no pooled view points to a freed point.
    mInterestPoint = nullptr;
    shrinking = false;
    engine::ObjectPool::despawn(&gameObject());
}

void InterestPointTouch::onPointerUpAsButton()
{
    if (view && view->isVisible()) {
        // The amount plays no part: takeDamage() ignores it and a single hit destroys.
        view->takeDamage(10);
    }
}
