/*
 * Forwards show, hide and caret calls to the plugged-in callbacks; one shared visible flag gates
 * hide and caret but not show.
 */
#include "platform/ui/ScreenKeyboard.h"

namespace engine {

namespace {

struct KeyboardState {
    ScreenKeyboard::Backend backend;
    bool visible = false;
};

KeyboardState& state()
{
    // Built on first use, so a call during another file's static initialisation still finds it
    // ready.
    static KeyboardState s;
    return s;
}

}  // namespace

void ScreenKeyboard::setBackend(Backend pBackend)
{
    state().backend = std::move(pBackend);
}

void ScreenKeyboard::show(const Rect& pFieldOnScreen)
{
    auto& s = state();
    s.visible = true;
    if (s.backend.show) {
        s.backend.show(pFieldOnScreen);
    }
}

void ScreenKeyboard::hide()
{
    auto& s = state();
    if (!s.visible) {
        return;
    }
    // Cleared before the callback runs, so code inside it that asks visible() already gets false.
    s.visible = false;
    if (s.backend.hide) {
        s.backend.hide();
    }
}

void ScreenKeyboard::setCaret(const Rect& pCaretOnScreen)
{
    auto& s = state();
    if (s.visible && s.backend.caret) {
        s.backend.caret(pCaretOnScreen);
    }
}

bool ScreenKeyboard::visible()
{
    return state().visible;
}

}  // namespace engine
