#pragma once
// A landed starship, at its least: it neither lifts off nor lands in flight yet (that comes with the map's
// views; launch does nothing). It shows its level picture and the three seats its crew takes.

#include "planet/StructureView.h"

#include <vector>

class SlotView;

class SpaceShipView : public StructureView {
public:
    std::vector<engine::Transform*> civSprite;

    // Lands at once on the slot, which shows this view.
    void land(SlotView& pSlotView);
    // Lifts the ship off its slot.
    void launch() {}
};
