#pragma once
// A component that hears the UI's pointer events on its object: it says which kinds it wants and takes them.
//
// Down, click, drags, drop and scroll go to the nearest object up from the one under the pointer that wants
// them; up goes to the object that took the down, wherever the pointer is released; enter and exit go to every
// object between the one under the pointer and the first ancestor it shares with the previous one.

#include "platform/ui/UiPointerEvent.h"

#include <cstdint>

namespace engine {

class UiEventHandler {
public:
    virtual ~UiEventHandler() = default;
    // A mask of UiEventType.
    virtual std::uint16_t uiEventMask() const = 0;
    virtual void onUiEvent(UiEventType pType, UiPointerEvent& pEvent) = 0;
};

}  // namespace engine
