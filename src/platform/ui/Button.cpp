/*
 * Passes UI events on to the button's callbacks after Selectable has handled them, and states in
 * its mask which events it wants.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::press()
{
    // Tested here, so calls from code and CLICK events obey the same conditions.
    if (isActiveAndEnabled() && interactable()) {
        onClick.invoke();
    }
}

std::uint16_t Button::uiEventMask() const
{
    std::uint16_t mask = Selectable::uiEventMask() | UiEventType::CLICK;
    // One drag listener is enough to request all three drag events.
    if (!onBeginDrag.empty() || !onDrag.empty() || !onEndDrag.empty()) {
        mask = mask | UiEventType::BEGIN_DRAG | UiEventType::DRAG | UiEventType::END_DRAG;
    }
    return mask;
}

void Button::onUiEvent(UiEventType pType, UiPointerEvent& pEvent)
{
    Selectable::onUiEvent(pType, pEvent);
    switch (pType) {
    case UiEventType::ENTER:
        onPointerEnter.invoke(pEvent);
        break;
    case UiEventType::EXIT:
        onPointerExit.invoke(pEvent);
        break;
    case UiEventType::DOWN:
        // Remembered so that an UP is reported only after a reported DOWN, even if the button
        // stops being interactable in between.
        mDownHeard = interactable();
        if (mDownHeard) {
            onPointerDown.invoke(pEvent);
        }
        break;
    case UiEventType::UP:
        if (mDownHeard) {
            mDownHeard = false;
            onPointerUp.invoke(pEvent);
        }
        break;
    case UiEventType::CLICK:
        press();
        break;
    case UiEventType::BEGIN_DRAG:
        if (interactable()) {
            onBeginDrag.invoke(pEvent);
        }
        break;
    case UiEventType::DRAG:
        if (interactable()) {
            onDrag.invoke(pEvent);
        }
        break;
    case UiEventType::END_DRAG:
        // Not tied to interactable, so listeners still hear the end when the button is disabled
        // during a drag.
        onEndDrag.invoke(pEvent);
        break;
    default:
        break;
    }
}

}  // namespace engine
