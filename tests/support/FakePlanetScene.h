/*
 * Answers the core's questions about the planet scene from public fields and logs its commands
 * without any view, camera or animation. A test sets the fields, runs the core and compares the
 * log, where queries leave no trace. Two commands feed back into the answers: init changes the
 * shown planet and setDisplayPlanet changes whether its view is active. The rest only log, so a
 * test that needs their effect on the scene sets the matching field itself.
 */
#pragma once
// A planet scene that registers itself for as long as it lives and records every call the core makes on it; its
// state (input state, shown planet ...) is set by the test.

#include "model/Planet.h"
#include "ports/PlanetScenePort.h"
#include "support/CallLog.h"

#include <string>
#include <vector>

namespace fakes {

class FakePlanetScene : public PlanetScenePort {
public:
    FakePlanetScene() : mRegistration(*this) {}
    // Registered at its own address: never copied or moved.
    FakePlanetScene(const FakePlanetScene&) = delete;
    FakePlanetScene& operator=(const FakePlanetScene&) = delete;
    // Delegates first so that the registration is made in one place; the planet is set once that
    // constructor has finished, so the scene is already registered while shownPlanet is still
    // null.
    explicit FakePlanetScene(Planet* pShown) : FakePlanetScene() { shownPlanet = pShown; }

    // What the core reads.
    CONTROL_STATE controlStateValue = CONTROL_STATE::NORMAL;
    // Independent of controlStateValue: changing one does not move its old value here, so a test
    // of a transition sets both.
    CONTROL_STATE oldStateValue = CONTROL_STATE::NORMAL;
    // Starts at -1, which is no valid index into a planet's slots.
    int selectedSlot = -1;
    bool planetViewExists = true;
    bool planetViewActive = true;
    // Not owned: the planet must outlive its use through planet().
    Planet* shownPlanet = nullptr;
    bool slotViewsBuilt = true;
    bool mainCameraExists = true;

    CallLog log;

    CONTROL_STATE ControlState() const override { return controlStateValue; }
    CONTROL_STATE OldState() const override { return oldStateValue; }
    int SelectedSlotView() const override { return selectedSlot; }
    // The encyclopedia and popup commands leave controlStateValue alone, so ControlState answers
    // the same before and after them.
    void displayEncyclopedia() override { log.add("displayEncyclopedia"); }
    void hideEncyclopedia() override { log.add("hideEncyclopedia"); }
    void displayPopup(bool pValue) override { log.add("displayPopup", pValue); }
    void hidePopup() override { log.add("hidePopup"); }
    void MustLandAShip() override { log.add("MustLandAShip"); }

    bool hasPlanetView() const override { return planetViewExists; }
    bool isPlanetViewActive() const override { return planetViewActive; }
    Planet* planet() const override { return shownPlanet; }
    bool hasSlotViews() const override { return slotViewsBuilt; }
    void init(Planet& pPlanet) override
    {
        // Replaces a planet given at construction. planetViewActive is not touched; only
        // setDisplayPlanet or the test changes it.
        shownPlanet = &pPlanet;
        log.add("init", pPlanet.name);
    }
    void setDisplayPlanet(bool pShown) override
    {
        // Stored before logging, so isPlanetViewActive follows the core's last call. Hiding the
        // view keeps shownPlanet.
        planetViewActive = pShown;
        log.add("setDisplayPlanet", pShown);
    }
    void updateNewProductionPeriod(int pSlotIndex, const std::vector<Resource>& pResources) override
    {
        // Logs how many resources came, not which: two lists of three give the same entry for the
        // same slot.
        log.add("updateNewProductionPeriod", pSlotIndex, pResources.size());
    }
    void DisplayResourceBlocExtract(int pSlotIndex, const Resource& pResource) override
    {
        // The resource itself goes to the log here, unlike the production period above, which
        // gives only a count.
        log.add("DisplayResourceBlocExtract", pSlotIndex, pResource);
    }
    void updateStructureView(int pSlotIndex) override { log.add("updateStructureView", pSlotIndex); }
    void AddBonusResourceToCollect(int pSlotIndex, const Resource& pResource) override
    {
        log.add("AddBonusResourceToCollect", pSlotIndex, pResource);
    }
    // The ship is ignored and nothing is placed on the slot: the entry tells where a landing was
    // asked for, not which ship.
    void LandAShip(StarshipStructure&, int pSlotIndex) override { log.add("LandAShip", pSlotIndex); }
    void ReinitRotation() override { log.add("ReinitRotation"); }
    void checkClouds() override { log.add("checkClouds"); }
    void UpdateCivView() override { log.add("UpdateCivView"); }

