/*
 * Plays the object's sprite animation from start() and answers a production with a punch in scale
 * and a change to the white material, which the end of the punch undoes. Both material changes go
 * through flash().
 */
#include "planet/AnimalStructureView.h"

#include "data/PrefabSO.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

void AnimalStructureView::awake()
{
    // Read before the base class runs its own awake(), so nothing done there can alter the value.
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
    // Without a sprite of its own the view paints its direct children; those with no renderer are
    // skipped.
    for (std::size_t i = 0; i < transform().childCount(); ++i) {
        if (auto* sprite = transform().child(i).gameObject().getComponent<engine::SpriteRenderer>()) {
            sprite->setMaterial(pMaterial);
        }
    }
}

void AnimalStructureView::DisplayProductionAnimation()
{
    const PrefabSO* table = PrefabSO::current();
    // The material returns when the punch completes, so the white lasts as long as the 0.1 s jump.
    engine::Tweens::punchScale(gameObject(), {0.3f, 0.3f, 0}, 0.1f).onComplete([this] { spriteBackToNormal(); });
    flash(table ? table->whiteSpriteMaterial : engine::Material::solidWhite());
}

void AnimalStructureView::spriteBackToNormal()
{
    const PrefabSO* table = PrefabSO::current();
    flash(table ? table->defaultSpriteMaterial : engine::Material::normal());
}
