#pragma once
// Any bytes as the text of a tab-separated text table, read by every reader of such tables.

#include "entries/FuzzTargets.h"

class TextTableFuzz {
public:
    // Every reader of the list in TextTableFuzz.cpp reads the whole input.
    static FuzzTargets::Finding run(std::span<const std::uint8_t> pBytes);
};
