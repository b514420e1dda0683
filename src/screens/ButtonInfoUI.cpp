#include "screens/ButtonInfoUI.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/InfoUI.h"

void ButtonInfoUI::setLook(LOOK pLook)
{
    mLook = pLook;
    if (image) {
        image->setColor(pLook == LOOK::SELECTED   ? selectedColor
                        : pLook == LOOK::INACTIVE ? inactiveColor
                                                  : normalColor);
    }
    if (button) {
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
        infoUI->hideUpgrade();
        infoUI->displayInfo(this, contentBlock);
    }
}
