#include "planet/SlotView.h"

#include "data/GoogleSheetDatabase.h"
#include "data/LocalisationDatabase.h"
#include "hud/CircleMessage.h"
#include "model/ArtificialStructure.h"
#include "model/Civ.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "model/SlotActions.h"
#include "planet/CivView.h"
#include "planet/PlanetBodyTouch.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

void SlotView::buildTemplate(engine::GameObject& pObject)
{
    pObject.addComponent<engine::SpriteRenderer>(engine::Sprite{.name = "planet/slot_tile", .pixelsPerUnit = 100});
    auto& view = pObject.addComponent<SlotView>();
    engine::GameObject& collider = engine::GameObject::create(COLLIDER_NAME, &pObject.transform());
    collider.transform().setLocalPosition({0, 0.3f, 0});
    collider.addComponent<engine::BoxCollider2D>().setSize({0.8f, 0.9f});
    collider.getComponent<engine::BoxCollider2D>()->setSensor(true);
    collider.addComponent<SlotViewCollider>(view);
    collider.addComponent<SlotTouch>(view);
    engine::GameObject& anchor = engine::GameObject::create("StructPosition", &pObject.transform());
    anchor.transform().setLocalPosition({0, ANCHOR_HEIGHT, 0});
}

void SlotView::awake()
{
    mAnchor = transform().find("StructPosition");
}

void SlotView::init(Slot& pSlot)
{
    // The template adds this component before the anchor exists.
    if (!mAnchor) {
        mAnchor = transform().find("StructPosition");
    }
    mSlot = &pSlot;
    selected = false;
    setVisibleByPlayer(pSlot.isVisibleByPlayer);
}

void SlotView::setVisibleByPlayer(bool pVisible)
{
    visibleByPlayer = pVisible;
    if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>()) {
        sprite->setColor(pVisible ? engine::Color::white() : engine::Color{0.35f, 0.35f, 0.45f, 1});
    }
}

void SlotView::addACiv(CivView& pCivView, bool)
{
    if (mSlot && pCivView.civ() && mSlot->parentPlanet) {
        mSlot->parentPlanet->addACiv(*mSlot, *pCivView.civ());
    }
    pCivView.transform().setParent(mAnchor ? mAnchor : &transform(), false);
    pCivView.transform().setLocalPosition({0, 0, 0});
    pCivView.transform().setLocalRotationZ(0);
}

bool SlotView::hasStructure() const
{
    return mSlot && mSlot->hasStructure();
}

bool SlotView::construct(Constants::STRUCTURE_NAMES pName, int pLevel)
{
    GameInfo* game = GameInfo::Instance();
    if (!mSlot || !game || !GoogleSheetDatabase::Instance) {
        return false;
    }
    const auto row = GoogleSheetDatabase::Instance->getStructure(pName, pLevel);
    const auto outcome = SlotActions::payForConstruction(*mSlot, row, game->allResources);
    if (outcome != SlotActions::ConstructOutcome::PAID) {
        const std::string_view key = SlotActions::messageKey(outcome);
        if (!key.empty() && CircleMessage::instance) {
            CircleMessage::instance->display(LocalisationDatabase::Instance().getString(key), REFUSAL_MESSAGE_SECONDS);
        }
        return false;
    }
    auto made = std::make_unique<ArtificialStructure>(row, mSlot);
    ArtificialStructure& building = *made;
    mSlot->addStructure(std::move(made));
    building.Appear();
    if (mSlot->parentPlanet) {
        game->addAColonizedPlanet(*mSlot->parentPlanet);
    }
    return true;
}
