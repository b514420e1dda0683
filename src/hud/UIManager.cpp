#include "hud/UIManager.h"

#include "hud/CircleHomeMenu.h"
#include "hud/ScreenManager.h"
#include "hud/SlotMenu.h"
#include "planet/ControleManager.h"
#include "platform/core/GameObject.h"

namespace {

CircleHomeMenu* homeRing()
{
    return SlotMenu::Instance ? SlotMenu::Instance->homeMenuButtons : nullptr;
}

}  // namespace

void UIManager::setPlanetUIActive(bool pActive)
{
    planetUIActive = pActive;
    CircleHomeMenu* home = homeRing();
    if (!home || home->gameObject().activeSelf() == pActive) {
        return;
    }
    if (pActive) {
        displayPlanetUI();
    } else {
        home->gameObject().setActive(false);
    }
}

void UIManager::displayPlanetUI()
{
    ++planetUIRefreshes;
    CircleHomeMenu* home = homeRing();
    if (!home) {
        return;
    }
    const bool onPlanet =
        !ScreenManager::Instance || ScreenManager::Instance->CurrentScreen == ScreenManager::SCREEN::PLANET_SCREEN;
    const bool normal = ControleManager::Instance &&
                        ControleManager::Instance->ControlState() == ControleManager::CONTROL_STATE::NORMAL;
    if (!onPlanet || !normal) {
        home->gameObject().setActive(false);
        return;
    }
    home->updateInfos();
    home->gameObject().setActive(true);
}
