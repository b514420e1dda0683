/*
 * Edits one line of UTF-8 text in mText, with a caret counted in characters, not bytes. Typing,
 * pasting and deleting each build a whole new string and pass it through edit() to set(), which
 * cleans it, stores it, rewrites the label and then tells the listeners. refreshMarks() reads the
 * label's layout back to place the caret, selection and underline and to scroll, so it has to run
 * after show(). An edit opens in activate() and closes in endEdit(), whichever way the focus goes.
 * A composition is drawn in the label but stays out of mText until it is committed.
 */
#include "platform/ui/InputField.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScreenKeyboard.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// In the units mBlink adds up: the caret shows for the first 0.53 of each period and is hidden for
// the other 0.53.
constexpr float BLINK_PERIOD = 1.06f;
constexpr float CARET_WIDTH = 2;
constexpr float UNDERLINE_HEIGHT = 2;
const Color SELECTION_TINT = Color::hex(0x3390FF, 0.4f);

// The byte where character pIndex starts (the end past the last one).
std::size_t byteOffset(std::string_view pText, std::size_t pIndex)
{
    // Walks from the start, since characters differ in length: in "aéb", index 2 gives byte 3 (1
    // for a, 2 for é), and index 9 stops at the end, 4.
    std::size_t at = 0;
    for (std::size_t i = 0; i < pIndex && at < pText.size(); ++i) {
        Utf8::next(pText, at);
    }
    return at;
}

// The x of the boundary before glyph pIndex of a one-line layout, in the text block's units.
float boundaryX(const TextLayoutResult& pLaid, std::size_t pIndex)
{
    // Callers pass character counts as glyph indexes, so the layout has to give one glyph per
    // character.
    if (pIndex < pLaid.glyphs.size()) {
        return pLaid.glyphs[pIndex].pen.x;
    }
    if (!pLaid.glyphs.empty()) {
        return pLaid.glyphs.back().pen.x + pLaid.glyphs.back().advance;
    }
    // An empty text has no glyph to measure from, so the caret takes the line's left edge.
    return pLaid.lines.empty() ? 0 : pLaid.lines.back().left;
}

// One line: breaks and other control characters are dropped, damaged bytes are kept as U+FFFD.
std::string oneLine(std::string_view pText)
{
    std::string out;
    out.reserve(pText.size());
    for (std::size_t at = 0; at < pText.size();) {
        // next() moves at past the character it reads, which is why the loop has no step of its
        // own.
        const char32_t codepoint = Utf8::next(pText, at);
        // A tab goes too, with no space in its place: "a\tb" becomes "ab". 0x2028 and 0x2029 are
        // Unicode's line and paragraph separators, which lie outside the control ranges.
        if (codepoint < 0x20 || codepoint == 0x7F || (codepoint >= 0x80 && codepoint < 0xA0) || codepoint == 0x2028 ||
            codepoint == 0x2029) {
            continue;
        }
        Utf8::append(out, codepoint);
    }
    return out;
}

}  // namespace

std::string InputField::cleaned(std::string_view pText) const
{
    // Control characters go before the cut so that they use up none of the limit: with a limit of
    // 3, "a\nbcd" gives "abc", not "ab".
    std::string out = oneLine(pText);
    if (mCharacterLimit > 0) {
        out = Utf8::truncate(out, static_cast<std::size_t>(mCharacterLimit));
    }
    return out;
}

void InputField::set(std::string_view pText, bool pNotify)
{
    // A separate copy is finished before mText is replaced, because pText may be a view of mText
    // itself, as in setCharacterLimit().
    std::string text = cleaned(pText);
    const bool changed = text != mText;
    mText = std::move(text);
    // A shorter text may leave the caret past its end, and show() splits the text at the caret.
    mCaret = std::min(mCaret, Utf8::length(mText));
    show();
    if (changed && pNotify) {
        // Listeners run last, when text, caret and label already agree; one of them may call
        // setText() from here.
        onValueChanged.invoke(mText);
    }
}

