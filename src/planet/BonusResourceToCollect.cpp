/*
 * Builds the bonus crate's template and pays out its content. Init() arms a crate by clearing
 * mPaid and Collect() sets it again, so one Init() leads to at most one payment, whoever calls. A
 * touch goes through the same Collect() and adds the sound and the flying resource only if its own
 * call paid.
 */
#include "planet/BonusResourceToCollect.h"

#include "data/PrefabSO.h"
#include "game/SoundManager.h"
#include "hud/ScreenUI.h"
#include "model/GameInfo.h"
#include "planet/PlanetView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr float PICTURE_PIXELS = 100;
constexpr float ICON_PIXELS = 64;
// The icon fills the crate's pale panel.
constexpr float ICON_SHARE = 0.6f;

}  // namespace

void BonusResourceToCollect::buildTemplate(engine::GameObject& pObject)
{
    const PrefabSO* table = PrefabSO::current();
    // A missing table or a size of zero or less gives a crate of 1 unit, which also keeps the
    // divisions by size below valid.
    const float size = table && table->blocs.crateSize > 0 ? table->blocs.crateSize : 1;
    auto& crate = pObject.addComponent<BonusResourceToCollect>();
    auto& box = pObject.addComponent<engine::BoxCollider2D>();
    box.setSize({size, size});
    box.setPriority(PICK_PRIORITY);
    auto& body = pObject.addComponent<engine::Rigidbody2D>();
    if (table && table->blocs.crateMass > 0) {
        body.setMass(table->blocs.crateMass);
    }
    const auto picture = [&](const char* pName, engine::Sprite pSprite, int pOrder) -> engine::SpriteRenderer& {
        engine::GameObject& object = engine::GameObject::create(pName, &pObject.transform());
        auto& renderer = object.addComponent<engine::SpriteRenderer>(std::move(pSprite));
        renderer.setSortingLayer(engine::SortingLayer::Planet);
        renderer.setSortingOrder(pOrder);
        return renderer;
    };
    // For a size of 0.5 this is 100 / 0.5 = 200 pixels per unit, so a picture 100 pixels wide
    // covers 0.5 units.
    picture("Crate", {.name = table ? table->crateSprite : std::string(), .pixelsPerUnit = PICTURE_PIXELS / size},
            SORTING_ORDER);
    // With the same size, 64 / (0.5 * 0.6) is about 213, so 64 pixels cover 0.3 units, 60% of the
    // crate. One order higher draws it over the crate.
    crate.iconSprite = &picture("Icon", {.pixelsPerUnit = ICON_PIXELS / (size * ICON_SHARE)}, SORTING_ORDER + 1);
}

void BonusResourceToCollect::Init(const Resource& pResource, Planet* pPlanet)
{
    resource = pResource;
    planet = pPlanet;
    mPaid = false;
    const PrefabSO* table = PrefabSO::current();
    if (iconSprite && table && pResource.PrimaryType() != Constants::RESOURCE_TYPES::NONE) {
        // Only the name of the copy changes, so the pixels per unit set by the template are kept.
        engine::Sprite icon = iconSprite->sprite();
        icon.name = table->resourceIconOf(pResource.PrimaryType());
        iconSprite->setSprite(icon);
    }
}

bool BonusResourceToCollect::Collect()
{
    // mPaid starts out true, so a crate that never went through Init() pays nothing either.
    if (mPaid) {
        return false;
    }
    mPaid = true;
    if (GameInfo* game = GameInfo::Instance()) {
        game->allResources.addResource(resource);
    }
    if (PlanetView::Instance) {
        PlanetView::Instance->RemoveTransformInGravityField(gameObject());
    }
    if (!gameObject().isDestroyed()) {
        engine::ObjectPool::despawn(&gameObject());
    }
    return true;
}

void BonusResourceToCollect::onPointerDown()
{
    // Where the crate is, read before it goes back to the pool.
    const engine::Vec3 at = transform().position();
    // Copied for the same reason: once pooled, the crate can be given another content by Init().
    const Resource content = resource;
    if (!Collect()) {
        return;
    }
    if (SoundManager::Instance) {
        SoundManager::Instance->playSound(SoundManager::SOUND_ID::GRAB_LOOT_CRATE);
    }
    const engine::Camera* camera = engine::Camera::main();
    if (ScreenUI::Instance && camera) {
        // The overlay's world is the screen's pixels, y up.
        const engine::Vec2 screen = engine::Screen::size();
        const engine::Vec2 point = camera->worldToScreenPoint(at, screen);
        // The y is turned over: on a screen 1280 pixels high, a point at 200 becomes 1080.
        ScreenUI::Instance->displayFeedBackResource(content, {point.x, screen.y - point.y, 0});
    }
}
