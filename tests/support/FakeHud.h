/*
 * Replaces the planet HUD in tests of the core. A test sets the public fields to decide what the
 * core reads, runs the core, then compares the log's lines of text. Most calls are only written
 * down, but the two that change screens also update the current screen, so later reads agree with
 * them.
 */
#pragma once
// A planet HUD that registers itself for as long as it lives and records every call the core makes on it; the
// notices handed to its log panel are kept whole.

#include "model/EventManager.h"
#include "model/Planet.h"
#include "ports/HudPort.h"
#include "support/CallLog.h"

#include <optional>
#include <string>
#include <vector>

namespace fakes {

class FakeHud : public HudPort {
public:
    FakeHud() : mRegistration(*this) {}
    // Registered at its own address: never copied or moved.
    FakeHud(const FakeHud&) = delete;
    FakeHud& operator=(const FakeHud&) = delete;

    // One notice as displayEvent received it.
    struct Notice {
        EventManager::EVENT_TYPE eventType;
        int nbDays = 0;
        std::string planetName;
        // Empty when the event came without a resource.
        std::optional<Resource> resource;
        bool isAnAlert = false;
        Constants::CIV_TYPES civType = Constants::CIV_TYPES::NONE;
        std::vector<std::string> params;
    };

    // What the core reads.
    bool duringGame = true;
    Constants::SCREEN_TYPES currentScreen = Constants::SCREEN_TYPES::PLANET_SCREEN;
    bool simulationTimerExists = true;
    bool slotMenuExists = true;
    bool logUIExists = true;

    CallLog log;
    std::vector<Notice> notices;

    bool isDuringGame() const override { return duringGame; }
    Constants::SCREEN_TYPES CurrentScreen() const override { return currentScreen; }
    void displayPlanet() override
    {
        currentScreen = Constants::SCREEN_TYPES::PLANET_SCREEN;
        log.add("displayPlanet");
    }
    void displaySolarystemUI(Planet* pPlanet, bool pShow) override
    {
        // Only showing changes the current screen; hiding leaves it as it was until
        // displayPlanet() is called.
        if (pShow) {
            currentScreen = Constants::SCREEN_TYPES::SOLAR_SYSTEM_SCREEN;
        }
        // A null planet is logged as "none", so the line keeps the same number of arguments.
        log.add("displaySolarystemUI", pPlanet ? pPlanet->name : "none", pShow);
    }
    void bottomBarDisplayPlanet() override { log.add("bottomBarDisplayPlanet"); }

    void DisplayTuto(Constants::TUTO_TYPES pTuto) override { log.add("DisplayTuto", pTuto); }
    void displayVictory(int pScore, int pDays, Constants::RANK pRank, Constants::VICTORY_OPTION pOption,
                        bool pAllCivsDead) override
    {
        log.add("displayVictory", pScore, pDays, pRank, pOption, pAllCivsDead);
    }
    void setDisplayResources(bool pShow) override { log.add("setDisplayResources", pShow); }
    void hidePausePopup() override { log.add("hidePausePopup"); }
    void setCinematicMode(bool pValue) override { log.add("setCinematicMode", pValue); }
    void UpdateTags() override { log.add("UpdateTags"); }
    void displayCircleMessage(const std::string& pText) override { log.add("displayCircleMessage", pText); }

    bool hasSimulationTimer() const override { return simulationTimerExists; }
    void updateDay(int pDay) override { log.add("updateDay", pDay); }
    // Shares its name in the log with the overload above: "updateDay 3" against "updateDay 3 10".
    // Counting by name takes both together.
    void updateDay(int pDaysLeft, int pInitialDays) override { log.add("updateDay", pDaysLeft, pInitialDays); }
    void ReinitTime() override { log.add("ReinitTime"); }

    bool hasSlotMenu() const override { return slotMenuExists; }
    void selectSlot(int pSlotIndex) override { log.add("selectSlot", pSlotIndex); }
    void displayHomeMenuButton(bool pShow) override { log.add("displayHomeMenuButton", pShow); }
    void InitMenu() override { log.add("InitMenu"); }
    void updateInfos() override { log.add("updateInfos"); }
    void updateResourcesInfo() override { log.add("updateResourcesInfo"); }
    void UpdateCivView(bool pAnimate) override { log.add("UpdateCivView", pAnimate); }

    bool hasLogUI() const override { return logUIExists; }
    void displayEvent(EventManager::EVENT_TYPE pEventType, int pNbDays, const std::string& pPlanetName,
                      const Resource* pResource, bool pIsAnAlert, Constants::CIV_TYPES pCivType,
                      const std::vector<std::string>& pParams) override
    {
        // The resource is copied from its pointer, so the notice stays valid after the caller's
        // object is gone.
        notices.push_back({pEventType, pNbDays, pPlanetName,
                           pResource ? std::optional<Resource>(*pResource) : std::nullopt, pIsAnAlert, pCivType,
                           pParams});
        // The log gets the event's type alone; a test that needs the other arguments reads the
        // notice at the same point in the order.
        log.add("displayEvent", pEventType);
    }

private:
    // Declared last, so it registers once the other members exist and is destroyed before them.
    // The core can therefore not reach a HUD whose log is already gone.
    Registration mRegistration;
};

}  // namespace fakes
