#pragma once
// What the UI's pointer handlers are told: where the pointer is, where it went down, and who it is with.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace engine {

class GameObject;

enum class UiEventType : std::uint16_t {
    ENTER = 1 << 0,
    EXIT = 1 << 1,
    DOWN = 1 << 2,
    UP = 1 << 3,
    CLICK = 1 << 4,
    BEGIN_DRAG = 1 << 5,
    DRAG = 1 << 6,
    END_DRAG = 1 << 7,
    DROP = 1 << 8,
    SCROLL = 1 << 9,
};

constexpr std::uint16_t operator|(UiEventType pA, UiEventType pB)
{
    return static_cast<std::uint16_t>(static_cast<std::uint16_t>(pA) | static_cast<std::uint16_t>(pB));
}
constexpr std::uint16_t operator|(std::uint16_t pA, UiEventType pB)
{
    return static_cast<std::uint16_t>(pA | static_cast<std::uint16_t>(pB));
}
constexpr bool hasEvent(std::uint16_t pMask, UiEventType pType)
{
    return (pMask & static_cast<std::uint16_t>(pType)) != 0;
}

struct UiPointerEvent {
    int pointer = 0;
    Vec2 position;       // screen pixels, y down
    Vec2 delta;          // since the pointer's previous event
    Vec2 pressPosition;  // where it went down
    float scroll = 0;    // wheel notches, positive away from the player
    bool dragging = false;
    Ref<GameObject> pressed;  // the object that took the press (it hears the release, wherever that is)
    Ref<GameObject> hit;      // the UI object under the pointer now, if any
};

}  // namespace engine
