#pragma once
// The deposits' views: a flash and a shake on production, a green wash on regrowth, and for the kinds whose look
// follows their level, up to three pictures drawn anew from the ground's set at each change.

#include "data/PrefabSO.h"
#include "planet/StructureView.h"

#include <string>
#include <vector>

class NaturalStructureView : public StructureView {
public:
    std::vector<engine::SpriteRenderer*> levelSprites;

    void init(Structure& pStructure, Slot* pParentSlot) override;
    void DisplayProductionAnimation() override;
    void DisplayMouseOverAnimation() override {}
    void updateDisplay() override;
    virtual void changeSpritesFromFirstResource() = 0;

    void DisplayRegenerate();
    void spritesBackToNormal();
    void spriteBackToNormal();

protected:
    // Level 1 shows the first picture, 2 the first two, 3 and more all three; each a random one of pPictures.
    void showLevelSprites(const std::vector<std::string>& pPictures);
    // The pictures of this kind on the slot's ground.
    const PrefabSO::NaturalStructure* groundPictures() const;
};

class MountainStructureView : public NaturalStructureView {
public:
    void changeSpritesFromFirstResource() override;
};

class FoodStructureView : public NaturalStructureView {
public:
    void changeSpritesFromFirstResource() override;
};

class ForestStructureView : public NaturalStructureView {
public:
    void changeSpritesFromFirstResource() override;
};

class WaterStructureView : public NaturalStructureView {
public:
    engine::SpriteRenderer* spriteRenderer = nullptr;
    void DisplayProductionAnimation() override {}
    void changeSpritesFromFirstResource() override {}
};

// Any other deposit: its one picture.
class DepositStructureView : public NaturalStructureView {
public:
    void changeSpritesFromFirstResource() override {}
};
