#include "platform/sdl/SdlFontLibrary.h"

#include "SdlTestSupport.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

#include <SDL2/SDL_ttf.h>

using engine::FontStyle;
using engine::SdlFontLibrary;

namespace {

class SdlFontLibraryTest : public sdltest::SdlVideoTest {
protected:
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
    float sum = 0;
    for (const char32_t c : std::u32string(U"Terre 地球 Земля")) {
        sum += mFonts.advance(c, 30, FontStyle::NORMAL);
    }
    EXPECT_NEAR(laid.width, sum, 0.01);
}

}  // namespace
