/*
 * Checks a single-line text field from focus to the end of an edit: typing, editing keys, pasting,
 * input method composition, length limit and scrolling. Input goes through the event system to the
 * focused field, as it would from a device, while the keyboard and clipboard are replaced by
 * callbacks that write to or read from the fixture. Changes and ended edits are logged separately,
 * so a test can tell a silent change from an announced one. Caret, selection and underline are
 * images under the text label, and their screen edges are compared with positions worked out from
 * a fixed letter width.
 */
#include "platform/ui/InputField.h"

#include "UiTestSupport.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScreenKeyboard.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiPainter.h"

#include <variant>

using engine::InputField;
using engine::UiEditKey;
using engine::UiEventSystem;
using engine::UiFactory;

namespace {

class InputFieldTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The three callbacks are told of the keyboard being shown for a field, of it being
        // hidden, and of the caret's box.
        engine::ScreenKeyboard::setBackend({[this](const engine::Rect& pField) {
                                                mKeyboard = pField;
                                                ++mShown;
                                            },
                                            [this] { ++mHidden; },
                                            [this](const engine::Rect& pCaret) { mCaretBox = pCaret; }});
        // The clipboard is read from the member at the time of a paste, so a test can change
        // mClipboard at any point before it.
        engine::Clipboard::setBackend({[this] { return mClipboard; }});
        mField = &UiFactory::inputField("Name", root(), {300, 50}, "Planet name");
        mField->onValueChanged.add([this](const std::string& pText) { mChanges.push_back(pText); });
        mField->onEndEdit.add([this](const std::string& pText) { mEnds.push_back(pText); });
        layout();
    }
    void TearDown() override
    {
        // Hiding comes while the callbacks are still set. Both backends are then cleared because
        // their lambdas hold this, which must not be used once the fixture is gone.
        engine::ScreenKeyboard::hide();
        engine::ScreenKeyboard::setBackend({});
        engine::Clipboard::setBackend({});
        UiTest::TearDown();
    }

    // One of the field's marks (caret, selection, composition underline), or nullptr before it exists.
    engine::Image* mark(const char* pName)
    {
        // The marks are looked up by name under the text label, so renaming one in the field makes
        // this return nullptr.
        engine::Transform* found = mField->textComponent()->transform().find(pName);
        return found ? found->gameObject().getComponent<engine::Image>() : nullptr;
    }
    // A mark's left and right edges on the screen.
    std::pair<float, float> screenSpan(engine::Image& pMark)
    {
        const auto corners = pMark.rectTransform().worldCorners();
        // Corners 0 and 2 are diagonally opposite, so their x values are the left and right edges.
        return {corners[0].x, corners[2].x};
    }

    static constexpr float GLYPH = 12;         // the fixed metrics' width of a letter at the field's size 24
    static constexpr float TEXT_LEFT = 222;    // the text area: the 300-wide field's box at x 210, less 12
    // The field ends at x 510, less 12 of padding. That leaves 276 for text, exactly 23 letters of
    // 12.
    static constexpr float TEXT_RIGHT = 498;   //
    static constexpr float TEXT_MIDDLE = 640;  // y of the field's middle on the screen

    InputField* mField = nullptr;
    std::string mClipboard;
    std::vector<std::string> mChanges;
    std::vector<std::string> mEnds;
    engine::Rect mKeyboard;
    engine::Rect mCaretBox;
    int mShown = 0;
    int mHidden = 0;
};

TEST_F(InputFieldTest, ATapFocusesItAndBringsUpTheKeyboardOverTheField)
{
    tap({360, 640});
    EXPECT_TRUE(mField->isFocused());
    EXPECT_EQ(mShown, 1);
    // The field is centred at (360, 640), so its top left corner is 360 - 150 = 210 and 640 - 25 =
    // 615.
    uitest::expectNear(mKeyboard, engine::Rect{210, 615, 300, 50});
    UiEventSystem::textInput("Gaïa");
    UiEventSystem::editKey(UiEditKey::ENTER);
    EXPECT_FALSE(mField->isFocused());
    EXPECT_EQ(mHidden, 1);
    // One edit gives one end event, carrying the final text.
    EXPECT_EQ(mEnds, std::vector<std::string>{"Gaïa"});
}

