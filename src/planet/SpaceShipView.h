#pragma once
// A landed starship: its level picture and the three seats its crew takes. Its lift-off and landing come with
// the map's views.

#include "planet/StructureView.h"

#include <vector>

class SlotView;

class SpaceShipView : public StructureView {
public:
    std::vector<engine::Transform*> civSprite;

    // Lands at once on the slot, which shows this view.
    void land(SlotView& pSlotView);
};