void InputField::setText(std::string_view pText)
{
    mAllSelected = false;
    set(pText, true);
    // Taken from mText after set(), so that it counts the cleaned and cut text rather than what
    // was passed in.
    mCaret = Utf8::length(mText);
    refreshMarks();
}

void InputField::setTextWithoutNotify(std::string_view pText)
{
    mAllSelected = false;
    set(pText, false);
    mCaret = Utf8::length(mText);
    refreshMarks();
}

void InputField::setCharacterLimit(int pLimit)
{
    // A negative limit becomes 0, no limit. Sending the present text through set() makes the cut:
    // a limit of 3 turns "hello" into "hel", pulls a caret at 5 back to 3 and notifies.
    mCharacterLimit = std::max(0, pLimit);
    set(mText, true);
    refreshMarks();
}

void InputField::setTextComponent(Label* pLabel)
{
    mLabel = pLabel;
    mScroll = 0;
    if (pLabel) {
        // The label's position at this moment becomes the home that setScroll() offsets from, so
        // the label has to be at its resting place when it is handed over.
        mLabelHome = pLabel->rectTransform().anchoredPosition();
    }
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
        // Both branches escape the text, so a typed "<b>" shows as it stands and the glyphs still
        // match the characters.
        if (mComposition.empty()) {
            label->setText(RichText::escape(mText));
        } else {
            // The composition is put in at the caret for display only: "abcd" with the caret at 2
            // and "xy" composing shows "abxycd". The cut is in bytes, hence the conversion.
            const std::size_t at = byteOffset(mText, mCaret);
            label->setText(RichText::escape(std::string_view(mText).substr(0, at)) + RichText::escape(mComposition) +
                           RichText::escape(std::string_view(mText).substr(at)));
        }
    }
    if (Label* placeholder = mPlaceholder.get()) {
        placeholder->setEnabled(mText.empty() && mComposition.empty());
    }
}

void InputField::setCaretPosition(int pPosition)
{
    // Clamped while still an int: -1 cast straight to size_t would be huge, and moveCaret() would
    // take it to the end instead of the start.
    moveCaret(static_cast<std::size_t>(std::clamp(pPosition, 0, static_cast<int>(Utf8::length(mText)))));
}

void InputField::selectAll()
{
    if (mText.empty()) {
        return;
    }
    mAllSelected = true;
    mCaret = Utf8::length(mText);
    mBlink = 0;
    refreshMarks();
}

void InputField::edit(std::string pText, std::size_t pCaret)
{
    mAllSelected = false;
    mBlink = 0;
    // Placed before set() so that show() and the listeners see the new caret. Nothing writes it
    // afterwards, so a caret moved by a listener's setText() stands.
    mCaret = pCaret;
    set(pText, true);
    refreshMarks();
}

void InputField::insert(std::string_view pTyped)
{
    // A selected text counts as already gone, so the whole limit is free for what replaces it.
    std::string text = mAllSelected ? std::string() : mText;
    const std::size_t caret = mAllSelected ? 0 : mCaret;
    // Cleaned before it is counted, so dropped characters take neither room nor caret steps.
    std::string piece = oneLine(pTyped);
    if (mCharacterLimit > 0) {
        // What does not fit is dropped from what is typed, never from the text after the caret.
        const std::size_t length = Utf8::length(text);
        const std::size_t limit = static_cast<std::size_t>(mCharacterLimit);
        // With a limit of 5, "abcd", the caret at 2 and "xyz" typed, there is room for one: the
        // text becomes "abxcd" and the caret 3. The test keeps the unsigned subtraction from
        // wrapping when the text is full.
        piece = Utf8::truncate(piece, length < limit ? limit - length : 0);
    }
    text.insert(byteOffset(text, caret), piece);
    edit(std::move(text), caret + Utf8::length(piece));
}