TEST_F(InputFieldTest, TypedTextIsShownAsTypedAndCanNeverOpenATag)
{
    mField->activate();
    UiEventSystem::textInput("<color=#FF0000>Mars</color>");
    auto* label = mField->textComponent();
    // The label's text is compared after its markup is resolved, since the label may hold the
    // typed tags in an escaped form. The field's own text keeps exactly what was typed. That no
    // glyph has a colour shows the tag was not applied.
    EXPECT_EQ(engine::RichText::plainText(label->text()), "<color=#FF0000>Mars</color>");
    EXPECT_EQ(mField->text(), "<color=#FF0000>Mars</color>");
    EXPECT_TRUE(label->textLayout().links.empty());
    for (const auto& glyph : label->textLayout().glyphs) {
        EXPECT_FALSE(glyph.color);
    }
}

TEST_F(InputFieldTest, TheMaximumLengthCountsCharactersAndCutsWhatIsThere)
{
    mField->setCharacterLimit(5);
    mField->activate();
    // Five characters but ten bytes in UTF-8, so a limit that counted bytes would cut the word.
    // The X that follows finds no room and is dropped.
    UiEventSystem::textInput("Земля");
    UiEventSystem::textInput("X");
    EXPECT_EQ(mField->text(), "Земля");
    UiEventSystem::editKey(UiEditKey::BACKSPACE);
    EXPECT_EQ(mField->text(), "Земл");
    mField->setText("地球地球地球");
    EXPECT_EQ(mField->text(), "地球地球地");
    // Lowering the limit shortens the present text at once, without waiting for the next edit.
    mField->setCharacterLimit(2);
    EXPECT_EQ(mField->text(), "地球");
}

TEST_F(InputFieldTest, OneLineOnlyAndDamagedBytesAreReplaced)
{
    // The line break and the tab are removed. The byte 0x80 cannot start a UTF-8 character, so it
    // becomes U+FFFD, whose bytes are EF BF BD.
    mField->setText("a\nb\tc\x80");
    EXPECT_EQ(mField->text(), "abc\xEF\xBF\xBD");
}

TEST_F(InputFieldTest, EscapeCancelsTheEditAndATapElsewhereEndsIt)
{
    mField->setTextWithoutNotify("Terra");
    mField->activate();
    UiEventSystem::textInput("!");
    UiEventSystem::editKey(UiEditKey::ESCAPE);
    EXPECT_EQ(mField->text(), "Terra");
    // Escape restores the text from when the edit began and still reports an end, with the
    // restored text.
    EXPECT_EQ(mEnds, std::vector<std::string>{"Terra"});

    mField->activate();
    UiEventSystem::textInput("x");
    // This point is outside the field, so the tap takes the focus away. Unlike Escape it keeps
    // what was typed.
    tap({20, 20});
    EXPECT_FALSE(mField->isFocused());
    EXPECT_EQ(mEnds.back(), "Terrax");
    UiEventSystem::textInput("y");
    EXPECT_EQ(mField->text(), "Terrax") << "no focus, no typing";
}

TEST_F(InputFieldTest, ThePlaceholderShowsWhileTheTextIsEmpty)
{
    auto* hint = mField->gameObject().transform().find("Placeholder")->gameObject().getComponent<engine::Label>();
    EXPECT_TRUE(hint->enabled());
    mField->setText("x");
    EXPECT_FALSE(hint->enabled());
}

using Step = std::variant<const char*, UiEditKey>;

