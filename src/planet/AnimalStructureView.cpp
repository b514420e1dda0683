#include "planet/AnimalStructureView.h"

#include "data/ScriptableObjectManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

void AnimalStructureView::awake()
{
    initScale = transform().localScale().x;
    StructureView::awake();
    if (recipeSpriteRenderer) {
        recipeSpriteRenderer->gameObject().setActive(false);
    }
}

void AnimalStructureView::start()
{
    anim = gameObject().getComponent<engine::SpriteAnimation>();
    if (anim) {
        anim->play();
    }
}

void AnimalStructureView::flash(const engine::Material& pMaterial)
{
    if (mySpriteRender) {
        mySpriteRender->setMaterial(pMaterial);
        return;
    }
    for (std::size_t i = 0; i < transform().childCount(); ++i) {
        if (auto* sprite = transform().child(i).gameObject().getComponent<engine::SpriteRenderer>()) {
            sprite->setMaterial(pMaterial);
        }
    }
}

void AnimalStructureView::DisplayProductionAnimation()
{
    const auto* hub = ScriptableObjectManager::Instance;
    engine::Tweens::punchScale(gameObject(), {0.3f, 0.3f, 0}, 0.1f).onComplete([this] { spriteBackToNormal(); });
    flash(hub ? hub->prefabSo->whiteSpriteMaterial : engine::Material::solidWhite());
}

void AnimalStructureView::spriteBackToNormal()
{
    const auto* hub = ScriptableObjectManager::Instance;
    flash(hub ? hub->prefabSo->defaultSpriteMaterial : engine::Material::normal());
}
