/*
 * Passes each call on to the slot menu, to the home ring reached through it, or to the centred
 * message. When the target does not exist the call does nothing, so callers need no check of their
 * own.
 */
#include "hud/RingMenuHud.h"

#include "hud/CircleHomeMenu.h"
#include "hud/CircleMessage.h"
#include "hud/CivMenuButton.h"
#include "hud/SlotMenu.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"

namespace {

// Null without a slot menu, and also until buildHomeRing has set homeMenuButtons.
CircleHomeMenu* home()
{
    return SlotMenu::Instance ? SlotMenu::Instance->homeMenuButtons : nullptr;
}

}  // namespace

bool RingMenuHud::hasSlotMenu()
{
    return SlotMenu::Instance != nullptr;
}

void RingMenuHud::selectSlot(int pSlotIndex)
{
    // The index is resolved on the planet view first; when that gives no view, the menu keeps its
    // current selection.
    SlotView* view = PlanetView::Instance ? PlanetView::Instance->slotViewAt(pSlotIndex) : nullptr;
    if (SlotMenu::Instance && view) {
        SlotMenu::Instance->selectSlot(*view);
    }
}

void RingMenuHud::displayHomeMenuButton(bool pShow)
{
    if (SlotMenu::Instance) {
        SlotMenu::Instance->displayHomeMenuButton(pShow);
    }
}

void RingMenuHud::InitMenu()
{
    if (CircleHomeMenu* menu = home()) {
        menu->InitMenu();
    }
}

void RingMenuHud::updateInfos()
{
    if (CircleHomeMenu* menu = home()) {
        menu->updateInfos();
    }
}

void RingMenuHud::updateResourcesInfo()
{
    if (CircleHomeMenu* menu = home()) {
        menu->updateResourcesInfo();
    }
}

void RingMenuHud::UpdateCivView(bool pAnimate)
{
    if (CircleHomeMenu* menu = home()) {
        menu->UpdateCivView(pAnimate);
    }
}

void RingMenuHud::displayCircleMessage(const std::string& pText)
{
    if (CircleMessage::instance) {
        CircleMessage::instance->display(pText);
    }
}
