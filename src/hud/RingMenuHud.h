#pragma once
// The HUD port's operations on the slot menu, its home ring and the centred message, for the HUD's adapter to
// forward to. Until the HUD's own adapter is in the scene, RingMenuHudPort registers these and does nothing for
// the rest of the port.

#include "platform/core/Component.h"
#include "ports/HudPort.h"

#include <string>

struct RingMenuHud {
    static bool hasSlotMenu();
    // The slot view at that index of the planet on screen.
    static void selectSlot(int pSlotIndex);
    static void displayHomeMenuButton(bool pShow);
    static void InitMenu();
    static void updateInfos();
    static void updateResourcesInfo();
    static void updateFreeCivView();
    static void UpdateCivView(bool pAnimate);
    static void displayCircleMessage(const std::string& pText);
};

class RingMenuHudPort : public engine::Component, public HudPort {
public:
    bool isDuringGame() const override { return false; }
    Constants::SCREEN_TYPES CurrentScreen() const override;
    void displayPlanet() override {}
    void displaySolarystemUI(Planet*, bool) override {}
    void displayGameScreen() override {}
    void bottomBarDisplayPlanet() override {}
    void DisplayTuto(Constants::TUTO_TYPES) override {}
    void displayVictory(int, int, Constants::RANK, Constants::VICTORY_OPTION, bool) override {}
    void setDisplayResources(bool) override {}
    void hidePausePopup() override {}
    void setCinematicMode(bool) override {}
    void UpdateTags() override {}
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
    void updateFreeCivView() override { RingMenuHud::updateFreeCivView(); }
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
