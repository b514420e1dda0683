#pragma once
// A one-line text field that edits like a phone's: a tap gives it the focus, brings up the on-screen keyboard and
// puts the caret where it landed; typed and pasted text goes in at the caret, kept as typed (never read as tags)
// and up to a maximum length; an input method's composition shows at the caret until it is committed; a text
// longer than the box scrolls to keep the caret in view. Enter or a tap elsewhere ends the edit, Escape cancels it.

#include "platform/core/Math.h"
#include "platform/ui/Rect.h"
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

    // The caret, in characters from the start of the text (0 to its length).
    int caretPosition() const { return static_cast<int>(mCaret); }
    void setCaretPosition(int pPosition);
    // The whole text selected: typing, pasting or deleting replaces it, moving the caret lets it go.
    bool allSelected() const { return mAllSelected; }
    void selectAll();
    // What an input method is composing at the caret, not part of the text yet.
    const std::string& composition() const { return mComposition; }
    // How far the text is moved left to keep the caret inside the box, in the canvas's units.
    float scroll() const { return mScroll; }

    std::uint16_t uiEventMask() const override;
    void onUiEvent(UiEventType pType, UiPointerEvent& pEvent) override;
    void onTextInput(std::string_view pUtf8) override;
    void onTextEditing(std::string_view pComposition, int pCursor) override;
    void onEditKey(UiEditKey pKey) override;
    void onFocusLost() override;

protected:
    void update() override;
    void onDisable() override;

private:
    std::string cleaned(std::string_view pText) const;
    void set(std::string_view pText, bool pNotify);
    // An edit by the player: the new text and where the caret goes.
    void edit(std::string pText, std::size_t pCaret);
    void insert(std::string_view pTyped);
    void erase(bool pForward);
    void moveCaret(std::size_t pTo);
    void placeCaretAt(Vec2 pScreen);
    void show();
    // The caret, the selection and the composition's underline where the laid-out text puts them, and the
    // scroll that keeps the caret in the box.
    void refreshMarks();
    Image& mark(Ref<Image>& pMark, const char* pName, Color pColor);
    void setScroll(float pScroll);
    void endEdit();

    std::string mText;
    std::string mTextAtFocus;
    int mCharacterLimit = 0;
    bool mFocused = false;
    float mBlink = 0;
    std::size_t mCaret = 0;  // characters
    bool mAllSelected = false;
    std::string mComposition;
    std::size_t mCompositionCursor = 0;  // characters into the composition
    float mScroll = 0;
    Vec2 mLabelHome;      // the text's anchored position when not scrolled
    Rect mCaretOnScreen;  // as last told to the keyboard
    Ref<Label> mLabel;
    Ref<Label> mPlaceholder;
    Ref<Image> mCaretMark;
    Ref<Image> mSelectionMark;
    Ref<Image> mCompositionMark;
};

}  // namespace engine
