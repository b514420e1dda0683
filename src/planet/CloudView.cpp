/*
 * Makes a cloud orbit by turning its root object, while the puff hangs off-centre as a child and
 * is swept round with it. buildTemplate lays out the root, the puff and a hidden rain child; init
 * then derives the turn from the planet's wind and picks a random height. Both find the children
 * by name, so the names must stay in step.
 */
#include "planet/CloudView.h"

#include "data/PrefabSO.h"
#include "model/Planet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace {

// A wind of 10 takes 400 s a revolution.
constexpr float REVOLUTION_AT_WIND_ONE = 4000;
constexpr float LIFETIME_MINUTE = 60;

}  // namespace

void CloudView::buildTemplate(engine::GameObject& pObject)
{
    pObject.addComponent<CloudView>();
    engine::GameObject& puff = engine::GameObject::create("Puff", &pObject.transform());
    auto& sprite = puff.addComponent<engine::SpriteRenderer>(
        engine::Sprite{.name = PrefabSO::currentPicture(&PrefabSO::cloudPuff)});
    sprite.setSortingOrder(5);
    engine::GameObject& rain = engine::GameObject::create("Rain", &puff.transform());
    rain.addComponent<engine::SpriteRenderer>(engine::Sprite{.name = PrefabSO::currentPicture(&PrefabSO::rainDrop)});
    rain.transform().setLocalPosition({0, -0.4f, 0});
    rain.setActive(false);
}

engine::GameObject* CloudView::puff()
{
    engine::Transform* found = transform().find("Puff");
    return found ? &found->gameObject() : nullptr;
}

void CloudView::init(Planet& pPlanet)
{
    // Ends the turn of an earlier init, which would otherwise run on beside the new one and add
    // its own rotation.
    engine::Tweens::killAll(gameObject());
    const int wind = pPlanet.windSpeed;
    // No wind: the cloud stands where it is, rather than taking forever to turn once.
    revolutionSeconds = wind > 0 ? REVOLUTION_AT_WIND_ONE / static_cast<float>(wind) : 0;
    if (revolutionSeconds > 0) {
        // Linear easing and incremental loops make each turn start where the last one ended, at
        // the same speed.
        engine::Tweens::rotateBy(gameObject(), {0, 0, -360}, revolutionSeconds)
            .setEase(engine::Ease::Linear)
            .setLoops(-1, engine::LoopType::Incremental);
    }
    // With the default 1.2, a wind of 10 gives 400 * 1.2 / 60 = 8 s; no wind gives 0.
    startLifetime = revolutionSeconds * initLifeTime / LIFETIME_MINUTE;
    height = engine::Random::range(MIN_HEIGHT, MAX_HEIGHT);
    if (engine::GameObject* shown = puff()) {
        shown->transform().setLocalPosition({0, height, 0});
        if (engine::Transform* rain = shown->transform().find("Rain")) {
            rain->gameObject().setActive(false);
        }
    }
}
