#pragma once
// The description panel beside a structure ring, at its least: it shows no description with its encyclopedia
// link, no picture and no preview of the structure's statistics on the open slot yet (they come with the
// structure panel). It writes the selected structure's name and price line, in the price line's two colourings.

#include "data/StructureSO.h"
#include "platform/core/Component.h"

class AllResourcesText;

namespace engine {
class Label;
}

class StructureInfo : public engine::Component {
public:
    AllResourcesText* priceText = nullptr;
    engine::Label* nameText = nullptr;
    StructureSO::ArtificialStructureStruct currentStruture;

    // Nothing for no structure or with no slot open in the slot menu.
    void Display(Constants::STRUCTURE_NAMES pStructureName, int pLevel);
    void setPriceToWhite();
    // The price list on compatible ground, else the "slotTypeNotCompatible" text; red either way.
    void setPriceToRed(bool pOnCompatibleGround);

    static constexpr const char* NOT_COMPATIBLE_KEY = "slotTypeNotCompatible";
};
