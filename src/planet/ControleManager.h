#pragma once
// The one input gate of a scene that shows a planet: the input state every touch handler, popup and the clock
// read before they act, and the gestures that span several views (a civ dragged from slot to slot, a focused
// slot, the pinch zoom of the map).

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "ports/PlanetScenePort.h"

#include <cstddef>
#include <memory>
#include <vector>

class CivView;
class SlotSeletectHelperView;
class SlotView;

namespace engine {
class PanRecognizer;
class PinchRecognizer;
}  // namespace engine

class ControleManager : public engine::Component {
public:
    using CONTROL_STATE = PlanetScenePort::CONTROL_STATE;

    ControleManager();
    ~ControleManager() override;

    // Null once its scene is gone.
    static inline ControleManager* Instance = nullptr;

    // The title scene has no screen manager; there civs cannot be picked up.
    static bool IsOnTitleScene();

    CONTROL_STATE ControlState() const { return controlState; }
    void setControlState(CONTROL_STATE pState) { controlState = pState; }
    CONTROL_STATE OldState() const { return oldState; }
    SlotView* SelectedSlotView() const { return selectedSlotView; }
    void setSelectedSlotView(SlotView* pSlotView) { selectedSlotView = pSlotView; }
    CivView* SelectedCivView() const { return selectedCivView; }
    bool IsZooming() const { return isZooming; }

    // State setters.
    void MustLandAShip() { controlState = CONTROL_STATE::MUST_LAND_A_SHIP; }
    void SelectDestination() { controlState = CONTROL_STATE::SELECT_DESTINATION; }
    void DestinationSelected() { controlState = CONTROL_STATE::SLOT_FOCUS; }
    bool SelectSlot(SlotView& pSlotView);
    void ShipLanded();
    void DeSelectSlot(float pDelay);
    void DeSelectDirect() { selectedSlotView = nullptr; }
    void hideFocusMenu();
    // The popup lock is held by its popups (pHolder, once each; null for a caller that is no popup): the state
    // is DURING_POPUP while any holds it and goes back to NORMAL at time scale 1 only once none does.
    bool displayPopup(bool pDisplayBackground, const void* pHolder = nullptr);
    void hidePopup(const void* pHolder = nullptr);
    bool holdsPopupLock(const void* pHolder) const;
    std::size_t popupHolds() const { return popupHolders.size(); }
    void displayEncyclopedia();
    void hideEncyclopedia();
    bool displayBuildMenu();
    void hideBuildMenu();
    void launchShip();
    bool planetCanRotate() const;

    // Gestures. The pointer is given in world units (orthographic, so distances compare as on screen); the
    // forms without it read the pointer through the main camera.
    void SelectCivView(CivView& pCivView);
    void DragFromSlotView(SlotView& pSlotView);
    void DragFromSlotView(SlotView& pSlotView, engine::Vec2 pPointer);
    void OverSlotDuringCivDrag(SlotView& pSlotView);
    void DropCiv();
    // One frame of a civ drag with the pointer at that world point: the civ follows, the slot under it lights.
    void dragCivStep(engine::Vec2 pPointer, bool pReleased);
    // The highlight on a focused empty slot, in its neutral colour.
    void displaySelectedSlotHelper(SlotView& pSlotView);

    // The scene's one highlight marker.
    SlotSeletectHelperView* selectedSlotHelperView = nullptr;

    // The pinch and pan reports of the recognisers.
    void onPinchChanged(float pChange);
    void onPinchEnded() { isZooming = false; }
    void onPanRecognized();

    static constexpr float PINCH_ZOOM_FACTOR = -10.f;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void waitAndBackToNormal();
    void showHelperAt(SlotView& pSlotView);
    void relayFreeCivs();
    // The free-civ button's feedback for a civ carried off a slot onto the planet's body.
    void civOverTheCentre();
    void showHomeButton(bool pShow);

    SlotView* selectedSlotView = nullptr;
    CivView* selectedCivView = nullptr;
    CONTROL_STATE controlState = CONTROL_STATE::NORMAL;
    CONTROL_STATE oldState = CONTROL_STATE::NORMAL;
    bool isZooming = false;
    std::vector<const void*> popupHolders;
    std::unique_ptr<engine::PanRecognizer> mPan;
    std::unique_ptr<engine::PinchRecognizer> mPinch;
};
