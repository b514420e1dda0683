/*
 * Runs the text components on the toolkit's real labels, on an overlay canvas and on a world-space
 * one. The canvas decides the label's kind, and with it whether MultiLangText translates the text.
 * A reveal writes a growing start of the text into the label itself, so these tests compare the
 * label's text after each frame where the fake would give counts.
 */
#include "data/LanguageManager.h"
#include "data/MultiLangText.h"
#include "data/TextConsoleSimulatorPG.h"
#include "data/TextLabelRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestSupport.h"

#include <gmock/gmock.h>

namespace {

using engine::Label;
using engine::UiFactory;
using Kind = TextLabelPort::Kind;

class TextEffectsOnLabelTest : public uitest::UiTest {
protected:
    // A label on the overlay canvas, or on a world-space one.
    Label& label(const std::string& pText, bool pWorld)
    {
        engine::Canvas& canvas = pWorld ? worldCanvas() : *mCanvas;
        return UiFactory::label("Text", canvas.transform(), {300, 40}, pText, 10);
    }
    // Made on first use and then kept in mWorld, so tests with overlay labels alone create no
    // second canvas.
    engine::Canvas& worldCanvas()
    {
        if (!mWorld) {
            mWorld = &UiFactory::canvas("World");
            mWorld->setRenderMode(engine::RenderMode::WORLD_SPACE);
        }
        return *mWorld;
    }
    // The label's text after each pause of a reveal.
    static std::vector<std::string> reveal(Label& pLabel, int pPauses)
    {
        auto& console = pLabel.gameObject().addComponent<TextConsoleSimulatorPG>();
        console.delayBetweenCarac = 0.1f;
        console.Reveal();
        // The first entry is the text right after Reveal(), before any frame, so the result holds
        // pPauses + 1 texts.
        std::vector<std::string> seen{pLabel.text()};
        for (int pause = 0; pause < pPauses; ++pause) {
            engine::Engine::frame(0.1f);
            seen.push_back(pLabel.text());
        }
        return seen;
    }

    engine::Canvas* mWorld = nullptr;
};

TEST_F(TextEffectsOnLabelTest, TheStartOfARichTextKeepsItsMarkup)
{
    // Tags cost no characters, and tags directly after the last shown character come along: one
    // character of "a<b>bc</b>" gives "a<b>". Two of the coloured "abc" stop before the c, so the
    // closing tag is not reached. A count past the end gives the whole text, and the two bytes C3
    // A9 count as one character.
    const struct {
        const char* text;
        int count;
        const char* shown;
    } cases[] = {
        {"abc", 2, "ab"},
        {"abc", 0, ""},
        {"abc", 9, "abc"},
        {"<color=#ff0000>abc</color>", 2, "<color=#ff0000>ab"},
        {"a<b>bc</b>", 1, "a<b>"},
        {"a<b>bc</b>", 3, "a<b>bc</b>"},
        {"\xC3\xA9t\xC3\xA9", 1, "\xC3\xA9"},
        {"<link=ENCYCLOPEDIA-CIVS>bees</link> fly", 4, "<link=ENCYCLOPEDIA-CIVS>bees</link>"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.text) + " " + std::to_string(each.count));
        EXPECT_EQ(TextLabelRef::visiblePrefix(each.text, each.count), each.shown);
    }
    // The four are a, b, the space between the tags and c.
    EXPECT_EQ(TextLabelRef::visibleCharacters("<b>ab</b> <i>c</i>"), 4);
}

TEST_F(TextEffectsOnLabelTest, AConsoleRevealsAnOverlayOrWorldLabelCharacterByCharacter)
{
    for (const bool world : {false, true}) {
        SCOPED_TRACE(world ? "world" : "overlay");
        Label& text = label("a<b>bc</b>", world);
        EXPECT_EQ(TextLabelRef::findOn(text.gameObject()).kind(), world ? Kind::WorldLabel : Kind::InterfaceLabel);
        // Three characters need three pauses; the fourth is the closing pause and leaves the text
        // whole.
        EXPECT_THAT(reveal(text, 4), ::testing::ElementsAre("", "a<b>", "a<b>b", "a<b>bc</b>", "a<b>bc</b>"));
    }
}

TEST_F(TextEffectsOnLabelTest, ATextWrittenDuringARevealIsTheOneRevealed)
{
    Label& text = label("abcdef", false);
    auto& console = text.gameObject().addComponent<TextConsoleSimulatorPG>();
    console.delayBetweenCarac = 0.1f;
    console.Reveal();
    engine::Engine::frame(0.1f);
    EXPECT_EQ(text.text(), "a");
    text.setText("xyz");
    // The label held only "a" of the old text when "xyz" was written. The new reveal must take
    // "xyz" as its full text and not the one remembered from the first reveal.
    console.Reveal();
    EXPECT_EQ(text.text(), "");
    engine::Engine::frame(0.1f);
    engine::Engine::frame(0.1f);
    EXPECT_EQ(text.text(), "xy");
}

TEST_F(TextEffectsOnLabelTest, OnlyAWorldLabelIsTranslated)
{
    Label& onWorld = label("TAP_TO_START", true);
    onWorld.gameObject().addComponent<MultiLangText>();
    EXPECT_EQ(onWorld.text(), LanguageManager::Instance().getString("TAP_TO_START"));
    // If getString gave back the key itself, the comparison above would pass without a
    // translation; this line rules that out.
    EXPECT_NE(onWorld.text(), "TAP_TO_START");
    Label& onOverlay = label("TAP_TO_START", false);
    onOverlay.gameObject().addComponent<MultiLangText>();
    EXPECT_EQ(onOverlay.text(), "TAP_TO_START");
}

}  // namespace
