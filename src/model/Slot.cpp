#include "model/Slot.h"

void Slot::addStructure(std::unique_ptr<Structure> pStructure)
{
    structure = std::move(pStructure);
    if (structure) {
        structure->parentSlot = this;
        structureName = structure->getName();
    } else {
        structureName = Constants::STRUCTURE_NAMES::NONE;
    }
}
