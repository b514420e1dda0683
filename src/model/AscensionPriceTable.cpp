/*
 * Builds the entries once in the constructor, then reads them by index or searches them by points.
 */
#include "model/AscensionPriceTable.h"

#include <algorithm>
#include <limits>

AscensionPriceTable::AscensionPriceTable()
{
    std::int64_t price = Constants::XP_LEVEL_BASE;
    for (auto& entry : mEntries) {
        entry = price;
        price *= 2;
    }
}

std::int64_t AscensionPriceTable::at(int pIndex) const
{
    if (pIndex < 0) {
        return 0;
    }
    if (pIndex >= SIZE) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return mEntries[static_cast<std::size_t>(pIndex)];
}

int AscensionPriceTable::toPrice(std::int64_t pValue)
{
    // Entry 22, 2,097,152,000, still fits an int; entry 23 is twice that and comes out capped.
    return static_cast<int>(std::clamp<std::int64_t>(pValue, 0, std::numeric_limits<int>::max()));
}

int AscensionPriceTable::levelFor(std::int64_t pXp) const
{
    // Relies on rising entries: 499 points give 1, 500 already give 2.
    for (int index = 0; index < SIZE; ++index) {
        if (pXp < mEntries[static_cast<std::size_t>(index)]) {
            return index + 1;
        }
    }
    return -1;
}
