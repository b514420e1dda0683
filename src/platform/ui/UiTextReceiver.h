#pragma once
// A control that takes typed text while it has the focus (a text field).

#include <string_view>

namespace engine {

// Keys that edit rather than type. SELECT_ALL and PASTE stand for the shortcuts and the system's own actions.
enum class UiEditKey { BACKSPACE, DELETE, LEFT, RIGHT, HOME, END, SELECT_ALL, PASTE, ENTER, ESCAPE };

class UiTextReceiver {
public:
    virtual ~UiTextReceiver() = default;
    // Committed text, to insert where the caret is.
    virtual void onTextInput(std::string_view pUtf8) = 0;
    // The text an input method is composing, not yet committed (empty once it is committed or dropped), with its
    // own cursor in characters.
    virtual void onTextEditing(std::string_view pComposition, int pCursor) = 0;
    virtual void onEditKey(UiEditKey pKey) = 0;
    // Another control or an empty spot was pressed, or the receiver went away.
    virtual void onFocusLost() = 0;
};

}  // namespace engine
