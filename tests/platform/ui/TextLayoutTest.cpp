/*
 * Tests for the step that places parsed rich text: line breaks, pens, inline sprites, link boxes
 * and alignment. layOut() parses a text and lays it out with fixed glyph sizes, so each expected
 * number can be worked out by hand. Positions here start at the top left and y grows downwards,
 * unlike in a label's own space. No scene is needed, but the sprite test does use the shared table
 * of sprite sheets.
 */
#include "platform/ui/TextLayout.h"

#include "UiTestSupport.h"
#include "platform/ui/FixedFontMetrics.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Utf8.h"

using engine::HorizontalAlignment;
using engine::Rect;
using engine::TextLayout;
using engine::TextLayoutResult;
using engine::TextLayoutSettings;

namespace {

// With fixed metrics at size 10: narrow glyphs 5 wide, CJK 10, ascent 8, descent 2, lines 12 apart.
constexpr float SIZE = 10;

// A width of 0 means no wrapping. The alignment width is separate, so a text can be aligned in a
// box without being wrapped to it.
TextLayoutResult layOut(std::string_view pText, float pMaxWidth, HorizontalAlignment pAlign = HorizontalAlignment::LEFT,
                        float pAlignWidth = 0)
{
    engine::FixedFontMetrics metrics;
    TextLayoutSettings settings;
    settings.maxWidth = pMaxWidth;
    settings.alignment = pAlign;
    settings.alignWidth = pAlignWidth;
    return TextLayout::layout(engine::RichText::parse(pText, SIZE), settings, SIZE, metrics);
}

// The characters of each line, as they were placed.
std::vector<std::string> lines(const TextLayoutResult& pResult)
{
    // Sized from the lines, not the glyphs, so a line without glyphs still shows up as an empty
    // string.
    std::vector<std::string> out(pResult.lines.size());
    for (const auto& glyph : pResult.glyphs) {
        engine::Utf8::append(out[static_cast<std::size_t>(glyph.line)], glyph.codepoint);
    }
    return out;
}

TEST(TextLayoutTest, LinesBreakAtBlanksBetweenIdeographsAndInsideLongWords)
{
    struct Case {
        const char* name;
        const char* text;
        float maxWidth;
        std::vector<std::string> lines;
    };
    // A blank may hang over the end of its line. In the punctuation case two ideographs fill 20 of
    // 25 and the comma would need 30; as it must not start a line, the ideograph before it moves
    // down too, leaving one alone on the first line.
    const Case cases[] = {
        {"at the blank, which stays at the end of its line", "aaaa bbbb", 30, {"aaaa ", "bbbb"}},
        {"no wrap without a width", "aaaa bbbb", 0, {"aaaa bbbb"}},
        {"a word longer than the line is cut", "abcdefgh", 20, {"abcd", "efgh"}},
        {"between ideographs", "地球很大", 25, {"地球", "很大"}},
        {"never before closing punctuation", "地球，很大", 25, {"地", "球，", "很大"}},
        {"Cyrillic words like Latin ones", "Земля большая", 40, {"Земля ", "большая"}},
        {"a forced break", "ab\ncd", 0, {"ab", "cd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lines(layOut(c.text, c.maxWidth)), c.lines);
    }
}

TEST(TextLayoutTest, GlyphsSitOnTheirLinesBaseline)
{
    const auto result = layOut("aaaa bbbb", 30);
    ASSERT_EQ(result.lines.size(), 2u);
    // Four glyphs of 5, although the blank has a glyph of its own.
    EXPECT_FLOAT_EQ(result.lines[0].width, 20);  // the trailing blank does not count
    EXPECT_FLOAT_EQ(result.lines[1].top, 12);
    // The line's top at 12 plus the ascent of 8.
    EXPECT_FLOAT_EQ(result.lines[1].baseline, 20);
    // Index 5, because the blank at the end of the first line takes index 4.
    const auto& firstOfSecondLine = result.glyphs[5];
    EXPECT_EQ(firstOfSecondLine.codepoint, U'b');
    uitest::expectNear(firstOfSecondLine.pen, {0, 20});
    EXPECT_FLOAT_EQ(result.height, 24);
    EXPECT_FLOAT_EQ(result.width, 20);
}

TEST(TextLayoutTest, ALargerRunLowersTheBaselineOfItsLine)
{
    const auto result = layOut("a<size=20>B</size>c", 0);
    // The tallest run decides for the whole line: at size 20 the ascent is 16 and the line height
    // 24, and the small letters sit on that same baseline. The "c" starts at 5 + 10 = 15.
    EXPECT_FLOAT_EQ(result.lines[0].baseline, 16);
    EXPECT_FLOAT_EQ(result.lines[0].height, 24);
    uitest::expectNear(result.glyphs[2].pen, {15, 16});
}

TEST(TextLayoutTest, AnInlineSpriteFillsTheLineHeightAndAdvancesByItsWidth)
{
    // Sprite sheets are shared by the whole program. Clearing them first makes sure "icons" is
    // unknown, and clearing them at the end keeps the sheet out of later tests.
    engine::SpriteSheets::clear();
    auto result = layOut("ab<sprite=\"icons\" index=1>c", 0);
    ASSERT_EQ(result.sprites.size(), 1u);
    EXPECT_EQ(result.sprites[0].sheet, "icons");
    EXPECT_EQ(result.sprites[0].index, 1);
    // With no sheet defined the picture is taken as square. Its side is ascent plus descent, 8 + 2
    // = 10, so it is as tall as the glyphs and not as the 12 between lines.
    uitest::expectNear(result.sprites[0].box, Rect{10, 0, 10, 10});
    uitest::expectNear(result.glyphs[2].pen, {20, 8});

    // A picture twice as wide as tall takes twice the room.
    engine::SpriteSheets::define("icons", {engine::Sprite{"a"}, engine::Sprite{"b"}}, {1, 2});
    result = layOut("ab<sprite=\"icons\" index=1>c", 0);
    uitest::expectNear(result.sprites[0].box, Rect{10, 0, 20, 10});
    uitest::expectNear(result.glyphs[2].pen, {30, 8});
    engine::SpriteSheets::clear();
}

TEST(TextLayoutTest, ALinkOverTwoLinesHasOneBoxPerLine)
{
    const auto result = layOut("<link=A>aaaa bbbb</link> cc", 30);
    ASSERT_EQ(result.links, std::vector<std::string>{"A"});
    ASSERT_EQ(result.linkBoxes.size(), 2u);
    // The blank inside the link counts towards its box, giving 25, though it does not count
    // towards the line's width.
    uitest::expectNear(result.linkBoxes[0].box, Rect{0, 0, 25, 12});
    uitest::expectNear(result.linkBoxes[1].box, Rect{0, 12, 20, 12});
    EXPECT_EQ(lines(result), (std::vector<std::string>{"aaaa ", "bbbb ", "cc"}));
}

TEST(TextLayoutTest, LinesAlignInTheGivenWidth)
{
    struct Case {
        HorizontalAlignment alignment;
        float left;
    };
    for (const Case c : {Case{HorizontalAlignment::LEFT, 0}, Case{HorizontalAlignment::CENTER, 45},
                         Case{HorizontalAlignment::RIGHT, 90}}) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        // The text is 10 wide in a width of 100, so 90 are left over: centring puts half of that,
        // 45, on the left and right alignment all 90.
        const auto result = layOut("ab", 0, c.alignment, 100);
        EXPECT_FLOAT_EQ(result.lines[0].left, c.left);
        EXPECT_FLOAT_EQ(result.glyphs[0].pen.x, c.left);
    }
}

}  // namespace
