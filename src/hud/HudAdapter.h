/*
 * Implements HudPort as a scene component, so that code knowing only the port can reach the HUD.
 * It is registered in awake and released in onDestroy, and holds no other state. The ring menu
 * calls are forwarded inline here, the rest in the source file.
 */
#pragma once
// The game scene's side of HudPort while the scene lives: the screen manager, the overlay and the HUD switches;
// the slot menu, its home ring and the centred message through RingMenuHud; the day clock and the event log while
// they exist.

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
    // The RingMenuHud qualifier is essential here and in the forwards below: the bare name would
    // find this override and call itself without end.
    void displayCircleMessage(const std::string& pText) override { RingMenuHud::displayCircleMessage(pText); }

    bool hasSimulationTimer() const override;
    void updateDay(int pDay) override;
    // Told from the overload above by its argument count alone: days left, then the number the
    // count began with.
    void updateDay(int pDaysLeft, int pInitialDays) override;
    void ReinitTime() override;

    bool hasSlotMenu() const override { return RingMenuHud::hasSlotMenu(); }
    void selectSlot(int pSlotIndex) override { RingMenuHud::selectSlot(pSlotIndex); }
    void displayHomeMenuButton(bool pShow) override { RingMenuHud::displayHomeMenuButton(pShow); }
    void InitMenu() override { RingMenuHud::InitMenu(); }
    void updateInfos() override { RingMenuHud::updateInfos(); }
    void updateResourcesInfo() override { RingMenuHud::updateResourcesInfo(); }
    void UpdateCivView(bool pAnimate) override { RingMenuHud::UpdateCivView(pAnimate); }

    bool hasLogUI() const override;
    // pResource may be null for an event without a resource; it is read during the call only.
    void displayEvent(EventManager::EVENT_TYPE pEventType, int pNbDays, const std::string& pPlanetName,
                      const Resource* pResource, bool pIsAnAlert, Constants::CIV_TYPES pCivType,
                      const std::vector<std::string>& pParams) override;

protected:
    void awake() override { mRegistration = Registration(*this); }
    // The registration was made from a reference to this object, so it is given up here, before
    // the object goes.
    void onDestroy() override { mRegistration.release(); }

private:
    // Default-made, and so tied to no adapter, until awake assigns it.
    Registration mRegistration;
};
