#include "planet/ConcretionStructureView.h"

#include "data/PrefabSO.h"
#include "model/Slot.h"
#include "platform/render/SpriteRenderer.h"

void ConcretionStructureView::init(Structure& pStructure, Slot* pParentSlot)
{
    mInInit = true;
    NaturalStructureView::init(pStructure, pParentSlot);
    mInInit = false;
    // Emptying the slot inside init would free this structure under the call that is placing its view: the
    // removal waits for the next frame, and dies with the view if it is put away first.
    if (mRemovalPending) {
        if (mySpriteRender) {
            mySpriteRender->setEnabled(false);
        }
        invoke("removeFromSlot", 0, [this] { removeFromSlot(); });
    }
}

void ConcretionStructureView::changeSpritesFromFirstResource()
{
    if (!structure) {
        return;
    }
    if (structure->getLevel() == 0) {
        mRemovalPending = true;
        if (!mInInit) {
            removeFromSlot();
        }
        return;
    }
    const PrefabSO* table = PrefabSO::current();
    const auto& pictures = table ? table->concretionSprites : std::vector<std::string>{};
    if (mySpriteRender && concretionType >= 0 && concretionType < static_cast<int>(pictures.size())) {
        engine::Sprite picture = mySpriteRender->sprite();
        picture.name = pictures[static_cast<std::size_t>(concretionType)];
        mySpriteRender->setSprite(picture);
    }
}

void ConcretionStructureView::removeFromSlot()
{
    mRemovalPending = false;
    if (Slot* slot = structure ? structure->parentSlot : nullptr) {
        slot->removeStructure();
    }
}
