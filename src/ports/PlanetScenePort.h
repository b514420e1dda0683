#pragma once
// What the core asks of the planet scene: the input state machine (ControleManager), the planet view with its
// slot, structure and civ views, and the main camera. The scene's views implement it and register it while they
// live; the model calls it only when its planet is the one on screen.

#include "data/Constants.h"
#include "platform/core/Math.h"
#include "platform/render/Color.h"
#include "ports/PortRegistration.h"

#include <vector>

class Civ;
class Planet;
class Recipe;
class Resource;
class StarshipStructure;

class PlanetScenePort {
public:
    // ControleManager::CONTROL_STATE: the view's state machine uses these values, the core reads them.
    enum class CONTROL_STATE {
        NORMAL = 0,
        DRAG_CIV = 1,
        SLOT_FOCUS = 2,
        BUILD_MENU = 3,
        MUST_LAND_A_SHIP = 4,
        DURING_TRANSITION = 5,
        DURING_POPUP = 6,
        LAUNCH_SHIP = 7,
        ENCYCLOPEDIA = 8,
        SELECT_DESTINATION = 9,
    };

    using Registration = PortRegistration<PlanetScenePort>;

    virtual ~PlanetScenePort() = default;

    // The scene's port, or null when no planet scene exists.
    static PlanetScenePort* current() { return Registration::current(); }
    // The input state, NORMAL when no scene exists.
    static CONTROL_STATE controlState();
    // Planet::isDisplayedOnScreen: a planet view exists, is active and shows this planet.
    static bool isDisplayedOnScreen(const Planet& pPlanet);

    // Input state machine (ControleManager).
    virtual CONTROL_STATE ControlState() const = 0;
    // The state held before the encyclopedia was opened.
    virtual CONTROL_STATE OldState() const = 0;
    // The slot index of the focused slot view, -1 for none.
    virtual int SelectedSlotView() const = 0;
    // Enter ENCYCLOPEDIA with the time scale at 0, and back to the old state with the time scale at 1.
    virtual void displayEncyclopedia() = 0;
    virtual void hideEncyclopedia() = 0;
    virtual void displayPopup(bool pValue) = 0;
    virtual void hidePopup() = 0;
    virtual void MustLandAShip() = 0;

    // Planet view. hasPlanetView: PlanetView::Instance exists; planet: the planet it shows, or null.
    virtual bool hasPlanetView() const = 0;
    virtual bool isPlanetViewActive() const = 0;
    virtual Planet* planet() const = 0;
    // The ring of slot views is built (PlanetView::ArrayOfSlots).
    virtual bool hasSlotViews() const = 0;
    virtual void init(Planet& pPlanet) = 0;
    // The planet view and its star effect shown or hidden.
    virtual void setDisplayPlanet(bool pShown) = 0;
    virtual void updateNewProductionPeriod(int pSlotIndex, const std::vector<Resource>& pResources) = 0;
    virtual void DisplayResourceBlocExtract(int pSlotIndex, const Resource& pResource) = 0;
    virtual void updateStructureView(int pSlotIndex) = 0;
    // A bonus crate to tap; the tap adds the resource to the stock.
    virtual void AddBonusResourceToCollect(int pSlotIndex, const Resource& pResource) = 0;
    virtual void LandAShip(StarshipStructure& pShip, int pSlotIndex) = 0;
    virtual void ReinitRotation() = 0;
    virtual void checkClouds() = 0;
    virtual void UpdateCivView() = 0;

    // The civ's view (PlanetView::getCivView, made when the civ has none yet).
    virtual void UpdateTaskDisplay(Civ& pCiv) = 0;
    virtual void displayDeath(Civ& pCiv) = 0;
    virtual void affectToSlot(Civ& pCiv, int pSlotIndex, bool pDuringInitialisation) = 0;
    virtual void removeACivView(Civ& pCiv) = 0;

    // The slot view at that index. removeStructure with the animation pays the refund through
    // SlotActions::creditRemovedStructure.
    virtual void removeStructure(int pSlotIndex, bool pWithAnimation) = 0;
    virtual void UpdateSlotDisplay(int pSlotIndex) = 0;
    virtual void setVisibleByPlayer(int pSlotIndex, bool pVisible) = 0;
    // pResource may be null.
    virtual void displayBubble(int pSlotIndex, Constants::BUBBLE_INFO_STATES pState, const Resource* pResource) = 0;
    virtual void DisplayNoMoreMinableResources(int pSlotIndex) = 0;
    virtual void HideFeedbackGauge(int pSlotIndex) = 0;
    virtual void updateNaturalStructureResourcesView(int pSlotIndex) = 0;
    virtual void updateCivColorInfo(int pSlotIndex) = 0;
    virtual void UpdateCivViewPosition(int pSlotIndex) = 0;
    virtual void updateBuildStructureView(int pSlotIndex) = 0;
    virtual void displayPoint(int pSlotIndex, int pPoints) = 0;

    // The structure view of the slot view at that index.
    virtual void updateDisplay(int pSlotIndex) = 0;
    virtual void displayRecipe(int pSlotIndex) = 0;
    // pRecipe null hides the recipe mark.
    virtual void displayRecipe(int pSlotIndex, const Recipe* pRecipe) = 0;
    // StructureView::construct: the completion, the fog lifted around the slot.
    virtual void construct(int pSlotIndex) = 0;
    virtual void updateLevelDisplay(int pSlotIndex, bool pShowEffect) = 0;
    // NaturalStructureView::DisplayRegenerate.
    virtual void DisplayRegenerate(int pSlotIndex) = 0;

    // Main camera; absent in the title scene.
    virtual bool hasMainCamera() const = 0;
    virtual void zoomAt(float pSize) = 0;
    virtual void dezoomAt(float pSize, float pDamper) = 0;
    virtual void zoomAtSolarSystem() = 0;
    virtual void changeColor(engine::Color pColor) = 0;
    virtual void changeColorToSolarSystemColor() = 0;
    virtual void MoveTo(engine::Vec3 pPosition, float pTime) = 0;
    // The fade starts after the delay.
    virtual void FadeToClear(float pDelay) = 0;
    virtual void FadeToBlack(float pDelay) = 0;
};
