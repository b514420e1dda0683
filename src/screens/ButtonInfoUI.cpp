/*
 * Turns the tab's state into its picture or tint and its clickability, all through setLook(),
 * while Action() hands the tab and its content block to the panel that owns it.
 */
#include "screens/ButtonInfoUI.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/InfoUI.h"

void ButtonInfoUI::setLook(LOOK pLook)
{
    mLook = pLook;
    if (image) {
        const std::string& picture = sprites[static_cast<std::size_t>(pLook)];
        if (picture.empty()) {
            image->setColor(pLook == LOOK::SELECTED   ? selectedColor
                            : pLook == LOOK::INACTIVE ? inactiveColor
                                                      : normalColor);
        } else {
            engine::Sprite sprite{.name = picture};
            sprite.border = {SPRITE_BORDER, SPRITE_BORDER, SPRITE_BORDER, SPRITE_BORDER};
            image->setSprite(sprite);
            image->setType(engine::Image::Type::SLICED);
            // White clears the tint left by a look that has no picture.
            image->setColor(engine::Color::white());
        }
    }
    if (button) {
        // Select() and Deselect() make the tab clickable again, so either one undoes
        // SetInActive().
        button->setInteractable(pLook != LOOK::INACTIVE);
    }
}

void ButtonInfoUI::Select()
{
    setLook(LOOK::SELECTED);
}

void ButtonInfoUI::Deselect()
{
    setLook(LOOK::NORMAL);
}

void ButtonInfoUI::SetInActive()
{
    setLook(LOOK::INACTIVE);
}

void ButtonInfoUI::Action()
{
    if (infoUI) {
        // The preview is left first, then the panel shows this tab's block.
        infoUI->hideUpgrade();
        infoUI->displayInfo(this, contentBlock);
    }
}
