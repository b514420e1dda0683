#pragma once
// The view of one building slot on the ring, at its least: a plain tile with its "Slot" collider, the anchor
// where a structure and its workers stand, and the highlight a dragged civ gives it. Structure views, bubbles
// and the landing come with the full slot view.

#include "data/Constants.h"
#include "platform/core/Component.h"

class CivView;
class Slot;

namespace engine {
class Transform;
}

class SlotView : public engine::Component {
public:
    // The template's build: the tile, the collider object and the anchor.
    static void buildTemplate(engine::GameObject& pObject);

    void init(Slot& pSlot);
    Slot* slot() const { return mSlot; }
    // Where a structure stands, outward from the planet.
    engine::Transform* structPositions() const { return mAnchor; }
    // No structure views yet.
    bool hasStructureView() const { return false; }
    void removeStructure() {}
    bool hasStructure() const;
    // A new building of that row on the slot, paid from the player's stock; false, with the centred message for
    // the player where there is one, when refused.
    bool construct(Constants::STRUCTURE_NAMES pName, int pLevel);
    // Redraws after the ground changed; counted until the ground pictures come with the full view.
    void UpdateSlotDisplay() { ++displayUpdates; }

    void select() { selected = true; }
    void unselect() { selected = false; }
    void setVisibleByPlayer(bool pVisible);
    // Assigns the civ in the model and parks its view at the anchor.
    void addACiv(CivView& pCivView, bool pDuringInitialisation);

    bool selected = false;
    bool visibleByPlayer = true;
    int displayUpdates = 0;
    static constexpr float REFUSAL_MESSAGE_SECONDS = 3;

    static constexpr const char* TEMPLATE = "SlotView";
    static constexpr const char* COLLIDER_NAME = "Slot";
    // Distance of the anchor from the slot's own position, outward.
    static constexpr float ANCHOR_HEIGHT = 0.55f;

protected:
    void awake() override;

private:
    Slot* mSlot = nullptr;
    engine::Transform* mAnchor = nullptr;
};

// The component on the collider object, through which picking finds the slot view.
class SlotViewCollider : public engine::Component {
public:
    explicit SlotViewCollider(SlotView& pOwner) : owner(&pOwner) {}
    SlotView* owner;
};
