#pragma once
// A control that takes typed text while it has the focus (a text field).

#include <string_view>

namespace engine {

enum class UiEditKey { BACKSPACE, ENTER, ESCAPE };

class UiTextReceiver {
public:
    virtual ~UiTextReceiver() = default;
    virtual void onTextInput(std::string_view pUtf8) = 0;
    virtual void onEditKey(UiEditKey pKey) = 0;
    // Another control or an empty spot was pressed, or the receiver went away.
    virtual void onFocusLost() = 0;
};

}  // namespace engine
