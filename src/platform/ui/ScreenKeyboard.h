#pragma once
// The device's on-screen keyboard, shown while a text field has the focus; the backend plugs in the real one.

#include "platform/ui/Rect.h"

#include <functional>

namespace engine {

class ScreenKeyboard {
public:
    struct Backend {
        std::function<void(const Rect&)> show;  // the field's box on screen, so the keyboard can avoid it
        std::function<void()> hide;
        // The caret's box on screen as it moves, where an input method shows what it offers under it.
        std::function<void(const Rect&)> caret;
    };
    static void setBackend(Backend pBackend);

    static void show(const Rect& pFieldOnScreen);
    static void hide();
    static void setCaret(const Rect& pCaretOnScreen);
    static bool visible();
};

}  // namespace engine
