#pragma once
// The sign board: a building that shows a text the player wrote on it.

#include "model/ArtificialStructure.h"

#include <string>

class BoardSignStructure : public ArtificialStructure {
public:
    // For the save reader.
    BoardSignStructure() = default;
    // With an empty text.
    BoardSignStructure(const StructureSO::ArtificialStructureStruct& pDefaultStructureData, Slot* pSlot);

    const std::string& EditFieldText() const { return editFieldText; }
    void setEditFieldText(std::string pText);

private:
    std::string editFieldText;
};
