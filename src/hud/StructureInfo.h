#pragma once
// The description panel beside a structure ring, as far as the ring uses it: the selected structure's name and
// price line, and the price line's two colourings. The description, picture and statistics preview come with the
// structure panel.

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
