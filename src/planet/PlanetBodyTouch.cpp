#include "planet/PlanetBodyTouch.h"

#include "hud/SlotMenu.h"
#include "model/Slot.h"
#include "planet/ControleManager.h"
#include "planet/PlanetView.h"
#include "planet/PointerWorld.h"
#include "planet/SlotView.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

void PlanetBodyTouch::onPointerDown()
{
    view->press(planet::pointerWorld());
}

void PlanetBodyTouch::onPointerDrag()
{
    view->dragBody(planet::pointerWorld());
}

void PlanetBodyTouch::onPointerUp()
{
    view->releaseBody();
}

void SlotTouch::onPointerDown()
{
    mPressedAt = engine::Time::preciseTime();
    if (PlanetView::Instance) {
        PlanetView::Instance->press(planet::pointerWorld());
    }
}

void SlotTouch::onPointerDrag()
{
    ControleManager* control = ControleManager::Instance;
    if (!control || engine::Time::preciseTime() - mPressedAt < DRAG_AFTER) {
        return;
    }
    const auto state = control->ControlState();
    if (state == ControleManager::CONTROL_STATE::NORMAL || state == ControleManager::CONTROL_STATE::SLOT_FOCUS) {
        control->DragFromSlotView(*slotView);
    }
}

void SlotTouch::onPointerUp()
{
    if (PlanetView::Instance) {
        PlanetView::Instance->setDuringDragPlanet(false);
    }
}

void SlotTouch::onPointerUpAsButton()
{
    ControleManager* control = ControleManager::Instance;
    PlanetView* view = PlanetView::Instance;
    if (!control || !view || !view->slotMenu || engine::Input::isPointerOverUi() ||
        engine::Time::preciseTime() - mPressedAt >= TAP_BEFORE) {
        return;
    }
    using STATE = ControleManager::CONTROL_STATE;
    const STATE state = control->ControlState();
    const Slot* slot = slotView->slot();
    const bool visible = slot && slot->isVisibleByPlayer;
    bool accepted = false;
    if (state == STATE::NORMAL) {
        accepted = visible;
    } else if (state == STATE::MUST_LAND_A_SHIP) {
        accepted = true;
    } else if (state == STATE::BUILD_MENU) {
        accepted = !view->slotMenu->DuringTransistion() && visible && !slotView->hasStructure();
    }
    if (accepted) {
        view->slotMenu->selectSlot(*slotView);
    }
}
