#pragma once
// Any bytes as the player's save file, read the way the game reads it, and as one entry's values read by codecs
// of the game's shape.

#include "entries/FuzzTargets.h"

class SaveFileFuzz {
public:
    // The whole input is the file. Its first byte also picks a codec (the list in SaveFileFuzz.cpp) that reads the
    // rest as the values of one entry, and the rest is read once more as every entry of an intact file.
    static FuzzTargets::Finding run(std::span<const std::uint8_t> pBytes);
};
