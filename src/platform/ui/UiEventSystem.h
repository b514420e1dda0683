#pragma once
// The UI's pointer dispatch: hit-tests the canvases top-down and turns pointer events into enter, exit, down,
// up (to the press origin), click, drags, drop and scroll for the UI's handlers; routes typed text to the field
// that has the focus. Fed by the input layer, or by tests with injected events.

#include "platform/core/Math.h"
#include "platform/input/InputEvent.h"
#include "platform/ui/UiTextReceiver.h"

#include <string_view>

namespace engine {

class Component;
class GameObject;

class UiEventSystem {
public:
    // One event. True when the UI takes it: the pointer is over a UI object that catches touches, or a press
    // that began on the UI goes on; the world then leaves it alone.
    static bool handle(const InputEvent& pEvent);
    static void textInput(std::string_view pUtf8);
    static void textEditing(std::string_view pComposition, int pCursor);
    static void editKey(UiEditKey pKey);

    // The topmost UI object under a screen point (pixels, y down) that catches touches, or nullptr.
    static GameObject* raycast(Vec2 pScreen);
    static bool isPointerOverUi(Vec2 pScreen);
    // A pointer is over the UI, or holds a press that began on it.
    static bool isPointerOverUi(int pPointer);

    // The control that takes typed text; it must be a UiTextReceiver. nullptr clears the focus.
    static void setFocus(Component* pReceiver);
    static Component* focus();

    // Pointer travel (pixels) before a press becomes a drag.
    static constexpr float DRAG_THRESHOLD = 10;

    // Plugs the UI into the input layer: it hears every input event first, and answers its pointer-over-UI test.
    // Each canvas does this when enabled, so it holds again after the input layer is reset.
    static void install();

    // Forgets every pointer and the focus (tests, a scene change).
    static void reset();
};

}  // namespace engine
