#pragma once
// A fallen capsule, showing the species it carries.

#include "planet/NaturalStructureView.h"

class CapsuleStructureView : public NaturalStructureView {
public:
    engine::SpriteRenderer* factionSpriteRenderer = nullptr;

    void init(Structure& pStructure, Slot* pParentSlot) override;
    void changeSpritesFromFirstResource() override {}
    void display(Constants::CIV_TYPES pSpecies);
};
