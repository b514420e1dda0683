#pragma once
// The player's profile, kept across games. So far only what the stock reports to it: the resource types the
// player has ever met.

#include "data/Constants.h"

#include <array>

class PlayerInfo {
public:
    // The one profile, made at its first use.
    static PlayerInfo& Instance();

    // Larger than the enumeration, so that later types fit in old profiles.
    static constexpr int RESOURCE_UNLOCKED_LENGTH = 99;

    // Flags only go from false to true. A type outside the array is logged and ignored.
    void UnlockResource(int pType);
    void UnlockResource(Constants::RESOURCE_TYPES pType);
    bool IsResourceUnlocked(int pType) const;
    bool IsResourceUnlocked(Constants::RESOURCE_TYPES pType) const;

    std::array<bool, RESOURCE_UNLOCKED_LENGTH> resourceUnlocked{};
};
