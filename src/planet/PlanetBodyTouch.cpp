/*
 * Hands each pointer event on to the view the component was built with and keeps no other state.
 * The body's press and drag also pass the pointer's world position, while the slot handlers pass
 * none.
 */
#include "planet/PlanetBodyTouch.h"

#include "planet/ControleManager.h"
#include "planet/PlanetView.h"
#include "planet/PointerWorld.h"
#include "planet/SlotView.h"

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
    slotView->touchBegan();
}

void SlotTouch::onPointerDrag()
{
    slotView->touchMoved();
}

void SlotTouch::onPointerUp()
{
    slotView->touchEnded();
}

void SlotTouch::onPointerUpAsButton()
{
    slotView->tapped();
}

void SlotTouch::onPointerEnter()
{
    slotView->pointerEntered();
}
