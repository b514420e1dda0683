/*
 * Runs a button that spends tree seeds to put a NAT_FOREST structure on the slot last handed to
 * init. The price is tinted white or red by what the stock allows, first in init and again at
 * every resource event about tree seeds; awake subscribes to these and onDestroy drops the
 * subscription. Grow pays, plants, refreshes the slot's view and closes the slot menu, in that
 * order.
 */
#include "hud/GrowTreeButton.h"

#include "hud/AllResourcesText.h"
#include "hud/SlotMenu.h"
#include "model/DelegatesAndEvents.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void GrowTreeButton::awake()
{
    // Listens from creation, shown or not.
    mResourceUpdated = DelegatesAndEvents::onResourceUpdated.subscribe([this](Resource& pResource) {
        if (pResource.PrimaryType() == Constants::RESOURCE_TYPES::TREE_SEED) {
            checkPrice();
        }
    });
}

void GrowTreeButton::onDestroy()
{
    mResourceUpdated = Subscription();
}

void GrowTreeButton::init(Slot& pSlot)
{
    currentSlot = &pSlot;
    if (growPrice) {
        growPrice->displayResource(&resourcePrice);
    }
    checkPrice();
}

void GrowTreeButton::checkPrice()
{
    const GameInfo* game = GameInfo::Instance();
    if (!growPrice || !game) {
        return;
    }
    const engine::Color color =
        game->allResources.HaveEnoughResourcesFor(resourcePrice) ? engine::Color::white() : AllResourcesText::RED;
    if (gaugeImage) {
        gaugeImage->setColor(color);
    }
    growPrice->resourceText->setColor(color);
}

void GrowTreeButton::Grow()
{
    GameInfo* game = GameInfo::Instance();
    // currentSlot stays null until init has run. All of this is tested before paying, so no seeds
    // are spent without a slot to plant on.
    if (resourcePrice.PrimaryType() == Constants::RESOURCE_TYPES::NONE || !game || !currentSlot) {
        return;
    }
    // The purchase is also the affordability check: when it returns false the slot is left as it
    // was.
    if (!game->allResources.buyWithPrimaryResource(resourcePrice)) {
        return;
    }
    currentSlot->addNaturalStructure(Constants::STRUCTURE_NAMES::NAT_FOREST, false);
    const Planet* planet = currentSlot->parentPlanet;
    // The forest is in the model by now; only a planet on screen has a slot view to bring up to
    // date.
    if (planet && planet->isDisplayedOnScreen() && PlanetView::Instance) {
        if (SlotView* view = PlanetView::Instance->slotViewAt(currentSlot->indexInPlanet)) {
            view->UpdateSlotDisplay();
        }
    }
    if (SlotMenu::Instance) {
        SlotMenu::Instance->hideMenu();
    }
}
