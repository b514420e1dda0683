/*
 * Shows the species a capsule carries: init() sets up the base view first, then hands the species
 * to display() if the structure really is a CapsuleStructure.
 */
#include "planet/CapsuleStructureView.h"

#include "data/PrefabSO.h"
#include "model/CapsuleStructure.h"
#include "platform/render/SpriteRenderer.h"

void CapsuleStructureView::init(Structure& pStructure, Slot* pParentSlot)
{
    NaturalStructureView::init(pStructure, pParentSlot);
    if (const auto* capsule = dynamic_cast<const CapsuleStructure*>(&pStructure)) {
        display(capsule->CivType());
    }
}

void CapsuleStructureView::display(Constants::CIV_TYPES pSpecies)
{
    const PrefabSO* table = PrefabSO::current();
    if (!factionSpriteRenderer || !table) {
        return;
    }
    engine::Sprite body = factionSpriteRenderer->sprite();
    // Only the name changes, so the sprite's other settings are kept.
    body.name = table->npcBodySpriteOf(pSpecies);
    factionSpriteRenderer->setSprite(body);
}
