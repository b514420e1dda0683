/*
 * Fills and empties one species button, whose filled state is simply whether its body image is
 * active: init shows the body, Reinit hides it and isNotEmpty reads it. Taps and removals are
 * handed to the panel, and do nothing while that pointer is null.
 */
#include "screens/ChooseStartTeamBt.h"

#include "data/PrefabSO.h"
#include "platform/core/GameObject.h"
#include "platform/render/Color.h"
#include "platform/ui/Image.h"
#include "screens/ChooseAvailableCiv.h"

namespace {

constexpr engine::Color DESELECTED{0.21f, 0.21f, 0.21f, 1};
// The current slot stands out in the plain look's own colour: a white slot hides an empty one's outline.
constexpr engine::Color SELECTED = engine::Color::hex(0x2F8FD0);

}  // namespace

void ChooseStartTeamBt::init(Constants::CIV_TYPES pType, ChooseAvailableCiv* pChooseCivPanel)
{
    civType = pType;
    chooseCivPanel = pChooseCivPanel;
    // Without a body image the species and panel are still stored, but the button goes on counting
    // as empty.
    if (!spriteBody) {
        return;
    }
    const PrefabSO* art = PrefabSO::current();
    if (art) {
        spriteBody->setSprite(
            {.name = isBig ? art->bigSpriteFactionOf(static_cast<int>(pType)) : art->npcBodySpriteOf(pType)});
    }
    spriteBody->gameObject().setActive(true);
}

void ChooseStartTeamBt::Select()
{
    if (bgImage) {
        bgImage->setColor(SELECTED);
    }
}

void ChooseStartTeamBt::Deselect()
{
    if (bgImage) {
        bgImage->setColor(DESELECTED);
    }
}

bool ChooseStartTeamBt::isNotEmpty() const
{
    return spriteBody && spriteBody->gameObject().activeSelf();
}

void ChooseStartTeamBt::Reinit()
{
    // civType keeps its old value here, so check isNotEmpty before relying on it.
    if (spriteBody) {
        spriteBody->gameObject().setActive(false);
    }
}

void ChooseStartTeamBt::Action()
{
    if (chooseCivPanel && isNotEmpty()) {
        chooseCivPanel->selectCiv(civType, false);
    }
}

void ChooseStartTeamBt::Remove()
{
    if (chooseCivPanel) {
        chooseCivPanel->RemoveCiv(*this);
    }
}
