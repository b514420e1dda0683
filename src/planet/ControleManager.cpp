/*
 * Turns touches on the planet and map into actions, with controlState deciding which are accepted.
 * Menus, popups, landings and civ drags each set that state and have a matching call that brings
 * it back. A civ drag starts in DragFromSlotView or SelectCivView, is moved by dragCivStep in late
 * update, and ends in DropCiv. Between those calls selectedSlotView holds the target and
 * selectedCivView the civ being carried. Popups also keep a list of holders, and hidePopup waits
 * for the last of them to let go.
 */
#include "planet/ControleManager.h"

#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "hud/CircleHomeMenu.h"
#include "hud/CivMenuButton.h"
#include "hud/ScreenManager.h"
#include "hud/SlotMenu.h"
#include "hud/UIManager.h"
#include "map/SolarSystemView.h"
#include "model/ArtificialStructure.h"
#include "model/Civ.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "model/StarshipStructure.h"
#include "model/Structure.h"
#include "planet/CivView.h"
#include "planet/MainCamera.h"
#include "planet/PlanetView.h"
#include "planet/PointerWorld.h"
#include "planet/SlotSeletectHelperView.h"
#include "planet/SlotView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/PanRecognizer.h"
#include "platform/input/PinchRecognizer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics.h"
#include "platform/pool/ObjectPool.h"
#include "platform/pool/Templates.h"
#include "screens/PopupBackgroundImage.h"

#include <algorithm>
#include <cmath>

namespace {

using STATE = ControleManager::CONTROL_STATE;

bool onPlanetScreen()
{
    return ScreenManager::Instance && ScreenManager::Instance->CurrentScreen == ScreenManager::SCREEN::PLANET_SCREEN;
}

bool onMapScreen()
{
    return ScreenManager::Instance &&
           ScreenManager::Instance->CurrentScreen == ScreenManager::SCREEN::SOLAR_SYSTEM_SCREEN;
}

void reinitRotation()
{
    if (PlanetView::Instance) {
        PlanetView::Instance->ReinitRotation();
    } else {
        // With no planet view to reset, the time scale must still return to 1 here.
        engine::Time::setTimeScale(1);
    }
}

engine::Vec2 pointerInWorld()
{
    return planet::pointerWorld();
}

float distance(engine::Vec2 pFrom, engine::Vec2 pTo)
{
    const float x = pTo.x - pFrom.x;
    const float y = pTo.y - pFrom.y;
    return std::sqrt(x * x + y * y);
}

engine::Vec2 flat(engine::Vec3 pPoint)
{
    return {pPoint.x, pPoint.y};
}

}  // namespace

ControleManager::ControleManager() = default;

ControleManager::~ControleManager() = default;

bool ControleManager::IsOnTitleScene()
{
    return ScreenManager::Instance == nullptr;
}

void ControleManager::awake()
{
    Instance = this;
}

void ControleManager::start()
{
    // The marker is spawned once, and only if its template is registered; it may stay null, so its
    // users test for it. It stays inactive until showHelperAt places it.
    if (!selectedSlotHelperView && engine::Templates::has(SlotSeletectHelperView::TEMPLATE)) {
        if (engine::GameObject* marker = engine::ObjectPool::spawn(SlotSeletectHelperView::TEMPLATE)) {
            selectedSlotHelperView = marker->getComponent<SlotSeletectHelperView>();
            marker->setActive(false);
        }
    }
    Instance = this;
    mPan = std::make_unique<engine::PanRecognizer>(engine::PanRecognizer::DEFAULT_THRESHOLD_CM);
    // The recognisers' callbacks capture this, so they must not outlive it: onDestroy drops both.
    mPan->onRecognized = [this] { onPanRecognized(); };
    mPinch = std::make_unique<engine::PinchRecognizer>();
    mPinch->onChanged = [this](float pChange) { onPinchChanged(pChange); };
    mPinch->onEnded = [this] { onPinchEnded(); };
}

