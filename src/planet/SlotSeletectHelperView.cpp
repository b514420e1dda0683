/*
 * Lays a highlight sprite over a slot and colours it by the state of the slot's structure. follow
 * remembers the slot and takes its pose at once; lateUpdate then copies the pose again each time,
 * so the highlight moves with the slot without being its child. Colour is separate and changes
 * only when changeColor or changeToWhiteColor is called.
 */
#include "planet/SlotSeletectHelperView.h"

#include "data/PrefabSO.h"
#include "model/Slot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

void SlotSeletectHelperView::buildTemplate(engine::GameObject& pObject)
{
    const PrefabSO* table = PrefabSO::current();
    auto& sprite = pObject.addComponent<engine::SpriteRenderer>(
        engine::Sprite{.name = table ? table->slotHighlight : std::string(), .pixelsPerUnit = 150});
    sprite.setSortingLayer(engine::SortingLayer::FX);
    sprite.setSortingOrder(-1);
    auto& view = pObject.addComponent<SlotSeletectHelperView>();
    view.spriteRenderer = &sprite;
    // Copied only when the counts match, so the copy cannot run past the view's array; otherwise
    // the view keeps its own colours.
    if (table && table->highlightColors.size() == view.colors.size()) {
        std::copy(table->highlightColors.begin(), table->highlightColors.end(), view.colors.begin());
    }
}

void SlotSeletectHelperView::awake()
{
    if (!spriteRenderer) {
        spriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
    }
}

int SlotSeletectHelperView::colorIndexFor(const Slot& pSlot)
{
    // Tested first, because the structure is dereferenced below. A hidden slot gets the same index
    // as an empty one, whatever stands on it.
    if (!pSlot.isVisibleByPlayer || !pSlot.hasStructure()) {
        return 2;
    }
    const Structure& structure = *pSlot.structure;
    // A free worker place decides before IsConstruct is asked: 2 workers of 3 give index 1, while
    // 3 of 3 give 2 if IsConstruct holds and 1 if not.
    if (structure.NbAffectedWorker() < structure.getNbWorkerMax()) {
        return 1;
    }
    return structure.IsConstruct() ? 2 : 1;
}

void SlotSeletectHelperView::changeColor(const Slot& pSlot)
{
    if (spriteRenderer) {
        spriteRenderer->setColor(colors[static_cast<std::size_t>(colorIndexFor(pSlot))]);
    }
}

void SlotSeletectHelperView::follow(engine::Transform& pSlot)
{
    mFollowed = &pSlot.gameObject();
    takePoseOf(pSlot);
}

void SlotSeletectHelperView::lateUpdate()
{
    // With no slot to follow, the highlight stays at its last pose.
    if (const engine::GameObject* slot = mFollowed.get()) {
        takePoseOf(slot->transform());
    }
}

void SlotSeletectHelperView::takePoseOf(const engine::Transform& pSlot)
{
    transform().setPosition(pSlot.position());
    transform().setRotationZ(pSlot.rotationZ());
    // A world scale written as a local one: the sizes match only while no parent of the highlight
    // is scaled.
    transform().setLocalScale(pSlot.lossyScale());
}

void SlotSeletectHelperView::changeToWhiteColor()
{
    if (spriteRenderer) {
        // Index 0 is the one colorIndexFor never returns.
        spriteRenderer->setColor(colors[0]);
    }
}
