#pragma once
// The planet scene's side of PlanetScenePort while the scene lives: the input state, the planet view and the main
// camera. What the slot, structure and civ views will answer does nothing until they exist.

#include "platform/core/Component.h"
#include "ports/PlanetScenePort.h"

class PlanetSceneAdapter : public engine::Component, public PlanetScenePort {
public:
    CONTROL_STATE ControlState() const override;
    CONTROL_STATE OldState() const override;
    int SelectedSlotView() const override;
    void displayEncyclopedia() override;
    void hideEncyclopedia() override;
    void displayPopup(bool pValue) override;
    void hidePopup() override;
    void MustLandAShip() override;

    bool hasPlanetView() const override;
    bool isPlanetViewActive() const override;
    Planet* planet() const override;
    bool hasSlotViews() const override;
    void init(Planet& pPlanet) override;
    void updateNewProductionPeriod(int, const std::vector<Resource>&) override {}
    void DisplayResourceBlocExtract(int, const Resource&) override {}
    void updateStructureView(int) override {}
    void AddBonusResourceToCollect(int, const Resource&) override {}
    void LandAShip(StarshipStructure& pShip, int pSlotIndex) override;
    void ReinitRotation() override;
    void checkClouds() override;
    void UpdateCivView() override;

    void UpdateTaskDisplay(Civ&) override {}
    void displayDeath(Civ&) override {}
    void affectToSlot(Civ&, int, bool) override {}
    void removeACivView(Civ& pCiv) override;

    void removeStructure(int, bool) override {}
    void UpdateSlotDisplay(int) override {}
    void setVisibleByPlayer(int pSlotIndex, bool pVisible) override;
    void displayBubble(int, Constants::BUBBLE_INFO_STATES, const Resource*) override {}
    void DisplayNoMoreMinableResources(int) override {}
    void HideFeedbackGauge(int) override {}
    void updateNaturalStructureResourcesView(int) override {}
    void updateCivColorInfo(int) override {}
    void UpdateCivViewPosition(int) override {}
    void updateBuildStructureView(int) override {}
    void displayPoint(int, int) override {}

    void updateDisplay(int) override {}
    void displayRecipe(int) override {}
    void displayRecipe(int, const Recipe*) override {}
    void construct(int) override {}
    void updateLevelDisplay(int, bool) override {}
    void DisplayRegenerate(int) override {}

    bool hasMainCamera() const override;
    void zoomAt(float pSize) override;
    void dezoomAt(float pSize, float pDamper) override;
    void zoomAtSolarSystem() override;
    void changeColor(engine::Color pColor) override;
    void changeColorToSolarSystemColor() override;
    void MoveTo(engine::Vec3 pPosition, float pTime) override;
    void FadeToClear(float pDelay) override;
    void FadeToBlack(float pDelay) override;

protected:
    void awake() override { mRegistration = Registration(*this); }
    void onDestroy() override { mRegistration.release(); }

private:
    Registration mRegistration;
};
