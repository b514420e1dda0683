/*
 * Fills a pooled label with one resource amount, animates it with tweens and puts it back in the
 * pool when the animation ends. A request enters through spawn, which takes an object from the
 * pool, hangs it under the overlay and starts either the rise or the shrinking flight. Both
 * animations end in hideResources, the one way back to the pool, so a label is used for a single
 * showing and must not be kept by the caller beyond it.
 */
#include "planet/FeedbackResource.h"

#include "data/PrefabSO.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float FONT_SIZE = 34;
constexpr engine::Vec2 SIZE{220, 50};

}  // namespace

void FeedbackResource::buildTemplate(engine::GameObject& pObject)
{
    pObject.addComponent<engine::RectTransform>().setSizeDelta(SIZE);
    engine::Label& label = pObject.addComponent<engine::Label>();
    label.setFontSize(FONT_SIZE);
    label.setWrap(false);
    label.setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
    // The label lies over the HUD, so it must not catch the touches meant for what is below it.
    label.setRaycastTarget(false);
    pObject.addComponent<FeedbackResource>().displayPlus = true;
}

FeedbackResource* FeedbackResource::spawn(engine::Transform& pOverlay, const Resource& pResource,
                                          engine::Vec3 pPosition, bool pDisplayInPlanet)
{
    const PrefabSO* table = PrefabSO::current();
    // The table's own prefab name wins; without a table or a name in it, the built-in template is
    // spawned.
    const std::string name = table && !table->feedBackResource.empty() ? table->feedBackResource : TEMPLATE;
    engine::GameObject* object = engine::ObjectPool::spawn(name);
    FeedbackResource* label = object ? object->getComponent<FeedbackResource>() : nullptr;
    if (!label) {
        engine::ObjectPool::despawn(object);
        return nullptr;
    }
    object->transform().setParent(&pOverlay, false);
    if (pDisplayInPlanet) {
        label->displayResources(pResource, pPosition + engine::Vec3{0, 1, 0});
    } else {
        label->displayResource(&pResource);
    }
    object->transform().setPosition(pPosition);
    return label;
}

void FeedbackResource::displayResource(const Resource* pResource)
{
    AllResourcesText::displayResource(pResource);
    engine::GameObject& self = gameObject();
    // The last flight may have left this pooled label shrunk to nothing, so its scale is restored
    // before it shows again.
    transform().setLocalScale({1, 1, 1});
    engine::Tweens::killAll(self);
    engine::Tweens::moveBy(self, {0, RISE, 0}, RISE_SECONDS, engine::Space::World).onComplete([this] {
        hideResources();
    });
}

void FeedbackResource::displayResources(const Resource& pResource, engine::Vec3 pDestination)
{
    displayResource(&pResource);
    engine::GameObject& self = gameObject();
    // Drops the rise that displayResource has just started; otherwise both moves would run, and
    // the rise would hide the label on its own schedule.
    engine::Tweens::killAll(self);
    engine::Tweens::scaleTo(self, {0, 0, 1}, SHRINK_SECONDS).setDelay(SHRINK_DELAY).onComplete([this] {
        hideResources();
    });
    // It covers only part of the way before it vanishes.
    engine::Tweens::moveTo(self, pDestination, FLIGHT_SECONDS);
}

void FeedbackResource::displayResourcesInPlanet(const Resource& pResource)
{
    engine::Vec3 destination;
    if (const engine::Camera* camera = engine::Camera::main()) {
        // The overlay's world is the screen's pixels, y up.
        const engine::Vec2 centre = camera->worldToScreenPoint({0, 0, 0}, engine::Screen::size());
        // Screen points count y downwards, so it is flipped: on a screen 1000 high, 400 becomes
        // 600.
        destination = {centre.x, engine::Screen::size().y - centre.y, 0};
    }
    displayResources(pResource, destination);
}

void FeedbackResource::hideResources()
{
    AllResourcesText::hideResources();
    // A flight still has most of its 10 s to run when the shrinking ends at 0.8 s; left alive, it
    // would go on moving the pooled object.
    engine::Tweens::killAll(gameObject());
    engine::ObjectPool::despawn(&gameObject());
}
