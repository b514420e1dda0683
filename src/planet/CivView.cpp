#include "planet/CivView.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

void CivView::buildTemplate(engine::GameObject& pObject)
{
    pObject.addComponent<engine::SpriteRenderer>(engine::Sprite{.name = "planet/civ", .pixelsPerUnit = 200});
    pObject.addComponent<CivView>();
}

void CivView::init(Civ& pCiv, Planet*)
{
    mCiv = &pCiv;
    selected = false;
    Display(true);
}

void CivView::Display(bool pDisplay)
{
    if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>()) {
        sprite->setEnabled(pDisplay);
    }
}

void CivView::Desaffect()
{
    mCiv = nullptr;
    selected = false;
}
