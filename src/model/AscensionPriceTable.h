#pragma once
// The price table of ascension levels and researches: 500 doubling at each entry, for the 30 levels a faction can
// reach. Held in 64 bits so that it keeps rising where a 32-bit entry would overflow; a price handed out as a
// 32-bit value is capped, so it stays positive and beyond what any stock can hold.

#include "data/Constants.h"

#include <array>
#include <cstdint>

class AscensionPriceTable {
public:
    static constexpr int SIZE = Constants::ASCENCION_LEVEL_MAX_FOR_FACTION;

    AscensionPriceTable();

    // The entry; past the end of the table, a value no points can reach.
    std::int64_t at(int pIndex) const;
    // The entry as a price: capped at the largest int. Past the end of the table, that cap.
    static int toPrice(std::int64_t pValue);
    int priceAt(int pIndex) const { return toPrice(at(pIndex)); }

    // 1 + the first index whose entry is above pXp; -1 when none is.
    int levelFor(std::int64_t pXp) const;

    const std::array<std::int64_t, SIZE>& entries() const { return mEntries; }

private:
    std::array<std::int64_t, SIZE> mEntries{};
};
