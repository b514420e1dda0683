#include "planet/SpaceShipView.h"

#include "planet/SlotView.h"

void SpaceShipView::land(SlotView& pSlotView)
{
    pSlotView.addStructureView(*this);
}