void InputField::erase(bool pForward)
{
    if (mAllSelected) {
        edit({}, 0);
        return;
    }
    const std::size_t length = Utf8::length(mText);
    // Nothing lies on that side of the caret, so no edit is made and no listener is called.
    if (pForward ? mCaret >= length : mCaret == 0) {
        return;
    }
    const std::size_t first = pForward ? mCaret : mCaret - 1;
    std::string text = mText;
    // Two character offsets bound the bytes, so a character of several bytes goes whole. Backspace
    // at caret 3 removes character 2 and leaves the caret at 2; a forward delete leaves it where
    // it is.
    const std::size_t from = byteOffset(text, first);
    text.erase(from, byteOffset(text, first + 1) - from);
    edit(std::move(text), first);
}

void InputField::moveCaret(std::size_t pTo)
{
    mAllSelected = false;
    mCaret = std::min(pTo, Utf8::length(mText));
    mBlink = 0;
    // A composition is drawn at the caret, so the label has to be rewritten when the caret moves.
    show();
    refreshMarks();
}

void InputField::placeCaretAt(Vec2 pScreen)
{
    Label* label = mLabel.get();
    Vec2 local;
    if (!label || !label->rectTransform().screenPointToLocal(pScreen, local)) {
        return;
    }
    const TextLayoutResult& laid = label->textLayout();
    const float x = local.x - label->textOrigin().x;
    const std::size_t shown = laid.glyphs.size();
    std::size_t nearest = 0;
    // Compares the boundaries on both sides of each glyph. With glyphs 10 wide, x 14 picks
    // boundary 1 (4 away) over 2 (6 away); a tie at 15 keeps the left one.
    for (std::size_t i = 1; i <= shown; ++i) {
        if (std::abs(boundaryX(laid, i) - x) < std::abs(boundaryX(laid, nearest) - x)) {
            nearest = i;
        }
    }
    // Inside a composition the caret stays where the composition is.
    const std::size_t composing = Utf8::length(mComposition);
    // Turns a boundary in the shown text into one in mText. With the caret at 2 and three
    // characters composing, 6 becomes 3, while 3 to 5 fall in the composition and become 2.
    if (nearest > mCaret + composing) {
        nearest -= composing;
    } else if (nearest > mCaret) {
        nearest = mCaret;
    }
    moveCaret(nearest);
}

void InputField::activate()
{
    // A field already being edited returns here, which keeps mTextAtFocus as it was when the edit
    // began.
    if (mFocused || !interactable() || !isActiveAndEnabled()) {
        return;
    }
    mFocused = true;
    mTextAtFocus = mText;
    mBlink = 0;
    mCaret = Utf8::length(mText);
    mAllSelected = false;
    // Forgotten so that refreshMarks() reports the caret to the newly shown keyboard even if it
    // sits where it last did.
    mCaretOnScreen = {};
    UiEventSystem::setFocus(this);
    Rect onScreen;
    if (auto* rect = gameObject().getComponent<RectTransform>(); rect && rect->canvas()) {
        onScreen =
            rect->canvas()->worldToScreen(Screen::size()).then(Affine2D::world(transform())).bounds(rect->rect());
    }
    // Comes before refreshMarks(), which passes the caret's place to the keyboard. Without a
    // canvas the rectangle is empty.
    ScreenKeyboard::show(onScreen);
    refreshMarks();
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
    // Several paths lead here, such as losing the focus and being disabled; this lets onEndEdit
    // fire once per edit.
    if (!mFocused) {
        return;
    }
    mFocused = false;
    mAllSelected = false;
    mComposition.clear();
    mCompositionCursor = 0;
    ScreenKeyboard::hide();
    // Takes an uncommitted composition off the label; it is dropped, not added to the text.
    show();
    refreshMarks();
    // Called last, so a listener that activates the field again starts from a closed edit.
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
        // activate() may refuse, so the focus is checked again. On a first tap it puts the caret
        // at the end and this moves it to the tap; later taps only move it.
        if (mFocused) {
            placeCaretAt(pEvent.position);
        }
    }
}

