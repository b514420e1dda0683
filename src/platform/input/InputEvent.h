#pragma once
// One input event as the backend reports it (or a replay feeds it back): touches and the mouse as one pointer
// model, the mouse wheel and a few keys.

#include "platform/core/Math.h"

#include <optional>
#include <string_view>

namespace engine {

// The keys the game reads. Back is Android's back key and Escape on a desktop.
enum class Key { None, Back, Space, Enter, Left, Right, Up, Down, Shift, Control };

std::string_view keyName(Key pKey);
std::optional<Key> keyFromName(std::string_view pName);

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp };

    // The mouse (its primary button) is pointer 0; each touch has its own number from 1.
    static constexpr int MOUSE = 0;

    Type type = Type::PointerMove;
    int pointer = MOUSE;
    // Screen pixels from the top left, y down; for the wheel, where the mouse is.
    Vec2 position;
    // Wheel notches, positive away from the player.
    float wheel = 0;
    Key key = Key::None;

    bool isPointer() const { return type == Type::PointerDown || type == Type::PointerMove || type == Type::PointerUp; }
    bool operator==(const InputEvent&) const = default;

    static InputEvent down(int pPointer, Vec2 pPosition)
    {
        return {Type::PointerDown, pPointer, pPosition, 0, Key::None};
    }
    static InputEvent move(int pPointer, Vec2 pPosition)
    {
        return {Type::PointerMove, pPointer, pPosition, 0, Key::None};
    }
    static InputEvent up(int pPointer, Vec2 pPosition) { return {Type::PointerUp, pPointer, pPosition, 0, Key::None}; }
    static InputEvent scroll(float pNotches, Vec2 pPosition)
    {
        return {Type::Wheel, MOUSE, pPosition, pNotches, Key::None};
    }
    static InputEvent keyDown(Key pKey) { return {Type::KeyDown, MOUSE, {}, 0, pKey}; }
    static InputEvent keyUp(Key pKey) { return {Type::KeyUp, MOUSE, {}, 0, pKey}; }
};

}  // namespace engine
