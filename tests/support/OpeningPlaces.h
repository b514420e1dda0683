#pragma once
// The slots a new game's opening played by touch uses: the first forest in sight, and two empty slots in sight
// where a farm and a house can stand.

#include "data/Constants.h"
#include "model/Planet.h"
#include "model/Slot.h"

#include <functional>

namespace scenerun {

struct OpeningPlaces {
    int forest = -1;
    int farm = -1;
    int house = -1;
};

// pReachable says whether a slot seen by the player can be touched where it stands.
inline OpeningPlaces openingPlaces(const Planet& pPlanet, const std::function<bool(int)>& pReachable)
{
    OpeningPlaces places;
    for (const auto& slot : pPlanet.slots) {
        const int i = slot->indexInPlanet;
        if (!slot->isVisibleByPlayer || !pReachable(i)) {
            continue;
        }
        if (slot->hasStructure() && slot->structureName == Constants::STRUCTURE_NAMES::NAT_FOREST &&
            places.forest < 0) {
            places.forest = i;
        } else if (!slot->hasStructure() && slot->ground_type != Constants::GROUND_TYPE::ICE &&
                   slot->ground_type != Constants::GROUND_TYPE::VOLCANIC) {
            if (places.farm < 0) {
                places.farm = i;
            } else if (places.house < 0) {
                places.house = i;
            }
        }
    }
    return places;
}

}  // namespace scenerun