void InputField::onTextInput(std::string_view pUtf8)
{
    if (!mFocused) {
        return;
    }
    // A commit takes the composition's place.
    mComposition.clear();
    // Emptied before insert(), whose show() would otherwise draw the composition beside the
    // committed text.
    mCompositionCursor = 0;
    insert(pUtf8);
}

void InputField::onTextEditing(std::string_view pComposition, int pCursor)
{
    if (!mFocused) {
        return;
    }
    std::string composition = oneLine(pComposition);
    // An empty composition leaves the selection alone; a non-empty one deletes the text, and
    // listeners hear that at once.
    if (!composition.empty() && mAllSelected) {
        edit({}, 0);  // composing replaces the selection, as typing does
    }
    mComposition = std::move(composition);
    mCompositionCursor = static_cast<std::size_t>(std::clamp(pCursor, 0, static_cast<int>(Utf8::length(mComposition))));
    mBlink = 0;
    show();
    refreshMarks();
}

void InputField::onEditKey(UiEditKey pKey)
{
    if (!mFocused) {
        return;
    }
    // While an input method composes, it takes the keys that move and delete.
    const bool composing = !mComposition.empty();
    switch (pKey) {
    case UiEditKey::BACKSPACE:
    case UiEditKey::DELETE:
        if (!composing) {
            erase(pKey == UiEditKey::DELETE);
        }
        break;
    case UiEditKey::LEFT:
        if (!composing) {
            // A selection collapses to its start. Otherwise the step is 0 or 1, so the unsigned
            // caret cannot drop below 0.
            moveCaret(mAllSelected ? 0 : mCaret - std::min<std::size_t>(mCaret, 1));
        }
        break;
    case UiEditKey::RIGHT:
        if (!composing) {
            // May be one past the end; moveCaret() holds it to the length.
            moveCaret(mAllSelected ? Utf8::length(mText) : mCaret + 1);
        }
        break;
    case UiEditKey::HOME:
        if (!composing) {
            moveCaret(0);
        }
        break;
    case UiEditKey::END:
        if (!composing) {
            moveCaret(Utf8::length(mText));
        }
        break;
    case UiEditKey::SELECT_ALL:
        if (!composing) {
            selectAll();
        }
        break;
    case UiEditKey::PASTE:
        if (!composing) {
            insert(Clipboard::text());
        }
        break;
    case UiEditKey::ENTER:
        deactivate();
        break;
    case UiEditKey::ESCAPE:
        // Cleared before set(), so the label shows just the restored text. Listeners hear the
        // restoration as a change if the text differs, and onEndEdit then gets the restored text.
        mComposition.clear();
        mAllSelected = false;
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
    if (mFocused) {
        mBlink += Time::unscaledDeltaTime();
        // Repeated each frame because the blink, the label's layout and the caret's place on
        // screen can change without an edit.
        refreshMarks();
    }
}

Image& InputField::mark(Ref<Image>& pMark, const char* pName, Color pColor)
{
    if (!pMark) {
        // Made on first need as a child of the label, so it scrolls along with the text. mLabel
        // must be set, which refreshMarks() checks first.
        Image& made = UiFactory::image(pName, mLabel->transform(), {0, 0});
        made.setColor(pColor);
        made.setRaycastTarget(false);
        pMark = &made;
    }
    return *pMark;
}

void InputField::setScroll(float pScroll)
{
    mScroll = pScroll;
    if (Label* label = mLabel.get()) {
        const Vec2 at{mLabelHome.x - mScroll, mLabelHome.y};
        if (label->rectTransform().anchoredPosition() != at) {
            label->rectTransform().setAnchoredPosition(at);
        }
    }
}

void InputField::refreshMarks()
{
    Label* label = mLabel.get();
    if (!label) {
        return;
    }
    // Marks not made yet are left unmade, and the scroll returns to 0 so an idle field shows its
    // text from the start.
    if (!mFocused) {
        for (Ref<Image>* mark : {&mCaretMark, &mSelectionMark, &mCompositionMark}) {
            if (Image* image = mark->get()) {
                image->setEnabled(false);
            }
        }
        setScroll(0);
        return;
    }
    const TextLayoutResult& laid = label->textLayout();
    const Vec2 origin = label->textOrigin();
    const float lineHeight = laid.lines.empty() ? label->fontSize() : laid.lines.back().height;
    // The layout counts y downwards and the node upwards, hence the subtraction.
    const float top = origin.y - (laid.lines.empty() ? 0 : laid.lines.back().top);
    const auto place = [&](Image& pImage, float pLeft, float pRight, float pTop, float pHeight) {
        const Vec2 size{pRight - pLeft, pHeight};
        if (pImage.rectTransform().sizeDelta() != size) {
            pImage.rectTransform().setSizeDelta(size);
        }
        // The position is the mark's middle: left 10, right 12, top 0 and height 24 give (11,
        // -12).
        pImage.transform().setLocalPosition({(pLeft + pRight) / 2, pTop - pHeight / 2, 0});
    };

    const std::size_t composing = Utf8::length(mComposition);
    // While composing, the caret stands inside the composition; otherwise the cursor is 0 and this
    // is the plain caret.
    const float caretX = origin.x + boundaryX(laid, mCaret + mCompositionCursor);
    Image& caret = mark(mCaretMark, "Caret", label->color());
    caret.setEnabled(std::fmod(mBlink, BLINK_PERIOD) < BLINK_PERIOD / 2);
    // Placed even in the hidden half of the blink, since the keyboard is told this rectangle.
    place(caret, caretX, caretX + CARET_WIDTH, top, lineHeight);

    Image& selection = mark(mSelectionMark, "Selection", SELECTION_TINT);
    selection.setEnabled(mAllSelected);
    if (mAllSelected) {
        place(selection, origin.x + boundaryX(laid, 0), origin.x + boundaryX(laid, laid.glyphs.size()), top,
              lineHeight);
    }

    Image& underline = mark(mCompositionMark, "Composition", label->color());
    underline.setEnabled(composing > 0);
    if (composing > 0) {
        place(underline, origin.x + boundaryX(laid, mCaret), origin.x + boundaryX(laid, mCaret + composing),
              top - lineHeight + UNDERLINE_HEIGHT, UNDERLINE_HEIGHT);
    }

    // The box is the text's own rectangle where it sits unscrolled: the caret is kept inside it, and the text's
    // end is not pulled in further than the caret needs.
    const Rect box = label->rectTransform().rect();
    float scroll = mScroll;
    // Scrolling moves the visible window right in the label's space. With a box from 0 to 100 and
    // a caret at 130, the scroll becomes 32; a caret then moved to 20 brings it down to 20.
    if (caretX + CARET_WIDTH > box.xMax() + scroll) {
        scroll = caretX + CARET_WIDTH - box.xMax();
    }
    if (caretX < box.x + scroll) {
        scroll = caretX - box.x;
    }
    const float textEnd = origin.x + boundaryX(laid, laid.glyphs.size()) + CARET_WIDTH;
    // After a deletion this takes back spare scroll: a text ending at 110 in a box of 100 allows
    // 10. The inner max keeps the upper bound from going below 0 when the text fits.
    scroll = std::clamp(scroll, 0.f, std::max(0.f, textEnd - box.xMax()));
    setScroll(scroll);

    // Read after setScroll(), because the caret moves with the label. The keyboard is told only
    // when the rectangle has changed.
    if (const Canvas* canvas = caret.rectTransform().canvas()) {
        const Rect onScreen = canvas->worldToScreen(Screen::size())
                                  .then(Affine2D::world(caret.transform()))
                                  .bounds(caret.rectTransform().rect());
        if (onScreen != mCaretOnScreen) {
            mCaretOnScreen = onScreen;
            ScreenKeyboard::setCaret(onScreen);
        }
    }
}

}  // namespace engine
