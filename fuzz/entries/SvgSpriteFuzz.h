#pragma once
// Any bytes as one of the game's SVG sprites: read by the texture cache at several scales and as a flash shape,
// each texture drawn turned on a software renderer as the frame drawer draws it.

#include "entries/FuzzTargets.h"

class SvgSpriteFuzz {
public:
    // No texture past the cache's bound, the natural size the header's, and a picture refused draws nothing.
    static FuzzTargets::Finding run(std::span<const std::uint8_t> pBytes);
};
