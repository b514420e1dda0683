#include "hud/StructureInfo.h"

#include "data/GoogleSheetDatabase.h"
#include "data/LocalisationDatabase.h"
#include "hud/AllResourcesText.h"
#include "hud/SlotMenu.h"
#include "platform/ui/Label.h"

void StructureInfo::Display(Constants::STRUCTURE_NAMES pStructureName, int pLevel)
{
    if (static_cast<int>(pStructureName) < 0 || !SlotMenu::Instance || !SlotMenu::Instance->CurrentSlotView() ||
        !GoogleSheetDatabase::Instance) {
        return;
    }
    currentStruture = GoogleSheetDatabase::Instance->getStructure(pStructureName, pLevel);
    if (priceText) {
        priceText->displayResources(&currentStruture.listOfResourcesPrices);
    }
    if (nameText) {
        nameText->setText(LocalisationDatabase::Instance().getString(std::string(Constants::toName(pStructureName)) +
                                                                     "_" + std::to_string(pLevel)));
    }
}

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
