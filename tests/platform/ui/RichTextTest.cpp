/*
 * Tests for the parser that turns marked-up text into a flat list of styled runs and a list of
 * link ids. Many of the cases go through describe(), which parses a text and prints each run as
 * one line, so a whole result can be compared as strings. The other tests read the parsed document
 * itself, for link ids, for escaped player text and for the mode that ignores tags. Malformed or
 * unknown markup is expected to stay visible as text, not to fail.
 */
#include "platform/ui/RichText.h"

#include "platform/ui/Utf8.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::FontStyle;
using engine::RichText;
using engine::RichTextRun;

namespace {

// The size a run has when no size tag is open, and what relative sizes start from.
constexpr float BASE = 20;

// The runs of a text as "text|size|style|colour|link" lines, colour as RRGGBB or "-" for the label's own.
std::vector<std::string> describe(std::string_view pText)
{
    // Turns a channel from 0..1 into 0..255; adding 0.5 before the cast rounds to the nearest
    // number, where the cast alone would round down.
    const auto channel = [](float pValue) { return static_cast<int>(pValue * 255 + 0.5f); };
    std::vector<std::string> lines;
    for (const RichTextRun& run : RichText::parse(pText, BASE).runs) {
        std::string line;
        switch (run.kind) {
        case RichTextRun::Kind::TEXT:
            line = engine::Utf8::encode(run.text);
            break;
        case RichTextRun::Kind::LINE_BREAK:
            // A visible backslash and n, so that a break can be read in a failure message and does
            // not split the line.
            line = "\\n";
            break;
        case RichTextRun::Kind::SPRITE:
            // The default sheet has an empty name, so its pictures print as "[:4]".
            line = "[" + run.sheet + ":" + std::to_string(run.spriteIndex) + "]";
            break;
        }
        char colour[16] = "-";
        if (run.color) {
            // Alpha is not printed, so a colour given as #FFFFFF66 shows as FFFFFF and its last
            // two digits go unchecked here.
            std::snprintf(colour, sizeof colour, "%02X%02X%02X", channel(run.color->r), channel(run.color->g),
                          channel(run.color->b));
        }
        // Size and style are printed as whole numbers. In the style, bold is 1 and italic 2, so
        // both together give 3. The link is an index into the document's list of ids, with -1 for
        // none.
        line += "|" + std::to_string(static_cast<int>(run.size)) + "|" + std::to_string(static_cast<int>(run.style)) +
                "|" + colour + "|" + std::to_string(run.link);
        lines.push_back(line);
    }
    return lines;
}

struct ParseCase {
    const char* name;
    const char* text;
    std::vector<std::string> runs;
};

TEST(RichTextTest, TagsGiveRunsWithTheirStyle)
{
    // Each kind of tag closes on its own: in "<b>a<i>b</b>c</i>" the bold ends while the italic
    // goes on, giving styles 1, 3 and 2. Relative sizes work from 20, so 150% is 30 and +4 is 24.
    // Text around a dropped closing tag joins into one run, which is why "a</color></size>b" gives
    // a single "ab".
    const ParseCase cases[] = {
        {"plain", "Wood", {"Wood|20|0|-|-1"}},
        {"nested colours, the inner wins and the outer comes back",
         "<color=#FF0000>a<color=#00FF00>b</color>c</color>d",
         {"a|20|0|FF0000|-1", "b|20|0|00FF00|-1", "c|20|0|FF0000|-1", "d|20|0|-|-1"}},
        {"sizes nest", "<size=30>a<size=10>b</size>c</size>", {"a|30|0|-|-1", "b|10|0|-|-1", "c|30|0|-|-1"}},
        {"relative sizes", "<size=150%>a</size><size=+4>b</size>", {"a|30|0|-|-1", "b|24|0|-|-1"}},
        {"bold and italic combine", "<b>a<i>b</b>c</i>", {"a|20|1|-|-1", "b|20|3|-|-1", "c|20|2|-|-1"}},
        {"short and long colour forms",
         "<color=#F00>a</color><color=#FFFFFF66>b</color>",
         {"a|20|0|FF0000|-1", "b|20|0|FFFFFF|-1"}},
        {"tags are not case sensitive", "<COLOR=#00ff00>a</Color>", {"a|20|0|00FF00|-1"}},
        {"a stray closing tag is dropped", "a</color></size>b", {"ab|20|0|-|-1"}},
        {"an unknown tag shows as text", "<blink>a", {"<blink>a|20|0|-|-1"}},
        {"a bad colour shows as text", "<color=#GG0000>a", {"<color=#GG0000>a|20|0|-|-1"}},
        {"an unclosed bracket shows as text", "1 < 2", {"1 < 2|20|0|-|-1"}},
        {"line breaks of three kinds",
         "a\nb\\nc<br>d",
         {"a|20|0|-|-1", "\\n|20|0|-|-1", "b|20|0|-|-1", "\\n|20|0|-|-1", "c|20|0|-|-1", "\\n|20|0|-|-1",
          "d|20|0|-|-1"}},
        {"both link forms",
         "<link=ENCYCLOPEDIA-RESOURCES-WOOD>w</link> <link=\"ENCYCLOPEDIA\">e</link>",
         {"w|20|0|-|0", " |20|0|-|-1", "e|20|0|-|1"}},
        {"a sprite inside a link and a colour",
         "<color=#FF0000><link=L>2k<sprite=\"icons_ressources\" index=2></link></color>",
         {"2k|20|0|FF0000|0", "[icons_ressources:2]|20|0|FF0000|0"}},
        {"a sprite on the default sheet", "<sprite index=4><sprite=5>", {"[:4]|20|0|-|-1", "[:5]|20|0|-|-1"}},
        {"a sprite without a picture number shows as text", "<sprite=\"icons\">", {"<sprite=\"icons\">|20|0|-|-1"}},
        {"noparse keeps tags as text", "<noparse><b>x</b></noparse>", {"<b>x</b>|20|0|-|-1"}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe(c.text), c.runs);
    }
}

TEST(RichTextTest, LinkIdsAreKeptInOrderOfOpening)
{
    const auto document = RichText::parse("<link=A>a</link><link=\"B C\">b</link><link=A>a</link>", BASE);
    // Each opening tag adds its own entry, even for an id seen before. The index in a run
    // therefore names one particular link in the text, not just its id.
    EXPECT_EQ(document.links, (std::vector<std::string>{"A", "B C", "A"}));
}

TEST(RichTextTest, SizesAreHeldToASaneRange)
{
    // Sizes are clamped to 1..400, so a huge size gives 400 and a negative one gives 1, and the
    // text is still shown.
    EXPECT_EQ(describe("<size=100000>a"), std::vector<std::string>{"a|400|0|-|-1"});
    EXPECT_EQ(describe("<size=-50>a"), std::vector<std::string>{"a|1|0|-|-1"});
}

TEST(RichTextTest, EscapedTypedTextShowsExactlyAsTyped)
{
    // Texts that would change the result if their markup were read. The one starting with
    // "</noparse>" would break out of an escape that merely wrapped the text in noparse tags, and
    // "a\\nb" holds a typed backslash and n, which the parser otherwise turns into a line break.
    const char* typed[] = {"<color=#FF0000>red</color>",
                           "</noparse><b>bold",
                           "<link=X>tap</link>",
                           "a\\nb",
                           "<sprite index=1>",
                           "<<>>",
                           "plain",
                           "Земля 地球 <i>"};
    for (const char* text : typed) {
        SCOPED_TRACE(text);
        const auto document = RichText::parse(RichText::escape(text), BASE);
        // One run means that nothing was split off as a tag, break or sprite. It is an ASSERT
        // because the lines below read runs[0], which must exist.
        ASSERT_EQ(document.runs.size(), 1u);
        EXPECT_EQ(engine::Utf8::encode(document.runs[0].text), text);
        EXPECT_EQ(document.runs[0].style, FontStyle::NORMAL);
        EXPECT_FALSE(document.runs[0].color);
        EXPECT_TRUE(document.links.empty());
    }
}

TEST(RichTextTest, PlainModeReadsNoTags)
{
    // The last argument switches tag reading off, so the markup comes back as ordinary characters
    // in one run.
    const auto document = RichText::parse("<b>x</b>", BASE, false);
    ASSERT_EQ(document.runs.size(), 1u);
    EXPECT_EQ(engine::Utf8::encode(document.runs[0].text), "<b>x</b>");
    // plainText() works the other way: it reads the tags and keeps just the characters, so the
    // sprite leaves nothing behind.
    EXPECT_EQ(RichText::plainText("<color=#FF0000>1.5k<sprite index=0></color> wood"), "1.5k wood");
}

}  // namespace
