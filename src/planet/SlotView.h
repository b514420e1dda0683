#pragma once
// The view of one building slot on the ring: its ground, the view of what stands on it, the free-place markers, a
// gauge of what is left to mine or of the building's progress, the product icon and a floating score, all tinted
// dark until the slot is discovered. It builds and upgrades on its slot, lands a ship there, lays out the civs
// working it and turns touches on it into input.

#include "data/Constants.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"

#include <string>
#include <vector>

class CivView;
class Resource;
class ResourceBloc;
class Slot;
class BubbleText;
class StarshipStructure;
class Structure;
class StructureView;

namespace engine {
class Canvas;
class GameObject;
class Image;
class Label;
class SpriteRenderer;
class Transform;
}  // namespace engine

class SlotView : public engine::Component {
public:
    // The template's build: the ground, the anchors, the collider, the markers and the world-space canvas.
    static void buildTemplate(engine::GameObject& pObject);

    engine::Transform* civPositions = nullptr;
    engine::Transform* natStructPositions = nullptr;
    engine::Transform* zeroStructPositions = nullptr;
    engine::SpriteRenderer* noMoreResources = nullptr;
    static constexpr float timeDelay = 0.1f;
    float timeMouseDown = -1;
    std::vector<engine::SpriteRenderer*> civColorsInfo;
    engine::SpriteRenderer* background = nullptr;
    engine::SpriteRenderer* slotSprite = nullptr;
    engine::Image* feedbackGauge = nullptr;
    // Construction blocks piled on the site, oldest first.
    std::vector<engine::Ref<ResourceBloc>> listOfResourceBlocs;
    engine::Label* scoreText = nullptr;
    BubbleText* bubbleText = nullptr;
    static constexpr engine::Color slotNotVisibleColor{0.1f, 0.1f, 0.1f, 1};
    engine::GameObject* resourceProductGroup = nullptr;
    engine::Image* resourceProductImage = nullptr;
    engine::Color feedBackColorNormal{1, 1, 1, 0.15f};
    engine::Color feedBackColorRed{1, 0, 0, 0.5f};
    engine::Color feedBackColorBuild{1, 0.8f, 0.3f, 0.8f};
    engine::Canvas* canvas = nullptr;

    void init(Slot& pSlot);
    Slot* slot() const { return slotModel; }
    Slot* SlotModel() const { return slotModel; }
    StructureView* structureView() const { return mStructureView; }
    bool hasStructure() const;
    bool hasStructureView() const { return mStructureView != nullptr; }
    // Where a building with worker places stands, outward from the planet; the creation particles play there.
    engine::Transform* structPositions() const { return mStructPositions; }

    void updateGroundDisplay(Constants::GROUND_TYPE pGround);
    void UpdateSlotDisplay();
    void addStructure(Structure& pStructure, bool pUpdateModel);
    void addStructureView(StructureView& pView);
    void removeStructure(bool pWithAnimation = false);
    // Back to the pool with the ring: the structure's view goes at once, and nothing of the model is read, since
    // the game may already be gone.
    void unbind();
    bool construct(Constants::STRUCTURE_NAMES pName, int pLevel);
    bool upgrade(Constants::STRUCTURE_NAMES pName, int pLevel);
    void landSpaceShip(StarshipStructure* pShip);

    void addACiv(CivView& pCivView, bool pDuringInit);
    void CivAddedToSlot(bool pDuringInit);
    void UpdateCivViewPosition();
    void updateCivColorInfo();
    void removeACiv();

    void updateNaturalStructureResourcesView();
    void updateBuildStructureView();
    void HideFeedbackGauge();
    // A construction block thrown onto the site; one goes back to the pool with each construction hit.
    void AddResourceBloc(ResourceBloc& pBloc);

    // Detailed on the focused slot, an icon elsewhere.
    void displayBubble(Constants::BUBBLE_INFO_STATES pState, const Resource* pResource);
    void DisplayResourceProduct(Constants::RESOURCE_TYPES pType);
    void DisplayNoMoreMinableResources();
    void displayPoint(int pValue);
    void hideScore();
    void showCreationFX();
    // The score text displayPoint writes.
    static std::string pointsText(int pValue);

    void select();
    void unselect();
    void setVisibleByPlayer(bool pVisible);
    void ChangeColor(engine::Color pColor);
    static void ChangeChildLayers(const std::string& pNewLayer, engine::GameObject& pObject);
    static bool canInteract();

    // Touches on the slot's collider, also forwarded by its structure's view and its civs' views.
    void touchBegan();
    void touchMoved();
    void touchEnded();
    void tapped();
    void pointerEntered();

    bool selected = false;
    bool visibleByPlayer = true;

    static constexpr const char* TEMPLATE = "SlotView";
    static constexpr const char* COLLIDER_NAME = "Slot";
    // Distance of the building anchor from the slot's own position, outward.
    static constexpr float ANCHOR_HEIGHT = 0.15f;
    static constexpr float TAP_WITHIN = 0.5f;

protected:
    void awake() override;

private:
    bool bubbleShown() const;
    void hideBubble();
    void bindParts();
    void releaseBlocs(std::size_t pCount);

    engine::Transform* mStructPositions = nullptr;
    Slot* slotModel = nullptr;
    StructureView* mStructureView = nullptr;
};

// The component on the collider object, through which picking finds the slot view.
class SlotViewCollider : public engine::Component {
public:
    explicit SlotViewCollider(SlotView& pOwner) : owner(&pOwner) {}
    SlotView* owner;
};
