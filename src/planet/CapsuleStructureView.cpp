#include "planet/CapsuleStructureView.h"

#include "data/ScriptableObjectManager.h"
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
    const auto* hub = ScriptableObjectManager::Instance;
    if (!factionSpriteRenderer || !hub) {
        return;
    }
    engine::Sprite body = factionSpriteRenderer->sprite();
    body.name = hub->prefabSo->npcBodySpriteOf(pSpecies);
    factionSpriteRenderer->setSprite(body);
}