void ControleManager::onDestroy()
{
    // The recognisers leave the input layer with themselves.
    mPan.reset();
    mPinch.reset();
    // Another instance may have taken over in the meantime; clearing only our own pointer leaves
    // that one reachable.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void ControleManager::onPanRecognized()
{
    if (onMapScreen()) {
        isZooming = false;
    }
}

void ControleManager::onPinchChanged(float pChange)
{
    // Zoom belongs to the map alone: a pinch on another screen changes neither the camera nor
    // isZooming.
    if (pChange == 0 || !onMapScreen()) {
        return;
    }
    isZooming = true;
    if (MainCamera::Instance) {
        MainCamera::Instance->IncreaseZoom(pChange * PINCH_ZOOM_FACTOR);
    }
}

void ControleManager::showHomeButton(bool pShow)
{
    if (SlotMenu::Instance) {
        SlotMenu::Instance->displayHomeMenuButton(pShow);
    }
}

void ControleManager::civOverTheCentre()
{
    const CircleHomeMenu* home = SlotMenu::Instance ? SlotMenu::Instance->homeMenuButtons : nullptr;
    if (home && home->freeCivMenuButton) {
        home->freeCivMenuButton->CivDragOnCenter();
    }
}

void ControleManager::relayFreeCivs()
{
    if (SlotMenu::Instance) {
        SlotMenu::Instance->updateFreeCivs();
    }
}

// Returns true only when the slot takes the focus. While a ship waits to land, the tap chooses the
// landing slot instead, and the answer is false even if the landing starts.
bool ControleManager::SelectSlot(SlotView& pSlotView)
{
    if (controlState == STATE::DURING_TRANSITION || controlState == STATE::DURING_POPUP) {
        return false;
    }
    if (!onPlanetScreen()) {
        return false;
    }
    if (controlState != STATE::MUST_LAND_A_SHIP) {
        controlState = STATE::SLOT_FOCUS;
        selectedSlotView = &pSlotView;
        return true;
    }
    StarshipStructure* ship = GameManager::Instance ? GameManager::Instance->starshipStructure : nullptr;
    Slot* slot = pSlotView.slot();
    // The landing needs a slot on the ship's own destination planet. A tap on another planet's
    // slot leaves the state at MUST_LAND_A_SHIP, so the player can still choose.
    if (ship && slot && ship->DestinationPlanet() == slot->parentPlanet && PlanetView::Instance) {
        // Set first: a landing that ends at once gives the state back within the call.
        controlState = STATE::DURING_TRANSITION;
        PlanetView::Instance->LandAShip(*ship, slot->indexInPlanet);
    }
    return false;
}

// Ends the DURING_TRANSITION set by SelectSlot, which refuses slots until then.
void ControleManager::ShipLanded()
{
    controlState = STATE::NORMAL;
    showHomeButton(true);
}

void ControleManager::DeSelectSlot(float pDelay)
{
    selectedSlotView = nullptr;
    // Only the latest deselection counts: without the cancel, an earlier one with a shorter delay
    // could end the state too soon.
    cancelInvoke("waitAndBackToNormal");
    invoke("waitAndBackToNormal", pDelay, [this] { waitAndBackToNormal(); });
    showHomeButton(true);
}

void ControleManager::waitAndBackToNormal()
{
    // A drag or a launch that began during the wait goes on.
    if (controlState != STATE::DRAG_CIV && controlState != STATE::LAUNCH_SHIP) {
        controlState = STATE::NORMAL;
    }
}

void ControleManager::hideFocusMenu()
{
    // A civ being carried keeps its state when a menu closes under it; DropCiv is what ends the
    // drag.
    if (controlState == STATE::DRAG_CIV) {
        return;
    }
    controlState = STATE::NORMAL;
    showHomeButton(true);
}

// Returns true only for the popup that takes the lock; one opened over another gets false but is
// still recorded as a holder. The holder is just an address to compare, never read through.
bool ControleManager::displayPopup(bool pDisplayBackground, const void* pHolder)
{
    if (PopupBackgroundImage* backdrop = PopupBackgroundImage::Instance()) {
        backdrop->SetDisplayed(pDisplayBackground);
    }
    reinitRotation();
    if (SoundManager* sound = SoundManager::Instance) {
        sound->changeVolumeDuringMap();
    }
    // A holder is listed once however often it displays, so a single hidePopup releases it.
    if (!holdsPopupLock(pHolder)) {
        popupHolders.push_back(pHolder);
    }
    if (controlState == STATE::DURING_POPUP) {
        return false;
    }
    controlState = STATE::DURING_POPUP;
    return true;
}

bool ControleManager::holdsPopupLock(const void* pHolder) const
{
    return std::ranges::find(popupHolders, pHolder) != popupHolders.end();
}

// With A and B both displayed, hiding A removes it and returns because B still holds; hiding B
// empties the list, drops the backdrop and restores the state and time. A holder not on the list
// gets that far only if nobody holds the lock and the state is still DURING_POPUP.
void ControleManager::hidePopup(const void* pHolder)
{
    const auto held = std::ranges::find(popupHolders, pHolder);
    if (held != popupHolders.end()) {
        popupHolders.erase(held);
    } else if (!popupHolders.empty() || controlState != STATE::DURING_POPUP) {
        // A popup whose hold was freed already (the pause released early) must not unlock another's, nor undo
        // what the player started since.
        return;
    }
    if (!popupHolders.empty()) {
        return;
    }
    if (PopupBackgroundImage* backdrop = PopupBackgroundImage::Instance()) {
        backdrop->SetDisplayed(false);
    }
    // The map keeps its low music.
    if (SoundManager* sound = SoundManager::Instance) {
        if (!SolarSystemView::Instance || SolarSystemView::Instance->isShown()) {
            sound->changeVolumeDuringMap();
        } else {
            sound->changeToDefaultVolume();
        }
    }
    controlState = STATE::NORMAL;
    engine::Time::setTimeScale(1);
}

void ControleManager::displayEncyclopedia()
{
    // A second call while already open must not save ENCYCLOPEDIA itself, or hiding would return
    // to it and the state would never leave.
    if (controlState != STATE::ENCYCLOPEDIA) {
        oldState = controlState;
    }
    controlState = STATE::ENCYCLOPEDIA;
    engine::Time::setTimeScale(0);
}

void ControleManager::hideEncyclopedia()
{
    controlState = oldState;
    engine::Time::setTimeScale(1);
}

// The rotation is reset even when the menu is already open; the false answer then tells the caller
// that nothing was opened.
bool ControleManager::displayBuildMenu()
{
    reinitRotation();
    if (controlState == STATE::BUILD_MENU) {
        return false;
    }
    if (UIManager::Instance) {
        UIManager::Instance->setBottomUIActive(false);
        UIManager::Instance->setCommonUIActive(false);
    }
    controlState = STATE::BUILD_MENU;
    return true;
}

void ControleManager::hideBuildMenu()
{
    reinitRotation();
    controlState = STATE::NORMAL;
    if (UIManager::Instance) {
        UIManager::Instance->setBottomUIActive(true);
        UIManager::Instance->setCommonUIActive(true);
    }
}

void ControleManager::launchShip()
{
    reinitRotation();
    controlState = STATE::LAUNCH_SHIP;
}

bool ControleManager::planetCanRotate() const
{
    return controlState != STATE::MUST_LAND_A_SHIP && controlState != STATE::DRAG_CIV;
}

void ControleManager::SelectCivView(CivView& pCivView)
{
    if (IsOnTitleScene() || controlState == STATE::ENCYCLOPEDIA) {
        return;
    }
    if (!GameManager::Instance || GameManager::Instance->gameState == GameManager::GAME_STATE::PAUSE) {
        return;
    }
    // The state and the carried view are set together, since dragCivStep does nothing unless both
    // are there.
    selectedCivView = &pCivView;
    controlState = STATE::DRAG_CIV;
    relayFreeCivs();
    pCivView.Select();
    if (Civ* civ = pCivView.civ()) {
        civ->setTask(Constants::CIV_TASK::NONE);
    }
    // Comes after the task is cleared, so that the view is refreshed from the new task and not
    // from the old one.
    pCivView.UpdateTaskDisplay();
}

void ControleManager::DragFromSlotView(SlotView& pSlotView)
{
    DragFromSlotView(pSlotView, pointerInWorld());
}

// Decides whether a drag on a slot lifts a civ or turns the planet, by comparing distances from
// the planet's centre. With the anchor 3 away, a pointer at 4 lifts a civ and one at 2 goes to the
// planet view, or is ignored while the slot has the focus.
void ControleManager::DragFromSlotView(SlotView& pSlotView, engine::Vec2 pPointer)
{
    if (controlState != STATE::NORMAL && controlState != STATE::SLOT_FOCUS) {
        return;
    }
    // The title scene has no ScreenManager and passes this test, so its planet can still be
    // turned; lifting a civ is ruled out further down.
    if (ScreenManager::Instance && !onPlanetScreen()) {
        return;
    }
    PlanetView* view = PlanetView::Instance;
    Slot* slot = pSlotView.slot();
    if (!view || !slot) {
        return;
    }
    if (slot->listOfAffectedCiv.empty()) {
        view->OnMouseDragSlotView(pSlotView, pPointer);
        return;
    }
    const engine::Vec2 centre = flat(view->transform().position());
    const engine::Transform* anchor = pSlotView.structPositions();
    // Slots without an anchor are measured from their own position.
    const engine::Vec2 anchorAt = flat(anchor ? anchor->position() : pSlotView.transform().position());
    const float p = distance(centre, pPointer);
    const float a = distance(centre, anchorAt);
    if (controlState == STATE::SLOT_FOCUS) {
        if (p < a) {
            return;
        }
        // The menu is closed before the civ is lifted: hideFocusMenu sets NORMAL outside a drag,
        // and SelectCivView then sets DRAG_CIV.
        if (view->slotMenu) {
            view->slotMenu->hideMenu();
        }
    }
    // Once the planet is being dragged, moving the pointer outwards past the anchor does not
    // switch to lifting a civ.
    if (p >= a && !view->DuringDragPlanet() && !IsOnTitleScene()) {
        // The civ at the end of the slot's list is the one lifted.
        Civ* civ = slot->listOfAffectedCiv.back();
        CivView* civView = view->getCivView(*civ);
        if (!civView) {
            return;
        }
        SelectCivView(*civView);
        if (slot->hasStructure()) {
            slot->removeACiv(*civ);
        }
        return;
    }
    view->OnMouseDragSlotView(pSlotView, pPointer);
}

void ControleManager::OverSlotDuringCivDrag(SlotView& pSlotView)
{
    // This runs again at each step spent over the slot; the click and the unselect happen only
    // when the slot changes.
    if (&pSlotView != selectedSlotView) {
        if (selectedSlotView) {
            selectedSlotView->unselect();
        }
        if (SoundManager* sound = SoundManager::Instance) {
            sound->playSound(SoundManager::SOUND_ID::CLICK);
        }
    }
    selectedSlotView = &pSlotView;
    pSlotView.select();
    if (selectedCivView) {
        if (const engine::Transform* anchor = pSlotView.structPositions()) {
            // Turns the civ to the slot's angle, so it stands upright on the ground around the
            // curve.
            selectedCivView->transform().setRotationZ(anchor->rotationZ());
        }
        selectedCivView->Display(true);
    }
    if (selectedSlotHelperView && pSlotView.slot()) {
        selectedSlotHelperView->changeColor(*pSlotView.slot());
        showHelperAt(pSlotView);
    }
}

void ControleManager::displaySelectedSlotHelper(SlotView& pSlotView)
{
    if (selectedSlotHelperView) {
        selectedSlotHelperView->changeToWhiteColor();
        showHelperAt(pSlotView);
    }
}

// Callers must have checked that the marker exists; it is used here without a test.
void ControleManager::showHelperAt(SlotView& pSlotView)
{
    engine::GameObject& marker = selectedSlotHelperView->gameObject();
    marker.setActive(true);
    selectedSlotHelperView->follow(pSlotView.transform());
}

void ControleManager::DropCiv()
{
    // The drag is over whether or not the civ finds a place, so the state is given back before the
    // target is examined.
    controlState = STATE::NORMAL;
    if (selectedSlotHelperView) {
        selectedSlotHelperView->gameObject().setActive(false);
    }
    SlotView* target = selectedSlotView;
    Slot* slot = target ? target->slot() : nullptr;
    bool fits = false;
    if (slot && slot->isVisibleByPlayer) {
        const Structure* structure = slot->hasStructure() ? slot->structure.get() : nullptr;
        // A civ fits on bare ground, in a structure with room for a worker, or on an artificial
        // structure not yet built, which takes it even when hasRoomForNewWorker says no. The slot
        // must also be visible to the player.
        fits = !structure || structure->hasRoomForNewWorker() ||
               (dynamic_cast<const ArtificialStructure*>(structure) && !structure->IsConstruct());
    }
    if (fits && selectedCivView) {
        target->addACiv(*selectedCivView, false);
        target->unselect();
        selectedCivView = nullptr;
    } else if (target) {
        target->unselect();
    }
    relayFreeCivs();
    showHomeButton(true);
}

void ControleManager::dragCivStep(engine::Vec2 pPointer, bool pReleased)
{
    if (controlState != STATE::DRAG_CIV || !selectedCivView) {
        return;
    }
    engine::Transform& civ = selectedCivView->transform();
    // Detached from its parent, the civ follows the pointer alone and is not carried along by
    // whatever it was standing on.
    civ.setParent(nullptr, true);
    civ.setPosition({pPointer.x, pPointer.y, 3});
    // Only slots and the planet's body count under a carried civ: the civs waiting on the home ring do not.
    const auto ground = [](const engine::Collider2D& pCollider) {
        const std::string& name = pCollider.gameObject().name();
        return name == SlotView::COLLIDER_NAME || name == PlanetView::BODY_NAME;
    };
    // Hitting neither a slot nor the planet changes nothing: the last slot stays the target, so a
    // civ released just off its edge still lands there.
    if (engine::GameObject* hit = engine::Physics::objectAt(pPointer, ground)) {
        if (hit->name() == SlotView::COLLIDER_NAME) {
            if (auto* collider = hit->getComponent<SlotViewCollider>()) {
                OverSlotDuringCivDrag(*collider->owner);
            }
        } else if (hit->name() == PlanetView::BODY_NAME) {
            // The test on the old target makes the home button's reaction happen once, on leaving
            // a slot, and not at each step over the body.
            if (selectedSlotView) {
                selectedSlotView->unselect();
                civOverTheCentre();
            }
            selectedSlotView = nullptr;
        }
    }
    // The release is handled after the hit test, so the drop uses the slot under the final pointer
    // position.
    if (pReleased) {
        DropCiv();
    }
}

void ControleManager::update()
{
    if (PlanetView::Instance && engine::Input::keyHeld(engine::Key::Space)) {
        // Added once per update while the key is held, so the gain depends on the frame rate: 60
        // updates add 60.
        PlanetView::Instance->rotationSpeed += 1;
    }
}

void ControleManager::lateUpdate()
{
    if (controlState == STATE::DRAG_CIV && selectedCivView) {
        dragCivStep(pointerInWorld(), engine::Input::primaryReleased());
    }
}
