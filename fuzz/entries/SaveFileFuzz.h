#pragma once
// Any bytes as the player's save file, read the way the game reads it, and as one entry's values read by codecs
// of the game's shape.

#include "entries/FuzzTargets.h"

#include <string>
#include <string_view>

class SaveFileFuzz {
public:
    // The whole input is the file. Its first byte also picks a codec (the list in SaveFileFuzz.cpp) that reads the
    // rest as the values of one entry, and the rest is read once more as every entry of an intact file.
    // An intact file is also continued for a day as the game continues a save; so is an input starting with
    // PLAY_BYTE, whose rest is a game's entries framed without the file's checks (framedEntries).
    static FuzzTargets::Finding run(std::span<const std::uint8_t> pBytes);

    static constexpr std::uint8_t PLAY_BYTE = 0xF0;
    // A save file's entries as a play input.
    static std::string framedEntries(std::string_view pFile);
};