    // The civ is unnamed in the entries of this group, so they show that a call came and in what
    // order, but not for whom.
    void UpdateTaskDisplay(Civ&) override { log.add("UpdateTaskDisplay"); }
    void displayDeath(Civ&) override { log.add("displayDeath"); }
    void affectToSlot(Civ&, int pSlotIndex, bool pDuringInitialisation) override
    {
        // The flag tells a civ seated while the scene is being set up from one seated later, so a
        // test can tell both calls apart.
        log.add("affectToSlot", pSlotIndex, pDuringInitialisation);
    }
    void removeACivView(Civ&) override { log.add("removeACivView"); }

    void removeStructure(int pSlotIndex, bool pWithAnimation) override
    {
        // Only logs: the model's slot keeps whatever structure it holds.
        log.add("removeStructure", pSlotIndex, pWithAnimation);
    }
    void UpdateSlotDisplay(int pSlotIndex) override { log.add("UpdateSlotDisplay", pSlotIndex); }
    void setVisibleByPlayer(int pSlotIndex, bool pVisible) override
    {
        log.add("setVisibleByPlayer", pSlotIndex, pVisible);
    }
    void displayBubble(int pSlotIndex, Constants::BUBBLE_INFO_STATES pState, const Resource* pResource) override
    {
        // A bubble may come without a resource. The pointer is followed only when set, and the
        // entry is then one value longer: slot, state, resource against slot, state.
        if (pResource) {
            log.add("displayBubble", pSlotIndex, pState, *pResource);
        } else {
            log.add("displayBubble", pSlotIndex, pState);
        }
    }
    void DisplayNoMoreMinableResources(int pSlotIndex) override
    {
        log.add("DisplayNoMoreMinableResources", pSlotIndex);
    }
    void HideFeedbackGauge(int pSlotIndex) override { log.add("HideFeedbackGauge", pSlotIndex); }
    void updateNaturalStructureResourcesView(int pSlotIndex) override
    {
        log.add("updateNaturalStructureResourcesView", pSlotIndex);
    }
    void updateCivColorInfo(int pSlotIndex) override { log.add("updateCivColorInfo", pSlotIndex); }
    void UpdateCivViewPosition(int pSlotIndex) override { log.add("UpdateCivViewPosition", pSlotIndex); }
    void updateBuildStructureView(int pSlotIndex) override { log.add("updateBuildStructureView", pSlotIndex); }
    void displayPoint(int pSlotIndex, int pPoints) override { log.add("displayPoint", pSlotIndex, pPoints); }

    void updateDisplay(int pSlotIndex) override { log.add("updateDisplay", pSlotIndex); }
    void displayRecipe(int pSlotIndex) override { log.add("displayRecipe", pSlotIndex); }
    // Shares its log name with the overload above but adds a second value, so the entry shows
    // which one was called.
    void displayRecipe(int pSlotIndex, const Recipe* pRecipe) override
    {
        // Only the presence of a recipe is logged: slot 2 with a null recipe gives 2, "none", and
        // with any recipe gives 2, "recipe".
        log.add("displayRecipe", pSlotIndex, pRecipe ? "recipe" : "none");
    }
    void construct(int pSlotIndex) override { log.add("construct", pSlotIndex); }
    void updateLevelDisplay(int pSlotIndex, bool pShowEffect) override
    {
        log.add("updateLevelDisplay", pSlotIndex, pShowEffect);
    }
    void DisplayRegenerate(int pSlotIndex) override { log.add("DisplayRegenerate", pSlotIndex); }

    bool hasMainCamera() const override { return mainCameraExists; }
    void zoomAt(float pSize) override { log.add("zoomAt", pSize); }
    void dezoomAt(float pSize, float pDamper) override { log.add("dezoomAt", pSize, pDamper); }
    void zoomAtSolarSystem() override { log.add("zoomAtSolarSystem"); }
    // Split into its red, green and blue parts, so an expected entry lists three numbers.
    void changeColor(engine::Color pColor) override { log.add("changeColor", pColor.r, pColor.g, pColor.b); }
    void changeColorToSolarSystemColor() override { log.add("changeColorToSolarSystemColor"); }
    void MoveTo(engine::Vec3 pPosition, float pTime) override
    {
        // Logs all three coordinates and then the time, so an expected entry has four numbers.
        log.add("MoveTo", pPosition.x, pPosition.y, pPosition.z, pTime);
    }
    void FadeToClear(float pDelay) override { log.add("FadeToClear", pDelay); }
    // Returns at once whatever the delay: no time passes in the fake, and the delay is only
    // logged.
    void FadeToBlack(float pDelay) override { log.add("FadeToBlack", pDelay); }

private:
    // Last member, so it goes first on destruction, while the fields and the log above still
    // exist.
    Registration mRegistration;
};

}  // namespace fakes
