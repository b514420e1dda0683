/*
 * Checks which font face a character is drawn with, and that text is measured with that same face.
 * A codepoint and style go to faceFor, whose index then selects an entry of faces() or an open
 * TTF_Font through font(). The later tests work on sizes: line metrics and advances must grow with
 * the size asked for, while sizeStep limits how many font sizes get opened. The expected families
 * must be installed where the tests run, or the lookups fail.
 */
#include "platform/sdl/SdlFontLibrary.h"

#include "SdlTestSupport.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

#include <SDL2/SDL_ttf.h>

#include <limits>

using engine::FontStyle;
using engine::SdlFontLibrary;

namespace {

class SdlFontLibraryTest : public sdltest::SdlVideoTest {
protected:
    // A negative index means no face has the glyph, so it is tested before the cast to size_t,
    // which would turn it into a huge index. The fallback string is static because a reference to
    // it is returned.
    const std::string& familyOf(char32_t pCodepoint, FontStyle pStyle = FontStyle::NORMAL)
    {
        const int face = mFonts.faceFor(pCodepoint, pStyle);
        static const std::string none = "(none)";
        return face < 0 ? none : mFonts.faces()[static_cast<std::size_t>(face)].family;
    }
    SdlFontLibrary mFonts;
};

TEST_F(SdlFontLibraryTest, TheGamesFontsAreFoundThroughFontconfig)
{
    ASSERT_TRUE(mFonts.ready());
    bool latin = false;
    bool cjk = false;
    for (const auto& face : mFonts.faces()) {
        SCOPED_TRACE(face.file);
        EXPECT_TRUE(std::filesystem::exists(face.file));
        latin = latin || face.family == SdlFontLibrary::LATIN_FAMILY;
        cjk = cjk || face.family == SdlFontLibrary::CJK_FAMILY;
    }
    EXPECT_TRUE(latin);
    EXPECT_TRUE(cjk);
}

TEST_F(SdlFontLibraryTest, EachGlyphComesFromTheFirstFaceThatHasIt)
{
    struct Case {
        char32_t codepoint;
        FontStyle style;
        const char* family;
    };
    const Case cases[] = {
        {U'A', FontStyle::NORMAL, SdlFontLibrary::LATIN_FAMILY},
        {U'Ж', FontStyle::NORMAL, SdlFontLibrary::LATIN_FAMILY},
        {U'地', FontStyle::NORMAL, SdlFontLibrary::CJK_FAMILY},
        {U'，', FontStyle::NORMAL, SdlFontLibrary::CJK_FAMILY},
        {U'地', FontStyle::BOLD, SdlFontLibrary::CJK_FAMILY},
        {U'é', FontStyle::BOLD_ITALIC, SdlFontLibrary::LATIN_FAMILY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.codepoint));
        EXPECT_EQ(familyOf(c.codepoint, c.style), c.family);
        // Uses the index from the same lookup, so a right family name with a font that lacks the
        // glyph still fails on the provided check below.
        TTF_Font* font = mFonts.font(mFonts.faceFor(c.codepoint, c.style), 24, c.style);
        ASSERT_NE(font, nullptr);
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, c.codepoint));
    }
}

TEST_F(SdlFontLibraryTest, MetricsFollowTheSizeAndBoldIsItsOwnFace)
{
    const auto small = mFonts.line(20, FontStyle::NORMAL);
    const auto large = mFonts.line(40, FontStyle::NORMAL);
    EXPECT_GT(small.ascent, 0);
    EXPECT_GT(small.descent, 0);
    EXPECT_NEAR(large.lineHeight / small.lineHeight, 2, 0.1);
    // An ideograph is about a square; a Latin letter narrower.
    EXPECT_NEAR(mFonts.advance(U'地', 40, FontStyle::NORMAL), 40, 4);
    EXPECT_LT(mFonts.advance(U'i', 40, FontStyle::NORMAL), 20);
    EXPECT_GT(mFonts.advance(U'W', 40, FontStyle::BOLD), mFonts.advance(U'W', 40, FontStyle::NORMAL));
    const int regular = mFonts.faceFor(U'A', FontStyle::NORMAL);
    const int bold = mFonts.faceFor(U'A', FontStyle::BOLD);
    EXPECT_NE(mFonts.faces()[static_cast<std::size_t>(regular)].file,
              mFonts.faces()[static_cast<std::size_t>(bold)].file);
}

TEST_F(SdlFontLibraryTest, AMixedLineIsMeasuredWithTheFontsThatDrawIt)
{
    const auto document = engine::RichText::parse("Terre 地球 Земля", 30);
    const auto laid = engine::TextLayout::layout(document, {}, 30, mFonts);
    // The laid out width must equal the plain sum of single advances across Latin, Chinese and
    // Cyrillic, so nothing may be added between letters or where the face changes.
    float sum = 0;
    for (const char32_t c : std::u32string(U"Terre 地球 Земля")) {
        sum += mFonts.advance(c, 30, FontStyle::NORMAL);
    }
    EXPECT_NEAR(laid.width, sum, 0.01);
}

TEST_F(SdlFontLibraryTest, AnySizeIsMeasuredAtAStepJustAboveItWithFontsKeptOpen)
{
    // Never scaled up, and never down below 0.8 of the step, from the smallest step to the largest.
    for (float size = 8; size <= 400; size += 0.25f) {
        const int step = SdlFontLibrary::sizeStep(size);
        // The 2% of slack admits a size a hair over a step, such as 24.00024, which stays at 24.
        ASSERT_GE(static_cast<float>(step), size * 0.98f) << size;
        ASSERT_LE(static_cast<float>(step), size * 1.25f) << size;
    }
    EXPECT_EQ(SdlFontLibrary::sizeStep(24.f * (1 + 1e-5f)), 24) << "float noise over a step keeps it";
    EXPECT_EQ(SdlFontLibrary::sizeStep(1), 8) << "too small to read: the smallest step";
    EXPECT_EQ(SdlFontLibrary::sizeStep(1000), 400);
    // NaN compares false with everything, so a plain range clamp could let it through; it must end
    // at the smallest step.
    EXPECT_EQ(SdlFontLibrary::sizeStep(std::numeric_limits<float>::quiet_NaN()), 8);

    // Measuring a text at every tenth of a pixel from 10 to 60 opens the regular face once a step (10 to 64: 11),
    // and its width follows the size as the font's own hinting at that size would.
    mFonts.faceFor(U'A', FontStyle::NORMAL);
    // Counted after the lookup above, so fonts opened by that call stay out of the difference
    // checked at the end.
    const std::size_t opened = mFonts.openedFontCount();
    const auto widthAt = [this](float pSize) {
        return mFonts.advance(U'W', pSize, FontStyle::NORMAL) + mFonts.advance(U'i', pSize, FontStyle::NORMAL);
    };
    // The width per pixel at size 40 is the yardstick: at size 10 the two letters must measure ten
    // times this, give or take 8%.
    const float perPixel = widthAt(40) / 40;
    for (float size = 10; size <= 60; size += 0.1f) {
        EXPECT_NEAR(widthAt(size) / size, perPixel, perPixel * 0.08f) << size;
    }
    EXPECT_LE(mFonts.openedFontCount() - opened, 11u);
}

}  // namespace
