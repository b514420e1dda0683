#pragma once
// Touches on the planet body (the collider object "PlanetView") and on a slot's tile, passed to the spin by drag
// and, from a slot held a moment, to the civ pick-up.

#include "platform/core/Component.h"
#include "platform/input/PointerHandler.h"

class PlanetView;
class SlotView;

class PlanetBodyTouch : public engine::Component, public engine::PointerHandler {
public:
    explicit PlanetBodyTouch(PlanetView& pView) : view(&pView) {}

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    PlanetView* view;
};

class SlotTouch : public engine::Component, public engine::PointerHandler {
public:
    explicit SlotTouch(SlotView& pSlotView) : slotView(&pSlotView) {}

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onPointerUpAsButton() override;
    void onPointerEnter() override;

    SlotView* slotView;
};
