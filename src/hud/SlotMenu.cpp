#include "hud/SlotMenu.h"

#include "planet/ControleManager.h"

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
