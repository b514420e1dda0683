/*
 * Fills the description panel for one structure and level, and opens the structure panel on a
 * temporary model built from the same data on the open slot. The looked-up data stays in a member,
 * so the price can be redrawn in white or red after a selection without a new lookup. The
 * temporary model is owned here while the structure panel only refers to it, which makes the order
 * of opening, closing and freeing matter.
 */
#include "hud/StructureInfo.h"

#include "data/GoogleSheetDatabase.h"
#include "data/LocalisationDatabase.h"
#include "hud/AllResourcesText.h"
#include "hud/RingArt.h"
#include "hud/SlotMenu.h"
#include "model/ArtificialStructure.h"
#include "planet/SlotView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/InfoUI.h"

// Defined here, where ArtificialStructure is a complete type, because the header only declares it
// and the unique_ptr must be able to delete it.
StructureInfo::StructureInfo() = default;

StructureInfo::~StructureInfo() = default;

void StructureInfo::onDestroy()
{
    dropPreview();
}

// Closes the panel only if it still shows this preview; a panel that has moved on to another
// structure is left open.
void StructureInfo::dropPreview()
{
    if (infoUI && mPreview && infoUI->getStructure() == mPreview.get()) {
        infoUI->Close();
    }
    mPreview.reset();
}

void StructureInfo::Display(Constants::STRUCTURE_NAMES pStructureName, int pLevel)
{
    SlotView* open = SlotMenu::Instance ? SlotMenu::Instance->CurrentSlotView() : nullptr;
    if (static_cast<int>(pStructureName) < 0 || !open || !GoogleSheetDatabase::Instance) {
        return;
    }
    const std::string name(Constants::toName(pStructureName));
    const LocalisationDatabase& texts = LocalisationDatabase::Instance();
    // Copied into the member first, as the price text receives the address of its price list and
    // the preview is built from it.
    currentStruture = GoogleSheetDatabase::Instance->getStructure(pStructureName, pLevel);
    auto preview = std::make_unique<ArtificialStructure>(currentStruture, open->SlotModel());
    // The panel moves to the new preview while the old one still exists. Once it shows the new
    // one, dropPreview finds no match and frees the old preview without closing the panel.
    if (infoUI) {
        infoUI->Open(*preview, 0);
    }
    dropPreview();
    mPreview = std::move(preview);
    if (priceText) {
        priceText->displayResources(&currentStruture.listOfResourcesPrices);
    }
    if (nameText) {
        nameText->setText(texts.getString(name + "_" + std::to_string(pLevel)));
    }
    if (descriptionText) {
        // Every level shows the first level's description.
        const std::string key = "DESC_" + name + "_1";
        descriptionText->setText(texts.getString(key));
    }
    if (linkText) {
        linkText->setText(" <link=\"ENCYCLOPEDIA-STRUCTURES-" + name + "\">" + texts.getString("more_info") +
                          "</link>");
    }
    if (structureImageBG) {
        // A level without its picture keeps the one shown before.
        if (std::string picture = ringart::structurePicture(pStructureName, pLevel); !picture.empty()) {
            structureImageBG->setSprite(engine::Sprite{.name = std::move(picture)});
        }
    }
}

// The list is displayed again, not just recoloured, because setPriceToRed may have replaced it
// with the incompatible ground text.
void StructureInfo::setPriceToWhite()
{
    if (priceText) {
        priceText->displayResources(&currentStruture.listOfResourcesPrices);
        priceText->resourceText->setColor(engine::Color::white());
    }
}

void StructureInfo::setPriceToRed(bool pOnCompatibleGround)
{
    if (!priceText) {
        return;
    }
    if (pOnCompatibleGround) {
        priceText->displayResources(&currentStruture.listOfResourcesPrices);
    } else {
        priceText->setText(LocalisationDatabase::Instance().getString(NOT_COMPATIBLE_KEY));
    }
    priceText->resourceText->setColor(AllResourcesText::RED);
}
