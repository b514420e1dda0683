/*
 * Passes the HudPort calls on to the HUD singleton that handles them: ScreenManager, ScreenUI,
 * UIManager, SimulationTimer or LogUI. Each call looks its target up through Instance and keeps no
 * pointer afterwards, so panels may come and go between calls. With the target absent a command
 * does nothing and a query gives a fallback.
 */
#include "hud/HudAdapter.h"

#include "hud/CommonBottomUI.h"
#include "hud/LogUI.h"
#include "hud/ScreenManager.h"
#include "hud/ScreenUI.h"
#include "hud/SimulationTimer.h"
#include "hud/SlotMenu.h"
#include "hud/UIManager.h"

bool HudAdapter::isDuringGame() const
{
    return ScreenManager::Instance && ScreenManager::Instance->isDuringGame();
}

Constants::SCREEN_TYPES HudAdapter::CurrentScreen() const
{
    // TASK_SCREEN is also the answer when there is no screen manager, so the value alone does not
    // tell the two cases apart.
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
    // commonBottomUI is a field filled in after the manager has been created, so it needs a test
    // of its own besides Instance.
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

bool HudAdapter::hasSimulationTimer() const
{
    // Lets a caller find out beforehand whether the clock calls below would reach anything.
    return SimulationTimer::Instance != nullptr;
}

void HudAdapter::updateDay(int pDay)
{
    if (SimulationTimer* clock = SimulationTimer::Instance) {
        clock->updateDay(pDay);
    }
}

void HudAdapter::updateDay(int pDaysLeft, int pInitialDays)
{
    if (SimulationTimer* clock = SimulationTimer::Instance) {
        clock->updateDay(pDaysLeft, pInitialDays);
    }
}

void HudAdapter::ReinitTime()
{
    if (SimulationTimer* clock = SimulationTimer::Instance) {
        clock->ReinitTime();
    }
}

bool HudAdapter::hasLogUI() const
{
    return LogUI::Instance != nullptr;
}

void HudAdapter::displayEvent(EventManager::EVENT_TYPE pEventType, int pNbDays, const std::string& pPlanetName,
                              const Resource* pResource, bool pIsAnAlert, Constants::CIV_TYPES pCivType,
                              const std::vector<std::string>& pParams)
{
    // Leaves before the event is put together, so a scene without a log pays nothing for it.
    if (!LogUI::Instance) {
        return;
    }
    // The resource is copied into the event, which therefore does not depend on the caller's
    // pointer afterwards; a null pointer becomes nullopt, an event without a resource. The
    // parameters travel beside the event, not in it.
    const EventManager::STRUCT_EVENT event{.eventType = pEventType,
                                           .nbDays = pNbDays,
                                           .planetName = pPlanetName,
                                           .resource = pResource ? std::optional<Resource>(*pResource) : std::nullopt,
                                           .isAnAlert = pIsAnAlert,
                                           .civType = pCivType};
    LogUI::Instance->displayEvent(event, pParams);
}
