/*
 * Leaves construction to the building base class and stores the text, moved from the by-value
 * parameter.
 */
#include "model/BoardSignStructure.h"

BoardSignStructure::BoardSignStructure(const StructureSO::ArtificialStructureStruct& pDefaultStructureData, Slot* pSlot)
    : ArtificialStructure(pDefaultStructureData, pSlot)
{
}

void BoardSignStructure::setEditFieldText(std::string pText)
{
    editFieldText = std::move(pText);
}
