/*
 * Moves the image's colour a fixed fraction of the way towards its target every frame, so a fade
 * slows as it nears its end. From clear towards an alpha of 0.6, the first two frames give 0.06
 * and 0.114.
 */
#include "screens/PopupBackgroundImage.h"

#include "planet/ControleManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

void PopupBackgroundImage::awake()
{
    if (popupBackgroundImage) {
        popupBackgroundImage->gameObject().setActive(false);
    }
}

void PopupBackgroundImage::onEnable()
{
    instance = this;
    if (popupBackgroundImage) {
        popupBackgroundImage->gameObject().setActive(true);
    }
}

void PopupBackgroundImage::update()
{
    if (!popupBackgroundImage) {
        return;
    }
    const bool locked = ControleManager::Instance &&
                        ControleManager::Instance->ControlState() == ControleManager::CONTROL_STATE::DURING_POPUP;
    const bool dim = mustBeDisplayed && locked;
    const engine::Color target = dim ? activeColor : unActiveColor;
    popupBackgroundImage->setColor(
        engine::lerp(popupBackgroundImage->color(), target, dim ? FADE_IN_FACTOR : FADE_OUT_FACTOR));
    // Follows the decision and not the colour: touches pass again from the first frame of the fade
    // out.
    popupBackgroundImage->setRaycastTarget(dim);
}

void PopupBackgroundImage::onDestroy()
{
    // A backdrop gone with its scene must not be dimmed by the next scene's popups.
    if (instance == this) {
        instance = nullptr;
    }
}
