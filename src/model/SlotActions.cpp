#include "model/SlotActions.h"

#include "data/GoogleSheetDatabase.h"
#include "model/AchievementManager.h"
#include "model/AllResources.h"
#include "model/GameInfo.h"
#include "model/NaturalStructure.h"
#include "model/Slot.h"
#include "platform/core/Log.h"

#include <string>

SlotActions::ConstructOutcome SlotActions::payForConstruction(const Slot& pSlot,
                                                              const StructureSO::ArtificialStructureStruct& pRow,
                                                              AllResources& pStock)
{
    if (pSlot.hasStructure()) {
        engine::Log::info("DEJA UNE STRUCTURE " + std::string(Constants::toName(pSlot.structureName)));
        return ConstructOutcome::SLOT_OCCUPIED;
    }
    // Checked before the payment, so that a refused slot never costs anything.
    if (!pSlot.isVisibleByPlayer) {
        return ConstructOutcome::SLOT_INVISIBLE;
    }
    if (!Constants::DEBUG_ALL_STRUCTURES_GRATIS && !pStock.buyWithPrimaryResources(pRow.listOfResourcesPrices)) {
        return ConstructOutcome::NOT_ENOUGH_RESOURCE;
    }
    return ConstructOutcome::PAID;
}

std::string_view SlotActions::messageKey(ConstructOutcome pOutcome)
{
    switch (pOutcome) {
    case ConstructOutcome::SLOT_INVISIBLE:
        return "slot_invisible";
    case ConstructOutcome::NOT_ENOUGH_RESOURCE:
        return "not_enough_resource";
    case ConstructOutcome::PAID:
    case ConstructOutcome::SLOT_OCCUPIED:
        break;
    }
    return {};
}

bool SlotActions::payForUpgrade(const StructureSO::ArtificialStructureStruct& pRow, AllResources& pStock)
{
    const std::string name = std::string(Constants::toName(pRow.structureName)) + "_" + std::to_string(pRow.level);
    const GameInfo* game = GameInfo::Instance();
    if (!game || !game->CanHaveAccessToThisStructure(pRow)) {
        engine::Log::info(name + " n'est pas accessible");
        return false;
    }
    if (!pStock.buyWithPrimaryResources(pRow.listOfResourcesUpgradePrices) && !Constants::DEBUG_ALL_STRUCTURES_GRATIS) {
        engine::Log::info("PAS ASSEZ DE RESOURCES " + name);
        return false;
    }
    return true;
}

std::vector<Resource> SlotActions::creditRemovedStructure(const Structure& pStructure)
{
    GameInfo* game = GameInfo::Instance();
    if (!game) {
        engine::Log::error("No game record to credit the refund of a removed structure to");
        return {};
    }
    std::vector<Resource> refund;
    if (const auto* deposit = dynamic_cast<const NaturalStructure*>(&pStructure)) {
        refund = game->getPriceForDestructStructure(*deposit);
        if (deposit->getName() == Constants::STRUCTURE_NAMES::NAT_POOP) {
            AchievementManager::Instance().checkAndReplaceAchievement(Constants::ACHIEVEMENTS::POOPSPLOSION, 1);
        }
    } else if (GoogleSheetDatabase::Instance) {
        refund = game->getPriceForDestructStructure(
            GoogleSheetDatabase::Instance->getStructure(pStructure.getName(), pStructure.getLevel()));
    } else {
        engine::Log::error("No structure lookup to price the refund of " +
                           std::string(Constants::toName(pStructure.getName())));
    }
    game->allResources.addResources(refund);
    return refund;
}
