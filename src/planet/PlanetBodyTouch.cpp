#include "planet/PlanetBodyTouch.h"

#include "planet/ControleManager.h"
#include "planet/PlanetView.h"
#include "planet/PointerWorld.h"
#include "platform/core/Time.h"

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
