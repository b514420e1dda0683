#pragma once
// A mountain: stone, or what its ground holds besides (iron, diamond, netherium, gold), sand on sandy and swampy
// ground, water on ice.

#include "model/NaturalStructure.h"

class MountainStructure : public NaturalStructure {
public:
    MountainStructure() : NaturalStructure(Constants::STRUCTURE_NAMES::NAT_MOUNTAIN) {}

    // By the slot's ground; an ore ground gives stone first, then its ore, each from a share of the maximum.
    void addResources() override;
};
