#pragma once
// A control that runs its listeners when tapped, and tells those who listen of the press, release, enter, exit
// and drags on it. Release goes to the button that was pressed, wherever the finger is lifted.

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
public:
    UiEvent<> onClick;
    UiEvent<UiPointerEvent&> onPointerDown;
    UiEvent<UiPointerEvent&> onPointerUp;
    UiEvent<UiPointerEvent&> onPointerEnter;
    UiEvent<UiPointerEvent&> onPointerExit;
    // Listening to a drag makes the button take drags started on it (else they go to what is under it, a list).
    UiEvent<UiPointerEvent&> onBeginDrag;
    UiEvent<UiPointerEvent&> onDrag;
    UiEvent<UiPointerEvent&> onEndDrag;

    // As a tap would, when active and interactable.
    void press();

    std::uint16_t uiEventMask() const override;
    void onUiEvent(UiEventType pType, UiPointerEvent& pEvent) override;

private:
    bool mDownHeard = false;  // the release is told to whoever heard the press, even if it turned off meanwhile
};

}  // namespace engine
