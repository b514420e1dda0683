/*
 * Decides what a player's action on a slot costs or pays back, and moves the resources.
 * Construction and upgrade test their conditions first and take the price last, from the stock
 * handed in; a removal credits the game record's stock instead. The functions keep no state and
 * leave the slot or structure they are given unchanged: the caller acts on the answer, and
 * messageKey turns a construction outcome into a text key.
 */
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
    // The price is looked at first, so a dark slot the player cannot pay says so; neither refusal costs anything.
    if (!Constants::DEBUG_ALL_STRUCTURES_GRATIS && !pStock.HaveEnoughResourcesFor(pRow.listOfResourcesPrices)) {
        return ConstructOutcome::NOT_ENOUGH_RESOURCE;
    }
    if (!pSlot.isVisibleByPlayer) {
        return ConstructOutcome::SLOT_INVISIBLE;
    }
    // The purchase gives its own answer, so PAID is not returned on a payment that failed after
    // the check above. Under the debug flag the call is skipped and the stock stays as it was.
    if (!Constants::DEBUG_ALL_STRUCTURES_GRATIS && !pStock.buyWithPrimaryResources(pRow.listOfResourcesPrices)) {
        return ConstructOutcome::NOT_ENOUGH_RESOURCE;
    }
    return ConstructOutcome::PAID;
}

std::string_view SlotActions::messageKey(ConstructOutcome pOutcome)
{
    // An occupied slot shares the empty key with PAID: that refusal shows only in the log.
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
    // Without a game record the row counts as closed.
    const bool access = game && game->CanHaveAccessToThisStructure(pRow);
    if (!access) {
        engine::Log::info(name + " n'est pas accessible");
    }
    // The price is only ever taken from a player who may build the row.
    const bool paid = access && pStock.buyWithPrimaryResources(pRow.listOfResourcesUpgradePrices);
    if (!paid && !Constants::DEBUG_ALL_STRUCTURES_GRATIS) {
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
    // A deposit is priced from the object itself, a building from its table row, so the structure
    // must still exist when this runs.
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
    // When the building could not be priced the list is still empty here, and the caller gets that
    // empty list back.
    game->allResources.addResources(refund);
    return refund;
}
