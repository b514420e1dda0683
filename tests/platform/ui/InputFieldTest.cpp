#include "platform/ui/InputField.h"

#include "UiTestSupport.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScreenKeyboard.h"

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
        engine::ScreenKeyboard::setBackend({[this](const engine::Rect& pField) {
                                                mKeyboard = pField;
                                                ++mShown;
                                            },
                                            [this] { ++mHidden; }});
        mField = &UiFactory::inputField("Name", root(), {300, 50}, "Planet name");
        mField->onValueChanged.add([this](const std::string& pText) { mChanges.push_back(pText); });
        mField->onEndEdit.add([this](const std::string& pText) { mEnds.push_back(pText); });
        layout();
    }
    void TearDown() override
    {
        engine::ScreenKeyboard::hide();
        engine::ScreenKeyboard::setBackend({});
        UiTest::TearDown();
    }

    InputField* mField = nullptr;
    std::vector<std::string> mChanges;
    std::vector<std::string> mEnds;
    engine::Rect mKeyboard;
    int mShown = 0;
    int mHidden = 0;
};

TEST_F(InputFieldTest, ATapFocusesItAndBringsUpTheKeyboardOverTheField)
{
    tap({360, 640});
    EXPECT_TRUE(mField->isFocused());
    EXPECT_EQ(mShown, 1);
    uitest::expectNear(mKeyboard, engine::Rect{210, 615, 300, 50});
    UiEventSystem::textInput("Gaïa");
    UiEventSystem::editKey(UiEditKey::ENTER);
    EXPECT_FALSE(mField->isFocused());
    EXPECT_EQ(mHidden, 1);
    EXPECT_EQ(mEnds, std::vector<std::string>{"Gaïa"});
}

TEST_F(InputFieldTest, TypedTextIsShownAsTypedAndCanNeverOpenATag)
{
    mField->activate();
    UiEventSystem::textInput("<color=#FF0000>Mars</color>");
    auto* label = mField->textComponent();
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
    UiEventSystem::textInput("Земля");
    UiEventSystem::textInput("X");
    EXPECT_EQ(mField->text(), "Земля");
    UiEventSystem::editKey(UiEditKey::BACKSPACE);
    EXPECT_EQ(mField->text(), "Земл");
    mField->setText("地球地球地球");
    EXPECT_EQ(mField->text(), "地球地球地");
    mField->setCharacterLimit(2);
    EXPECT_EQ(mField->text(), "地球");
}

TEST_F(InputFieldTest, OneLineOnlyAndDamagedBytesAreReplaced)
{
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
    EXPECT_EQ(mEnds, std::vector<std::string>{"Terra"});

    mField->activate();
    UiEventSystem::textInput("x");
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

}  // namespace
