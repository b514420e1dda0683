#pragma once
// The game scene's side of HudPort while the scene lives: the screen manager, the overlay and the HUD switches;
// the slot menu, its home ring and the centred message through RingMenuHud. The day clock and the event log answer
// that they are absent until they exist.

#include "hud/RingMenuHud.h"
#include "platform/core/Component.h"
#include "ports/HudPort.h"

class HudAdapter : public engine::Component, public HudPort {
public:
    bool isDuringGame() const override;
    Constants::SCREEN_TYPES CurrentScreen() const override;
    void displayPlanet() override;
    void displaySolarystemUI(Planet* pPlanet, bool pShow) override;
    void bottomBarDisplayPlanet() override;

    void DisplayTuto(Constants::TUTO_TYPES pTuto) override;
    void displayVictory(int pScore, int pDays, Constants::RANK pRank, Constants::VICTORY_OPTION pOption,
                        bool pAllCivsDead) override;
    void setDisplayResources(bool pShow) override;
    void hidePausePopup() override;
    void setCinematicMode(bool pValue) override;
    void UpdateTags() override;
    void displayCircleMessage(const std::string& pText) override { RingMenuHud::displayCircleMessage(pText); }

    bool hasSimulationTimer() const override { return false; }
    void updateDay(int) override {}
    void updateDay(int, int) override {}
    void ReinitTime() override {}

    bool hasSlotMenu() const override { return RingMenuHud::hasSlotMenu(); }
    void selectSlot(int pSlotIndex) override { RingMenuHud::selectSlot(pSlotIndex); }
    void displayHomeMenuButton(bool pShow) override { RingMenuHud::displayHomeMenuButton(pShow); }
    void InitMenu() override { RingMenuHud::InitMenu(); }
    void updateInfos() override { RingMenuHud::updateInfos(); }
    void updateResourcesInfo() override { RingMenuHud::updateResourcesInfo(); }
    void UpdateCivView(bool pAnimate) override { RingMenuHud::UpdateCivView(pAnimate); }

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
