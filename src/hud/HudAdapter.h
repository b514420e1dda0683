#pragma once
// The game scene's side of HudPort while the scene lives: the screen manager, the overlay and the HUD switches.
// The bottom bar, the centred message, the day clock, the slot menu and the event log answer that they are
// absent until they exist.

#include "platform/core/Component.h"
#include "ports/HudPort.h"

class HudAdapter : public engine::Component, public HudPort {
public:
    bool isDuringGame() const override;
    Constants::SCREEN_TYPES CurrentScreen() const override;
    void displayPlanet() override;
    void displaySolarystemUI(Planet* pPlanet, bool pShow) override;
    void displayGameScreen() override;
    void bottomBarDisplayPlanet() override;

    void DisplayTuto(Constants::TUTO_TYPES pTuto) override;
    void displayVictory(int pScore, int pDays, Constants::RANK pRank, Constants::VICTORY_OPTION pOption,
                        bool pAllCivsDead) override;
    void setDisplayResources(bool pShow) override;
    void hidePausePopup() override;
    void setCinematicMode(bool pValue) override;
    void UpdateTags() override;
    void displayCircleMessage(const std::string&) override {}

    bool hasSimulationTimer() const override { return false; }
    void updateDay(int) override {}
    void updateDay(int, int) override {}
    void ReinitTime() override {}

    bool hasSlotMenu() const override { return false; }
    void selectSlot(int) override {}
    void displayHomeMenuButton(bool pShow) override;
    void InitMenu() override {}
    void updateInfos() override {}
    void updateResourcesInfo() override {}
    void updateFreeCivView() override {}
    void UpdateCivView(bool) override {}

    bool hasLogUI() const override { return false; }
    void displayEvent(EventManager::EVENT_TYPE, int, const std::string&, const Resource*, bool, Constants::CIV_TYPES,
                      const std::vector<std::string>&) override
    {
    }

protected:
    void awake() override { mRegistration = Registration(*this); }
    void onDestroy() override { mRegistration.release(); }

private:
    Registration mRegistration;
};
