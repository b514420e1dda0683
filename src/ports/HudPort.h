#pragma once
// What the core asks of the planet HUD and its menus: the screen switcher, the HUD root, the day clock, the event
// log panel, the slot menu with its home circle menu and the bottom bar. The game scene's HUD implements it and
// registers it while it lives; with none registered the core goes on without showing anything.

#include "data/Constants.h"
#include "model/EventManager.h"
#include "ports/PortRegistration.h"

#include <string>
#include <vector>

class Planet;
class Resource;

class HudPort {
public:
    using Registration = PortRegistration<HudPort>;

    virtual ~HudPort() = default;

    // The HUD's port, or null when no game scene exists.
    static HudPort* current() { return Registration::current(); }

    // Screens (ScreenManager). Each switch sets the current screen and raises DelegatesAndEvents::ScreenChanged.
    virtual bool isDuringGame() const = 0;
    virtual Constants::SCREEN_TYPES CurrentScreen() const = 0;
    virtual void displayPlanet() = 0;
    // pPlanet may be null.
    virtual void displaySolarystemUI(Planet* pPlanet, bool pShow) = 0;
    // The bottom bar's planet mode (CommonBottomUI::DisplayPlanet).
    virtual void bottomBarDisplayPlanet() = 0;

    // HUD root (ScreenUI) and HUD manager (UIManager).
    virtual void DisplayTuto(Constants::TUTO_TYPES pTuto) = 0;
    virtual void displayVictory(int pScore, int pDays, Constants::RANK pRank, Constants::VICTORY_OPTION pOption,
                                bool pAllCivsDead) = 0;
    virtual void setDisplayResources(bool pShow) = 0;
    // Also leaves DURING_POPUP through the planet scene's hidePopup.
    virtual void hidePausePopup() = 0;
    virtual void setCinematicMode(bool pValue) = 0;
    virtual void UpdateTags() = 0;
    // The centred message (CircleMessage::display).
    virtual void displayCircleMessage(const std::string& pText) = 0;

    // Day clock (SimulationTimer); absent outside the game screen.
    virtual bool hasSimulationTimer() const = 0;
    virtual void updateDay(int pDay) = 0;
    // The days left over the initial days; warns at 20, 10 and 5 days left.
    virtual void updateDay(int pDaysLeft, int pInitialDays) = 0;
    virtual void ReinitTime() = 0;

    // Slot menu and the home circle menu of the shown planet.
    virtual bool hasSlotMenu() const = 0;
    virtual void selectSlot(int pSlotIndex) = 0;
    virtual void displayHomeMenuButton(bool pShow) = 0;
    virtual void InitMenu() = 0;
    virtual void updateInfos() = 0;
    virtual void updateResourcesInfo() = 0;
    // The free-civ button (CivMenuButton::UpdateCivView).
    virtual void UpdateCivView(bool pAnimate) = 0;

    // Event log panel (LogUI); notices reach it only when it exists. pResource may be null.
    virtual bool hasLogUI() const = 0;
    virtual void displayEvent(EventManager::EVENT_TYPE pEventType, int pNbDays, const std::string& pPlanetName,
                              const Resource* pResource, bool pIsAnAlert, Constants::CIV_TYPES pCivType,
                              const std::vector<std::string>& pParams) = 0;
};
