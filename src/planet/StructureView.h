#pragma once
// The view of what stands on a slot: a building's level picture (or its level objects), the building site while
// it is built, its recipe mark, the anchor its workers stand by, and the effects of appearing, producing and
// being destroyed. The kinds of deposit and the ship derive from it.

#include "data/Constants.h"
#include "platform/core/Component.h"
#include "platform/input/PointerHandler.h"
#include "platform/render/Sprite.h"

#include <vector>

class Recipe;
class Resource;
class Slot;
class SlotView;
class Structure;
class StructureLevelView;

namespace engine {
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

class StructureView : public engine::Component, public engine::PointerHandler {
public:
    Structure* structure = nullptr;
    // Level 1 first.
    std::vector<engine::Sprite> artificialLevelSprites;
    engine::Transform* civPosition = nullptr;
    engine::SpriteRenderer* recipeSpriteRenderer = nullptr;
    float initScale = 0.5f;
    engine::SpriteRenderer* mySpriteRender = nullptr;
    std::vector<StructureLevelView*> gameObjectPerLevel;
    StructureLevelView* currentStructureLevel = nullptr;
    engine::ParticleSystem* particleSystem = nullptr;

    // In slot order.
    virtual void init(Structure& pStructure, Slot* pParentSlot);
    virtual void DisplayProductionAnimation() {}
    virtual void DisplayMouseOverAnimation();
    virtual void updateDisplay();

    void appear();
    void construct();
    void destruct();
    void updateLevelDisplay(bool pShowFx);
    void displayGameObject(int pIndex);
    void displayRecipe();
    void displayRecipe(const Recipe* pRecipe);
    void displayNewProduction(const std::vector<Resource>& pResources);
    void displayCivWorkAnimation();
    SlotView* getParentSlotView() const;

    // Forgets the structure, which its slot has let go: nothing of the view reads it again.
    void release() { structure = nullptr; }

    // The recipe picture a recipe shows: its place among the sculptures and jewels, else the first.
    static int recipeSpriteIndex(Constants::RECIPE_NAMES pRecipe);

    void onPointerDown() override;
    void onPointerDrag() override;

protected:
    void awake() override;
};
