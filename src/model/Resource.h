#pragma once
// An amount of one resource type: the unit of prices, recipes, cargo, loot, tasks, histories and stocks.

#include "data/Constants.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class Resource {
public:
    // An empty record for the save reader: quantity 0 of type 0 until it is read.
    Resource() = default;
    // Stores both as given: only the Quantity setter clamps.
    Resource(Constants::RESOURCE_TYPES pType, int pQuantity) : quantity(pQuantity), primaryType(pType) {}
    void Init(Constants::RESOURCE_TYPES pType, int pQuantity)
    {
        primaryType = pType;
        quantity = pQuantity;
    }

    int Quantity() const { return quantity; }
    // Kept within 0 .. RESSOURCE_QUANTITY_MAX.
    void setQuantity(int pValue) { quantity = clampQuantity(pValue); }
    // Quantity + delta worked out in 64 bits, then clamped: a big gain stops at the maximum instead of wrapping.
    void AddQuantity(int pDelta) { quantity = clampQuantity(static_cast<std::int64_t>(quantity) + pDelta); }
    Constants::RESOURCE_TYPES PrimaryType() const { return primaryType; }
    // Read from the resource table each time it is asked.
    Constants::RESOURCE_STATES State() const;

    // The clamp of the setter, for sums made wider than a quantity.
    static int clampQuantity(std::int64_t pValue)
    {
        return static_cast<int>(std::clamp<std::int64_t>(pValue, 0, Constants::RESSOURCE_QUANTITY_MAX));
    }

    // pOwned is indexed by type value. True when pOwned covers every type of pNeeded; a type named several times
    // needs the sum of its entries. An empty list is covered. A type outside pOwned is logged and counts as none.
    static bool HaveEnoughResources(const std::vector<Resource>& pOwned, const std::vector<Resource>& pNeeded);
    // 100 x covered / needed over pNeeded, per type: a type named several times counts its summed need against
    // its one stock, so a surplus never covers another entry. Nothing needed is 100.
    static float getPercentageOfResources(const std::vector<Resource>& pOwned, const std::vector<Resource>& pNeeded);

private:
    // The save codec stores the type as it was saved.
    friend struct SaveType_Resource;
    int quantity = 0;
    Constants::RESOURCE_TYPES primaryType = Constants::RESOURCE_TYPES::WOOD;
};
