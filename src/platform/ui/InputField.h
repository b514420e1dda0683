#pragma once
// A one-line text field: a tap gives it the focus and brings up the on-screen keyboard; typed text is kept
// as typed (never read as tags), up to a maximum length; Enter or a tap elsewhere ends the edit, Escape
// cancels it.

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiTextReceiver.h"

#include <string>

namespace engine {

class Image;
class Label;

class InputField : public Selectable, public UiTextReceiver {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return mText; }
    // Cut to one line and the maximum length; the listeners hear a change.
    void setText(std::string_view pText);
    void setTextWithoutNotify(std::string_view pText);
    // In characters; 0 for none. A shorter limit cuts the text already there.
    int characterLimit() const { return mCharacterLimit; }
    void setCharacterLimit(int pLimit);
    void setTextComponent(Label* pLabel);
    Label* textComponent() const;
    // Shown while the text is empty.
    void setPlaceholder(Label* pPlaceholder);

    bool isFocused() const { return mFocused; }
    void activate();
    void deactivate();

    std::uint16_t uiEventMask() const override;
    void onUiEvent(UiEventType pType, UiPointerEvent& pEvent) override;
    void onTextInput(std::string_view pUtf8) override;
    void onEditKey(UiEditKey pKey) override;
    void onFocusLost() override;

protected:
    void update() override;
    void onDisable() override;

private:
    std::string cleaned(std::string_view pText) const;
    void set(std::string_view pText, bool pNotify);
    void show();
    void endEdit();

    std::string mText;
    std::string mTextAtFocus;
    int mCharacterLimit = 0;
    bool mFocused = false;
    float mBlink = 0;
    Ref<Label> mLabel;
    Ref<Label> mPlaceholder;
    Ref<Image> mCaret;
};

}  // namespace engine