TEST_F(InputFieldTest, KeysMoveTheCaretAndEditWhereItIs)
{
    struct Case {
        const char* name;
        const char* start;
        const char* clipboard;
        std::vector<Step> steps;
        const char* text;
        int caret;
    };
    using K = UiEditKey;
    // An edit starts with the caret at the end of the text, and caret positions count characters.
    // For "Зеля" the caret starts at 4, two steps left bring it to 2, and typing one letter leaves
    // it at 3. With everything selected, left and right do not step by one but go to the
    // selection's start or end.
    const Case cases[] = {
        {"typing in the middle", "Trra", "", {K::HOME, K::RIGHT, "e"}, "Terra", 2},
        {"left stops at the start", "ab", "", {K::HOME, K::LEFT, "x"}, "xab", 1},
        {"right stops at the end", "ab", "", {K::RIGHT, "c"}, "abc", 3},
        {"end after home", "ab", "", {K::HOME, K::END, "c"}, "abc", 3},
        {"backspace in the middle", "Teerra", "", {K::HOME, K::RIGHT, K::RIGHT, K::BACKSPACE}, "Terra", 1},
        {"backspace at the start", "ab", "", {K::HOME, K::BACKSPACE}, "ab", 0},
        {"delete forward", "Terrra", "", {K::HOME, K::RIGHT, K::RIGHT, K::DELETE}, "Terra", 2},
        {"delete at the end", "ab", "", {K::DELETE}, "ab", 2},
        {"whole characters, not bytes", "Зеля", "", {K::LEFT, K::LEFT, "м"}, "Земля", 3},
        {"delete forward of a wide character", "地地球", "", {K::HOME, K::DELETE}, "地球", 0},
        {"typing replaces the selection", "Mars", "", {K::SELECT_ALL, "Io"}, "Io", 2},
        {"delete takes the selection", "Mars", "", {K::SELECT_ALL, K::DELETE}, "", 0},
        {"backspace takes the selection", "Mars", "", {K::SELECT_ALL, K::BACKSPACE}, "", 0},
        {"left lets the selection go at its start", "Mars", "", {K::SELECT_ALL, K::LEFT, "x"}, "xMars", 1},
        {"right lets it go at its end", "Mars", "", {K::HOME, K::SELECT_ALL, K::RIGHT, "!"}, "Mars!", 5},
        {"paste at the caret", "Terra", "Nova ", {K::HOME, K::PASTE}, "Nova Terra", 5},
        {"paste over the selection", "Mars", "Nova", {K::SELECT_ALL, K::PASTE}, "Nova", 4},
        {"a pasted line break is dropped", "", "Nova\nTerra\t", {K::PASTE}, "NovaTerra", 9},
        {"an empty clipboard pastes nothing", "Mars", "", {K::PASTE}, "Mars", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting text is set silently and the log is cleared before the edit begins, so
        // mChanges holds only what the steps cause.
        mField->setTextWithoutNotify(c.start);
        mClipboard = c.clipboard;
        mChanges.clear();
        mField->activate();
        for (const Step& step : c.steps) {
            // A step holding a string is typed, and any other step is a key press.
            if (const auto* typed = std::get_if<const char*>(&step)) {
                UiEventSystem::textInput(*typed);
            } else {
                UiEventSystem::editKey(std::get<UiEditKey>(step));
            }
        }
        EXPECT_EQ(mField->text(), c.text);
        EXPECT_EQ(mField->caretPosition(), c.caret);
        EXPECT_FALSE(mField->allSelected());
        EXPECT_EQ(mField->textComponent()->text(), c.text);
        // One side is made a std::string so that contents are compared, not pointers. Where the
        // text ends as it began, as with backspace at the start or an empty paste, no change may
        // be reported at all.
        if (std::string(c.start) != c.text) {
            ASSERT_FALSE(mChanges.empty());
            EXPECT_EQ(mChanges.back(), c.text);
        } else {
            EXPECT_TRUE(mChanges.empty());
        }
        // Ending the edit lets the next case activate the field afresh, with its caret at the end
        // again.
        mField->deactivate();
    }
}

TEST_F(InputFieldTest, TheSelectionIsShownOverTheWholeTextAndGoesWithTheEdit)
{
    mField->setTextWithoutNotify("Mars");
    mField->activate();
    UiEventSystem::editKey(UiEditKey::SELECT_ALL);
    ASSERT_TRUE(mField->allSelected());
    engine::Image* selection = mark("Selection");
    // The mark may not exist yet, so it is checked before being used.
    ASSERT_NE(selection, nullptr);
    EXPECT_TRUE(selection->enabled());
    const auto [left, right] = screenSpan(*selection);
    EXPECT_NEAR(left, TEXT_LEFT, 1e-3);
    // Four letters of 12 make the selection 48 wide, from 222 to 270.
    EXPECT_NEAR(right, TEXT_LEFT + 4 * GLYPH, 1e-3);
    UiEventSystem::textInput("I");
    EXPECT_FALSE(selection->enabled());

    // The field is still being edited here; only its text is emptied.
    mField->setTextWithoutNotify("");
    UiEventSystem::editKey(UiEditKey::SELECT_ALL);
    EXPECT_FALSE(mField->allSelected()) << "nothing to select";
}

TEST_F(InputFieldTest, ATapInTheTextPutsTheCaretAtTheNearestCharacterBoundary)
{
    mField->setTextWithoutNotify("Terra");
    // The first tap focuses the field and places the caret; later taps move it.
    tap({TEXT_LEFT + 3 * GLYPH + 4, TEXT_MIDDLE});
    ASSERT_TRUE(mField->isFocused());
    // The tap is 40 past the text's start, and 40 / 12 = 3.33, so boundary 3 is nearest. The next
    // tap is at 7, past the middle of the first letter, and goes to boundary 1.
    EXPECT_EQ(mField->caretPosition(), 3);
    tap({TEXT_LEFT + GLYPH - 5, TEXT_MIDDLE});
    EXPECT_EQ(mField->caretPosition(), 1);
    tap({TEXT_RIGHT - 2, TEXT_MIDDLE});
    EXPECT_EQ(mField->caretPosition(), 5) << "past the end";
    // x 212 is inside the field, which starts at 210, but before the text at 222.
    tap({212, TEXT_MIDDLE});
    EXPECT_EQ(mField->caretPosition(), 0) << "in the padding before the text";
    UiEventSystem::textInput("X");
    EXPECT_EQ(mField->text(), "XTerra");
    engine::Engine::frame(0.01f);
    const auto [left, right] = screenSpan(*mark("Caret"));
    EXPECT_NEAR(left, TEXT_LEFT + GLYPH, 1e-3) << "the caret is drawn after the X";
    EXPECT_NEAR(right - left, 2, 1e-3);
}

TEST_F(InputFieldTest, ACompositionShowsAtTheCaretUntilItsCommitReplacesIt)
{
    mField->setTextWithoutNotify("Terra");
    mField->activate();
    UiEventSystem::editKey(UiEditKey::HOME);
    UiEventSystem::textEditing("di", 2);
    // Each editing event replaces the whole composition, so "di" does not stay in front of
    // "diqiu". The number is the cursor's place within it.
    UiEventSystem::textEditing("diqiu", 3);
    EXPECT_EQ(mField->text(), "Terra") << "not committed";
    EXPECT_EQ(mField->composition(), "diqiu");
    EXPECT_TRUE(mChanges.empty());
    // The label shows the composition inserted at the caret, while the field's own text and the
    // change log stay untouched.
    EXPECT_EQ(mField->textComponent()->text(), "diqiuTerra");
    engine::Image* underline = mark("Composition");
    ASSERT_NE(underline, nullptr);
    EXPECT_TRUE(underline->enabled());
    auto [left, right] = screenSpan(*underline);
    EXPECT_NEAR(left, TEXT_LEFT, 1e-3);
    EXPECT_NEAR(right, TEXT_LEFT + 5 * GLYPH, 1e-3);
    std::tie(left, right) = screenSpan(*mark("Caret"));
    // Three letters in gives x 222 + 36 = 258. The box reported to the keyboard starts there too;
    // it is 28.8 tall and centred on the field, so its top is at 640 - 14.4.
    EXPECT_NEAR(left, TEXT_LEFT + 3 * GLYPH, 1e-3) << "at the composition's own cursor";
    // The input method is told where the caret is, to offer its choices under it.
    uitest::expectNear(mCaretBox, engine::Rect{TEXT_LEFT + 3 * GLYPH, TEXT_MIDDLE - 14.4f, 2, 28.8f});

    // The input method moves and deletes inside its composition itself.
    UiEventSystem::editKey(UiEditKey::BACKSPACE);
    UiEventSystem::editKey(UiEditKey::LEFT);
    EXPECT_EQ(mField->text(), "Terra");
    EXPECT_EQ(mField->caretPosition(), 0);

    // The composition is emptied first and the committed text then arrives as ordinary typing. The
    // log shows a single change for the whole exchange.
    UiEventSystem::textEditing("", 0);
    UiEventSystem::textInput("地球");
    EXPECT_EQ(mField->text(), "地球Terra");
    EXPECT_EQ(mField->caretPosition(), 2);
    EXPECT_EQ(mField->composition(), "");
    EXPECT_EQ(mChanges, std::vector<std::string>{"地球Terra"});
    EXPECT_FALSE(underline->enabled());
    EXPECT_EQ(mField->textComponent()->text(), "地球Terra");

    // A composition dropped leaves the text as it was; one over a selection replaces it.
    UiEventSystem::textEditing("x", 1);
    UiEventSystem::textEditing("", 0);
    EXPECT_EQ(mField->text(), "地球Terra");
    UiEventSystem::editKey(UiEditKey::SELECT_ALL);
    UiEventSystem::textEditing("hua", 3);
    // The selected text goes as soon as composing starts, before anything is committed.
    EXPECT_EQ(mField->text(), "");
    EXPECT_EQ(mField->textComponent()->text(), "hua");
    // Unlike backspace and left, Enter is acted on during a composition: it ends the edit.
    UiEventSystem::editKey(UiEditKey::ENTER);
    EXPECT_EQ(mField->composition(), "") << "an edit that ends drops what was not committed";
}

TEST_F(InputFieldTest, TheMaximumLengthCutsWhatIsTypedNeverWhatFollowsTheCaret)
{
    mField->setCharacterLimit(6);
    mField->setTextWithoutNotify("Зема");
    mField->activate();
    UiEventSystem::editKey(UiEditKey::LEFT);
    UiEventSystem::textInput("ляяя");
    // The text has 4 characters and the caret is at 3, so only two of the four typed fit. They go
    // in before the last letter, which is kept, and the caret ends at 5.
    EXPECT_EQ(mField->text(), "Земляа");
    EXPECT_EQ(mField->caretPosition(), 5);
    mClipboard = "地球";
    UiEventSystem::editKey(UiEditKey::HOME);
    UiEventSystem::editKey(UiEditKey::PASTE);
    EXPECT_EQ(mField->text(), "Земляа") << "full";
    // Deleting the first letter leaves five characters, so the next paste has room for one of its
    // two.
    UiEventSystem::editKey(UiEditKey::DELETE);
    UiEventSystem::editKey(UiEditKey::PASTE);
    EXPECT_EQ(mField->text(), "地емляа");
    EXPECT_EQ(mField->caretPosition(), 1);
    // A composition may run past the limit while it is composed; its commit is cut.
    UiEventSystem::editKey(UiEditKey::BACKSPACE);
    // Backspace has left five characters again. Composing two makes seven for the moment, and the
    // commit keeps only the first.
    UiEventSystem::textEditing("地球", 2);
    UiEventSystem::textInput("地球");
    EXPECT_EQ(mField->text(), "地емляа");
}

TEST_F(InputFieldTest, ALongTextScrollsToKeepTheCaretInItsBox)
{
    mField->activate();
    // Each call checks that the caret lies within the text box and returns its left edge, so the
    // loops below test every single step as well as the end result.
    const auto caretInBox = [this] {
        const auto [left, right] = screenSpan(*mark("Caret"));
        EXPECT_GE(left, TEXT_LEFT - 1e-3);
        EXPECT_LE(right, TEXT_RIGHT + 1e-3);
        return left;
    };
    // 40 letters: 480 units in a box of 276.
    for (int i = 0; i < 40; ++i) {
        UiEventSystem::textInput(std::string(1, static_cast<char>('a' + i % 26)));
        caretInBox();
    }
    EXPECT_NEAR(caretInBox(), TEXT_RIGHT - 2, 1e-3) << "the end of the text at the box's right";
    // The caret's own width of 2 must fit as well, so the scroll is 480 + 2 - 276 = 206.
    EXPECT_NEAR(mField->scroll(), 40 * GLYPH + 2 - (TEXT_RIGHT - TEXT_LEFT), 1e-3);

    // The text is clipped to the box.
    layout();
    engine::UiDrawList list;
    engine::UiPainter::paint(list, uitest::SCREEN);
    int glyphs = 0;
    for (const auto& command : list.commands()) {
        if (command.kind == engine::UiDrawCommand::Kind::GLYPH) {
            ++glyphs;
            // The clip is an index and a negative one cannot be looked up, so it is checked before
            // the cast to an unsigned type.
            ASSERT_GE(command.clip, 0);
            uitest::expectNear(list.clips()[static_cast<std::size_t>(command.clip)],
                               engine::Rect{TEXT_LEFT, 615, TEXT_RIGHT - TEXT_LEFT, 50});
        }
    }
    // Letters scrolled out of the box are still in the draw list; the clip rectangle is what hides
    // them.
    EXPECT_EQ(glyphs, 40);

    UiEventSystem::editKey(UiEditKey::HOME);
    EXPECT_NEAR(caretInBox(), TEXT_LEFT, 1e-3);
    EXPECT_EQ(mField->scroll(), 0);
    // Moving right through the text scrolls only once the caret reaches the box's right edge.
    for (int i = 0; i < 30; ++i) {
        UiEventSystem::editKey(UiEditKey::RIGHT);
        caretInBox();
    }
    // After 30 steps the caret is 360 into the text, past the box's 276, so the text has scrolled
    // just enough to put the caret at the right edge.
    EXPECT_NEAR(caretInBox(), TEXT_RIGHT - 2, 1e-3);
    UiEventSystem::editKey(UiEditKey::END);
    // Deleting from the end pulls the text back in, never leaving the box empty on the right.
    for (int i = 0; i < 30; ++i) {
        UiEventSystem::editKey(UiEditKey::BACKSPACE);
        caretInBox();
    }
    // Ten letters remain, 120 wide, and all fit in the box, so no scroll may be left over.
    EXPECT_EQ(mField->scroll(), 0);

    UiEventSystem::textInput(std::string(40, 'z'));
    EXPECT_GT(mField->scroll(), 0);
    UiEventSystem::editKey(UiEditKey::ENTER);
    EXPECT_EQ(mField->scroll(), 0) << "an ended edit shows the start";
}

}  // namespace
