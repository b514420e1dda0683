#include "hud/SlotMenu.h"

#include "hud/CircleHomeMenu.h"
#include "planet/ControleManager.h"
#include "platform/core/GameObject.h"

void SlotMenu::displayHomeMenuButton(bool pDisplay)
{
    homeButtonShown = pDisplay;
    if (homeMenuButtons) {
        homeMenuButtons->gameObject().setActive(pDisplay);
    }
}

void SlotMenu::refreshHomeMenu()
{
    if (homeMenuButtons) {
        homeMenuButtons->updateInfos();
    }
}

void SlotMenu::selectSlot(SlotView& pSlotView)
{
    ++tapsTaken;
    ControleManager* control = ControleManager::Instance;
    if (!control || control->ControlState() == ControleManager::CONTROL_STATE::LAUNCH_SHIP) {
        return;
    }
    if (control->SelectSlot(pSlotView)) {
        openOn = &pSlotView;
        displayHomeMenuButton(false);
    }
}

void SlotMenu::hideMenu()
{
    if (!openOn) {
        return;
    }
    openOn = nullptr;
    if (ControleManager::Instance) {
        // No closing animation yet.
        ControleManager::Instance->DeSelectSlot(0);
    }
}
