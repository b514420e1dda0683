#pragma once
// The description panel beside a structure ring: the selected structure's name, price, description with its
// encyclopedia link and picture, and the structure panel opened on a preview of the structure on the open slot.
// The preview is the panel's alone: never placed on the slot, scheduled or counted, and replaced at each
// selection.

#include "data/StructureSO.h"
#include "platform/core/Component.h"

#include <memory>

class AllResourcesText;
class ArtificialStructure;
class InfoUI;

namespace engine {
class Image;
class Label;
}  // namespace engine

class StructureInfo : public engine::Component {
public:
    AllResourcesText* priceText = nullptr;
    engine::Label* nameText = nullptr;
    engine::Label* descriptionText = nullptr;
    engine::Label* linkText = nullptr;
    // The one structure panel of the scene.
    InfoUI* infoUI = nullptr;
    engine::Image* structureImageBG = nullptr;
    StructureSO::ArtificialStructureStruct currentStruture;

    StructureInfo();
    ~StructureInfo() override;

    // Nothing for no structure or with no slot open in the slot menu.
    void Display(Constants::STRUCTURE_NAMES pStructureName, int pLevel);
    void setPriceToWhite();
    // The price list on compatible ground, else the "slotTypeNotCompatible" text; red either way.
    void setPriceToRed(bool pOnCompatibleGround);
    const ArtificialStructure* preview() const { return mPreview.get(); }

    static constexpr const char* NOT_COMPATIBLE_KEY = "slotTypeNotCompatible";

protected:
    void onDestroy() override;

private:
    // The panel lets go of the preview before it is freed.
    void dropPreview();

    std::unique_ptr<ArtificialStructure> mPreview;
};
