#include "hud/HudAdapter.h"

#include "hud/CommonBottomUI.h"
#include "hud/ScreenManager.h"
#include "hud/ScreenUI.h"
#include "hud/SlotMenu.h"
#include "hud/UIManager.h"

bool HudAdapter::isDuringGame() const
{
    return ScreenManager::Instance && ScreenManager::Instance->isDuringGame();
}

Constants::SCREEN_TYPES HudAdapter::CurrentScreen() const
{
    return ScreenManager::Instance ? ScreenManager::Instance->CurrentScreen : Constants::SCREEN_TYPES::TASK_SCREEN;
}

void HudAdapter::displayPlanet()
{
    if (ScreenManager::Instance) {
        ScreenManager::Instance->displayPlanet();
    }
}

void HudAdapter::displaySolarystemUI(Planet* pPlanet, bool pShow)
{
    if (ScreenManager::Instance) {
        ScreenManager::Instance->displaySolarystemUI(pPlanet, pShow);
    }
}

void HudAdapter::bottomBarDisplayPlanet()
{
    if (ScreenManager::Instance && ScreenManager::Instance->commonBottomUI) {
        ScreenManager::Instance->commonBottomUI->DisplayPlanet();
    }
}

void HudAdapter::DisplayTuto(Constants::TUTO_TYPES pTuto)
{
    if (ScreenUI::Instance) {
        ScreenUI::Instance->DisplayTuto(pTuto);
    }
}

void HudAdapter::displayVictory(int pScore, int pDays, Constants::RANK pRank, Constants::VICTORY_OPTION pOption,
                                bool pAllCivsDead)
{
    if (ScreenUI::Instance) {
        ScreenUI::Instance->displayVictory(pScore, pDays, pRank, pOption, pAllCivsDead);
    }
}

void HudAdapter::setDisplayResources(bool pShow)
{
    if (ScreenUI::Instance) {
        ScreenUI::Instance->setDisplayResources(pShow);
    }
}

void HudAdapter::hidePausePopup()
{
    if (ScreenUI::Instance) {
        ScreenUI::Instance->hidePausePopup();
    }
}

void HudAdapter::setCinematicMode(bool pValue)
{
    if (UIManager::Instance) {
        UIManager::Instance->setCinematicMode(pValue);
    }
}

void HudAdapter::UpdateTags()
{
    if (UIManager::Instance) {
        UIManager::Instance->UpdateTags();
    }
}
