/*
 * Builds a block as a physics body with two child pictures, then dresses it for a resource.
 * buildTemplate takes sizes, mass and picture names from the view table and leaves the names in
 * the component's fields, where setResource reads them. setResource has two paths: a rising block
 * leaves the simulation and is moved by a tween, while a plain one is tinted and handed to the
 * physics. Both paths set face, scale, colour, body and icon, so none of these carries over from
 * an earlier resource.
 */
#include "planet/ResourceBloc.h"

#include "data/PrefabSO.h"
#include "model/Resource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace {

// The block's pictures are this many pixels wide. A plain face is drawn one table unit wide at the block's scale 1,
// a rising badge twice that, so that the science and ascension marks read.
constexpr float PICTURE_PIXELS = 100;
constexpr float BADGE_SIZE = 2;
constexpr float ICON_PIXELS = 64;
// The icon covers most of the block's face.
constexpr float ICON_SHARE = 0.7f;

// The sprite has no picture name yet; setResource fills it in. More pixels per unit draw the same
// picture smaller.
engine::SpriteRenderer& picture(engine::GameObject& pParent, const char* pName, float pPixelsPerUnit, int pOrder)
{
    engine::GameObject& object = engine::GameObject::create(pName, &pParent.transform());
    auto& renderer = object.addComponent<engine::SpriteRenderer>(engine::Sprite{.pixelsPerUnit = pPixelsPerUnit});
    renderer.setSortingLayer(engine::SortingLayer::Planet);
    renderer.setSortingOrder(pOrder);
    return renderer;
}

}  // namespace

void ResourceBloc::buildTemplate(engine::GameObject& pObject)
{
    const PrefabSO* table = PrefabSO::current();
    const PrefabSO::Blocs rules = table ? table->blocs : PrefabSO::Blocs{};
    // The unit divides the picture sizes below and is the side of the box, so zero or less falls
    // back to 1.
    const float unit = rules.unit > 0 ? rules.unit : 1;
    auto& view = pObject.addComponent<ResourceBloc>();
    auto& box = pObject.addComponent<engine::BoxCollider2D>();
    box.setPriority(PICK_PRIORITY);
    view.rigidBody2D = &pObject.addComponent<engine::Rigidbody2D>();
    if (rules.mass > 0) {
        view.rigidBody2D->setMass(rules.mass);
    }
    // The object's scale is the block's size in table units.
    view.resourceSpriteRenderer = &picture(pObject, "Bloc", PICTURE_PIXELS / (unit * BADGE_SIZE), SORTING_ORDER);
    // With a unit of 1 this gives 64 / 0.7, about 91 pixels per unit, so a 64 pixel icon spans 0.7
    // of the box. One order higher keeps it in front of the face.
    view.iconSpriteRenderer = &picture(pObject, "Icon", ICON_PIXELS / (unit * ICON_SHARE), SORTING_ORDER + 1);
    // The face is built at badge size: with a unit of 1, 100 pixels at 50 per unit span 2 units.
    // Half scale brings a plain block down to 1, the side of its box.
    view.defaultScale = {1 / BADGE_SIZE, 1 / BADGE_SIZE, 1};
    view.iconSpriteRenderer->gameObject().setActive(false);
    if (table) {
        view.defaultSprite = table->blocDefaultSprite;
        view.scienceSprite = table->blocScienceSprite;
        view.ascentionSprite = table->blocAscensionSprite;
    }
    // Sized for the plain face, not the wider badge, since rising blocks are not simulated.
    box.setSize({unit, unit});
}

bool ResourceBloc::rises(Constants::RESOURCE_TYPES pType)
{
    return pType == Constants::RESOURCE_TYPES::SCIENCE_UNIT || pType == Constants::RESOURCE_TYPES::ASCENSION;
}

bool ResourceBloc::showsIcon() const
{
    return iconSpriteRenderer && iconSpriteRenderer->gameObject().activeSelf();
}

void ResourceBloc::SetActiveRigidBody(bool pActive)
{
    if (rigidBody2D) {
        rigidBody2D->setSimulated(pActive);
    }
}

void ResourceBloc::setResource(const Resource& pResource)
{
    mType = pResource.PrimaryType();
    const PrefabSO* table = PrefabSO::current();
    engine::GameObject* icon = iconSpriteRenderer ? &iconSpriteRenderer->gameObject() : nullptr;
    if (rises(mType)) {
        if (resourceSpriteRenderer) {
            // The sprite is copied, renamed and set back, which keeps the pixels per unit chosen
            // in buildTemplate.
            engine::Sprite face = resourceSpriteRenderer->sprite();
            face.name = mType == Constants::RESOURCE_TYPES::SCIENCE_UNIT ? scienceSprite : ascentionSprite;
            resourceSpriteRenderer->setSprite(face);
            // Drawn at its picture's own size: the rising ones are badges, larger than a plain block's face.
            resourceSpriteRenderer->transform().setLocalScale({1, 1, 1});
            resourceSpriteRenderer->setColor(engine::Color::white());
        }
        // Stopped before the tween starts, so that physics and tween do not both move the block.
        SetActiveRigidBody(false);
        if (icon) {
            icon->setActive(false);
        }
        // The move is relative, so an earlier rise still running would add to this one.
        engine::Tweens::killAll(gameObject());
        const float by = table ? table->blocs.riseBy : 0;
        const float seconds = table ? table->blocs.riseFor : 0;
        engine::Tweens::moveBy(gameObject(), {0, by, 0}, seconds);
        return;
    }
    if (resourceSpriteRenderer) {
        engine::Sprite face = resourceSpriteRenderer->sprite();
        face.name = defaultSprite;
        resourceSpriteRenderer->setSprite(face);
        resourceSpriteRenderer->transform().setLocalScale(defaultScale);
        resourceSpriteRenderer->setColor(table ? table->primaryResourceColorOf(mType) : engine::Color::white());
    }
    SetActiveRigidBody(true);
    if (icon) {
        // Strictly above the threshold: if it were 2, a block of scale 2 would show no icon and
        // one of scale 3 would. Without a table there is no icon either.
        const bool large = table && transform().localScale().x > static_cast<float>(table->blocs.iconAboveScale);
        if (large) {
            engine::Sprite shown = iconSpriteRenderer->sprite();
            shown.name = table->resourceIconOf(mType);
            iconSpriteRenderer->setSprite(shown);
        }
        icon->setActive(large);
    }
}
