#include "platform/ui/InputField.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScreenKeyboard.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/Utf8.h"

#include <cmath>

namespace engine {

namespace {

constexpr float BLINK_PERIOD = 1.06f;
constexpr float CARET_WIDTH = 2;

}  // namespace

std::string InputField::cleaned(std::string_view pText) const
{
    std::string out;
    out.reserve(pText.size());
    for (std::size_t at = 0; at < pText.size();) {
        const char32_t codepoint = Utf8::next(pText, at);
        // One line: breaks and other control characters are dropped, damaged bytes are kept as U+FFFD.
        if (codepoint < 0x20 || codepoint == 0x7F || (codepoint >= 0x80 && codepoint < 0xA0) || codepoint == 0x2028 ||
            codepoint == 0x2029) {
            continue;
        }
        Utf8::append(out, codepoint);
    }
    if (mCharacterLimit > 0) {
        out = Utf8::truncate(out, static_cast<std::size_t>(mCharacterLimit));
    }
    return out;
}

void InputField::set(std::string_view pText, bool pNotify)
{
    std::string text = cleaned(pText);
    const bool changed = text != mText;
    mText = std::move(text);
    show();
    if (changed && pNotify) {
        onValueChanged.invoke(mText);
    }
}

void InputField::setText(std::string_view pText)
{
    set(pText, true);
}

void InputField::setTextWithoutNotify(std::string_view pText)
{
    set(pText, false);
}

void InputField::setCharacterLimit(int pLimit)
{
    mCharacterLimit = std::max(0, pLimit);
    set(mText, true);
}

void InputField::setTextComponent(Label* pLabel)
{
    mLabel = pLabel;
    show();
}

Label* InputField::textComponent() const
{
    return mLabel.get();
}

void InputField::setPlaceholder(Label* pPlaceholder)
{
    mPlaceholder = pPlaceholder;
    show();
}

void InputField::show()
{
    if (Label* label = mLabel.get()) {
        label->setText(RichText::escape(mText));
    }
    if (Label* placeholder = mPlaceholder.get()) {
        placeholder->setEnabled(mText.empty());
    }
}

void InputField::activate()
{
    if (mFocused || !interactable() || !isActiveAndEnabled()) {
        return;
    }
    mFocused = true;
    mTextAtFocus = mText;
    mBlink = 0;
    UiEventSystem::setFocus(this);
    Rect onScreen;
    if (auto* rect = gameObject().getComponent<RectTransform>(); rect && rect->canvas()) {
        onScreen =
            rect->canvas()->worldToScreen(Screen::size()).then(Affine2D::world(transform())).bounds(rect->rect());
    }
    ScreenKeyboard::show(onScreen);
}

void InputField::deactivate()
{
    if (UiEventSystem::focus() == this) {
        UiEventSystem::setFocus(nullptr);  // calls onFocusLost
    } else {
        endEdit();
    }
}

void InputField::endEdit()
{
    if (!mFocused) {
        return;
    }
    mFocused = false;
    ScreenKeyboard::hide();
    if (Image* caret = mCaret.get()) {
        caret->setEnabled(false);
    }
    onEndEdit.invoke(mText);
}

std::uint16_t InputField::uiEventMask() const
{
    return Selectable::uiEventMask() | UiEventType::CLICK;
}

void InputField::onUiEvent(UiEventType pType, UiPointerEvent& pEvent)
{
    Selectable::onUiEvent(pType, pEvent);
    if (pType == UiEventType::CLICK) {
        activate();
    }
}

void InputField::onTextInput(std::string_view pUtf8)
{
    if (!mFocused) {
        return;
    }
    mBlink = 0;
    set(mText + std::string(pUtf8), true);
}

void InputField::onEditKey(UiEditKey pKey)
{
    if (!mFocused) {
        return;
    }
    switch (pKey) {
    case UiEditKey::BACKSPACE: {
        std::string shorter = mText;
        Utf8::popBack(shorter);
        mBlink = 0;
        set(shorter, true);
        break;
    }
    case UiEditKey::ENTER:
        deactivate();
        break;
    case UiEditKey::ESCAPE:
        set(mTextAtFocus, true);
        deactivate();
        break;
    }
}

void InputField::onFocusLost()
{
    endEdit();
}

void InputField::onDisable()
{
    Selectable::onDisable();
    deactivate();
}

void InputField::update()
{
    Label* label = mLabel.get();
    if (!mFocused || !label) {
        return;
    }
    if (!mCaret) {
        Image& caret = UiFactory::image("Caret", label->transform(), {CARET_WIDTH, label->fontSize()});
        caret.setColor(label->color());
        caret.setRaycastTarget(false);
        mCaret = &caret;
    }
    Image& caret = *mCaret;
    mBlink += Time::unscaledDeltaTime();
    caret.setEnabled(std::fmod(mBlink, BLINK_PERIOD) < BLINK_PERIOD / 2);
    // After the last character of the (single) line.
    const TextLayoutResult& laid = label->textLayout();
    const Vec2 origin = label->textOrigin();
    const float x = !laid.glyphs.empty()  ? laid.glyphs.back().pen.x + laid.glyphs.back().advance
                    : !laid.lines.empty() ? laid.lines.back().left
                                          : 0;
    const float lineHeight = laid.lines.empty() ? label->fontSize() : laid.lines.back().height;
    const float top = laid.lines.empty() ? 0 : laid.lines.back().top;
    if (caret.rectTransform().sizeDelta().y != lineHeight) {
        caret.rectTransform().setSizeDelta({CARET_WIDTH, lineHeight});
    }
    caret.transform().setLocalPosition({origin.x + x + CARET_WIDTH / 2, origin.y - top - lineHeight / 2, 0});
}

}  // namespace engine
