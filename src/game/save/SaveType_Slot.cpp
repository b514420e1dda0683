/*
 * Maps a slot's structure name to the kind of class that stores it; SaveType_Slot::structure
 * switches on the answer when saving and when loading.
 */
#include "game/save/SaveType_Slot.h"

SaveType_Slot::Layout SaveType_Slot::layoutOf(Constants::STRUCTURE_NAMES pName)
{
    using Name = Constants::STRUCTURE_NAMES;
    switch (pName) {
    case Name::NAT_ANIMALS:
        return Layout::ANIMALS;
    case Name::NAT_CAPSULE:
        return Layout::CAPSULE;
    case Name::SHIP:
        return Layout::STARSHIP;
    case Name::SIGN_BOARD:
        return Layout::SIGN_BOARD;
    case Name::NAT_FOREST:
    case Name::NAT_WATER:
    case Name::NAT_MOUNTAIN:
    case Name::NAT_POOP:
    case Name::NAT_WEAPONS:
    case Name::NAT_FOOD:
    case Name::NAT_ENERGIC_CRISTAL:
    case Name::NAT_RUIN:
    case Name::NAT_MONOLITH:
    case Name::NAT_FLYING_SAUCER:
    case Name::NAT_CONTAINER:
    case Name::NAT_RUIN_ARCHEO:
    case Name::NAT_VOLCANO:
    case Name::NAT_REDBALL_DISTRIB:
        return Layout::NATURAL;
    // NONE would land here too, so the caller tests for it first. A new name counts as an
    // artificial structure until it gets a case above.
    default:
        return Layout::ARTIFICIAL;
    }
}
