#pragma once
// Any bytes as the player's game-services file (Save/GameServices.json), read by the desktop services, then a
// sign-in and a report written back and read again.

#include "entries/FuzzTargets.h"

class GameServicesFuzz {
public:
    // A file that fails its read is set aside as it was and gives nothing; what is read is within its ranges;
    // what is written reads back the same.
    static FuzzTargets::Finding run(std::span<const std::uint8_t> pBytes);
};
