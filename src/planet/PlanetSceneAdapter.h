/*
 * Puts the planet scene behind an abstract port, so that callers need neither the views nor the
 * camera types. The component registers itself with the port in awake and releases the
 * registration in onDestroy, and between the two the port's calls are forwarded to the scene. It
 * holds no view of its own: each call looks its target up anew, so views may come and go while the
 * adapter stays registered.
 */
#pragma once
// The planet scene's side of PlanetScenePort while the scene lives: the input state, the planet view and the main
// camera, the slot views and the views of their structures and civs.

#include "platform/core/Component.h"
#include "ports/PlanetScenePort.h"

// Forward declarations are enough, as this header uses both types only through pointers.
class SlotView;
class StructureView;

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

    // These queries let a caller tell apart no planet view, a hidden one and one without a ring.
    bool hasPlanetView() const override;
    bool isPlanetViewActive() const override;
    Planet* planet() const override;
    bool hasSlotViews() const override;
    void init(Planet& pPlanet) override;
    void setDisplayPlanet(bool pShown) override;
    void updateNewProductionPeriod(int pSlotIndex, const std::vector<Resource>& pResources) override;
    void DisplayResourceBlocExtract(int pSlotIndex, const Resource& pResource) override;
    void updateStructureView(int pSlotIndex) override;
    void AddBonusResourceToCollect(int pSlotIndex, const Resource& pResource) override;
    void LandAShip(StarshipStructure& pShip, int pSlotIndex) override;
    void ReinitRotation() override;
    void checkClouds() override;
    void UpdateCivView() override;

    // Civs are passed by reference and matched to their views by address, so a copy of a civ would
    // not find the view of the original.
    void UpdateTaskDisplay(Civ& pCiv) override;
    void displayDeath(Civ& pCiv) override;
    void affectToSlot(Civ& pCiv, int pSlotIndex, bool pDuringInitialisation) override;
    void removeACivView(Civ& pCiv) override;

    void removeStructure(int pSlotIndex, bool pWithAnimation) override;
    void UpdateSlotDisplay(int pSlotIndex) override;
    void setVisibleByPlayer(int pSlotIndex, bool pVisible) override;
    void displayBubble(int pSlotIndex, Constants::BUBBLE_INFO_STATES pState, const Resource* pResource) override;
    void DisplayNoMoreMinableResources(int pSlotIndex) override;
    void HideFeedbackGauge(int pSlotIndex) override;
    void updateNaturalStructureResourcesView(int pSlotIndex) override;
    void updateCivColorInfo(int pSlotIndex) override;
    void UpdateCivViewPosition(int pSlotIndex) override;
    void updateBuildStructureView(int pSlotIndex) override;
    void displayPoint(int pSlotIndex, int pPoints) override;

    // These reach the structure's view through the slot's, and do nothing on a slot without one.
    void updateDisplay(int pSlotIndex) override;
    void displayRecipe(int pSlotIndex) override;
    void displayRecipe(int pSlotIndex, const Recipe* pRecipe) override;
    void construct(int pSlotIndex) override;
    void updateLevelDisplay(int pSlotIndex, bool pShowEffect) override;
    void DisplayRegenerate(int pSlotIndex) override;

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
    // The registration is tied to the component's life: taken once the object is awake and given
    // up before it goes, so the port is not left pointing at a destroyed adapter.
    void awake() override { mRegistration = Registration(*this); }
    void onDestroy() override { mRegistration.release(); }

private:
    static SlotView* slotView(int pSlotIndex);
    static StructureView* structureView(int pSlotIndex);

    // Empty until awake; it refers to this very object.
    Registration mRegistration;
};
