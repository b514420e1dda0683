#pragma once
// What the player's hand on a slot does to the world, run by the slot view that starts it: the checks and payment
// of a new building or an upgrade, and the refund of a structure removed with its animation. The view plays the
// effects and calls these at the moments it always has; the rules themselves need no view.

#include "data/StructureSO.h"
#include "model/Resource.h"

#include <string_view>
#include <vector>

class AllResources;
class Slot;
class Structure;

class SlotActions {
public:
    SlotActions() = delete;

    enum class ConstructOutcome { PAID, SLOT_OCCUPIED, SLOT_INVISIBLE, NOT_ENOUGH_RESOURCE };

    // SlotView::construct up to its payment: an occupied slot is refused with a log, then a price pStock cannot
    // cover, then an invisible slot, each before anything is paid; then the row's price is paid, all or nothing
    // (nothing is asked under DEBUG_ALL_STRUCTURES_GRATIS). PAID leaves the view to put the building there.
    static ConstructOutcome payForConstruction(const Slot& pSlot, const StructureSO::ArtificialStructureStruct& pRow,
                                               AllResources& pStock);
    // The text key of the message the view shows for a refusal; empty when there is none to show.
    static std::string_view messageKey(ConstructOutcome pOutcome);

    // SlotView::upgrade up to ArtificialStructure::upgrade: the row must be open to the player, and its own
    // price is paid from pStock. Under DEBUG_ALL_STRUCTURES_GRATIS a closed or unpaid upgrade still goes ahead
    // (the price taken only when the row is open and the stock covers it). False, with a log and nothing paid,
    // when refused.
    static bool payForUpgrade(const StructureSO::ArtificialStructureStruct& pRow, AllResources& pStock);

    // SlotView::removeStructure with the animation: the destruction price of the deposit, or of the building's
    // row at its level, goes to the player's stock, and a deposit of poop counts for POOPSPLOSION. Returns what
    // was credited; nothing without a game record.
    static std::vector<Resource> creditRemovedStructure(const Structure& pStructure);
};
