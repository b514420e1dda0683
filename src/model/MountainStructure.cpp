/*
 * Draws what a mountain can yield when it is filled. The ground under the parent slot chooses one
 * or two resource types, and each becomes an entry of the deposit's list with a quantity drawn
 * between the row's minimum and a bound taken from its maximum. It runs from the fill step of the
 * base deposit, which has by then set the slot and the row it reads.
 */
#include "model/MountainStructure.h"

#include "data/NumberCast.h"
#include "model/Slot.h"
#include "platform/core/Random.h"

#include <cmath>

namespace {

using Ground = Constants::GROUND_TYPE;
using RES = Constants::RESOURCE_TYPES;

}  // namespace

void MountainStructure::addResources()
{
    const int low = defaultStructureData.qteMin;
    const int high = defaultStructureData.qteMax;
    // A share of the maximum, truncated, as the bound of a draw.
    const auto share = [high](float pShare) {
        // With a maximum of 50, a share of 0.75 gives 37.5, cut to 37, and a share of 0.25 gives
        // 12.
        return NumberCast::truncate(std::trunc(pShare * static_cast<float>(high)));
    };
    const auto add = [this, low](RES pType, int pHigh) {
        listOfExternalResources.emplace_back(pType, engine::Random::range(low, pHigh));
    };
    // Without a slot the ground counts as NONE, which lands in the default branch and gives plain
    // stone.
    const Ground ground = parentSlot ? parentSlot->ground_type : Ground::NONE;
    switch (ground) {
    case Ground::IRON:
        // Stone goes in first because the base class reads its level, gauge and regrowth from the
        // first entry; the ore after it changes none of them.
        add(RES::STONE, share(0.75f));
        add(RES::IRON, share(0.25f));
        break;
    case Ground::DIAMOND:
        add(RES::STONE, share(0.5f));
        add(RES::DIAMOND, share(0.5f));
        break;
    case Ground::NETHERIUM:
        add(RES::STONE, share(0.5f));
        add(RES::NETHERIUM, share(0.5f));
        break;
    case Ground::GOLD:
        add(RES::STONE, share(0.5f));
        add(RES::GOLD, share(0.5f));
        break;
    case Ground::SANDY:
    case Ground::SWAMP:
        add(RES::SAND, high);
        break;
    case Ground::ICE:
        add(RES::WATER, high);
        break;
    default:
        add(RES::STONE, high);
        break;
    }
}
