/*
 * Feeds small SVG texts to SvgHeader::read and checks the size it finds, the reason it gives for a
 * refusal and the document it can write back. The size and refusal tests walk tables, most of
 * whose rows are only root attributes that svg() wraps into a full document. Rows that need a
 * different root or inner elements are written out whole.
 */
#include "platform/io/SvgHeader.h"

#include <gtest/gtest.h>

namespace {

using engine::SvgHeader;

// The root's attributes come from the caller, so an empty string gives a root without a size. The
// inner rectangle has its own width and height of 5, which must never pass for the document's
// size.
std::string svg(const std::string& pAttributes)
{
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" " + pAttributes +
           "><rect width=\"5\" height=\"5\"/></svg>";
}

TEST(SvgHeaderTest, ReadsTheDeclaredSizeInPixels)
{
    // Fractions are cut, not rounded: 120.9 gives 120. Units use 96 pixels to the inch, so 72pt,
    // 6pc and 2.54cm each come to 96. Percentages give no size of their own and fall back to the
    // last two viewBox numbers, past the origin of -10 -10.
    const struct {
        std::string attributes;
        SvgHeader::Size size;
    } cases[] = {
        {R"(width="120" height="80" viewBox="0 0 12 8")", {120, 80}},
        {R"(width="120.9px" height=" 80 ")", {120, 80}},
        {R"(viewBox="0,0,64,32")", {64, 32}},
        {R"(width="100%" height="50%" viewBox="-10 -10 300 200")", {300, 200}},
        {R"(width="1in" height="72pt")", {96, 96}},
        {R"(width="2.54cm" height="6pc")", {96, 96}},
        {R"(width="4000" height="4000")", {4000, 4000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        std::string why;
        const auto size = SvgHeader::read(svg(c.attributes), &why);
        ASSERT_TRUE(size) << why;
        EXPECT_EQ(*size, c.size);
    }
}

TEST(SvgHeaderTest, RefusesWhatDeclaresNoDrawableSize)
{
    // The cut at 70 characters falls inside the width: 22 go to the XML declaration and its
    // newline, 40 to the start of the root tag, and 8 are left for the attribute. A side of 0.5 is
    // refused, though 120.9 is merely cut, because no whole pixel would remain.
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        {"this is not svg", "not a well-formed XML document"},
        {svg(R"(width="10" height="10")").substr(0, 70), "not a well-formed XML document"},
        {"<html width=\"10\" height=\"10\"/>", "root element is not <svg>"},
        {svg(""), "declares no size"},
        {svg(R"(width="10")"), "declares no size"},
        {svg(R"(width="100%" height="100%")"), "declares no size"},
        {svg(R"(width="0" height="10")"), "declares a side of 0"},
        {svg(R"(width="0.5" height="10")"), "declares a side of 0.5"},
        {svg(R"(width="-20" height="10")"), "declares a side of -20"},
        {svg(R"(width="1e300" height="10")"), "declares a side of"},
        {svg(R"(width="inf" height="10")"), "is not a length"},
        {svg(R"(width="wide" height="10")"), "is not a length"},
        {svg(R"(width="10em" height="10")"), "has a unit with no size"},
        {svg(R"(viewBox="0 0 10")"), "declares no size"},
        {svg(R"(viewBox="0 0 -10 10")"), "declares a side of -10"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><g><svg width="0"/></g></svg>)",
         "a nested <svg>"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" id="a>b" width="10" height="10"/>)", "an attribute holds a \">\""},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><g id="a&gt;b"/></svg>)",
         "an attribute holds a \">\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts empty for each row, so a refusal that gives no reason fails the search below.
        std::string why;
        EXPECT_FALSE(SvgHeader::read(c.text, &why));
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

// What the rasteriser reads: one size, the header's, and nothing it could take for an element.
TEST(SvgHeaderTest, WritesTheDocumentBackWithTheSizeItRead)
{
    // The root names height twice, 40 and then 0, and the comment and the CDATA section each hold
    // text that looks like another root.
    const std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1in\" height=\"40\" viewBox=\"0 0\" "
                             "height=\"0\"><!-- <svg width=\"0\"> --><title><![CDATA[<svg width=\"0\">]]></title>"
                             "<rect id=\"a&lt;b\" width=\"5\" height=\"5\"/></svg>";
    std::string document;
    const auto size = SvgHeader::read(text, nullptr, &document);
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, (SvgHeader::Size{96, 40}));
    // The search starts at 1 to step over the real root at 0.
    EXPECT_EQ(document.find("<svg", 1), std::string::npos) << document;
    EXPECT_EQ(document.find("height=\"0\""), std::string::npos) << document;
    EXPECT_EQ(document.find("<svg width=\"96\" height=\"40\""), 0u) << document;
    // The escape must survive the rewrite, since a bare bracket would break the attribute.
    EXPECT_NE(document.find("a&lt;b"), std::string::npos) << document;
}

}  // namespace
