#pragma once
// The game's fonts, found through fontconfig: DejaVu Sans for Latin and Cyrillic (with its bold and oblique
// faces), WenQuanYi Micro Hei for CJK. A glyph comes from the first face of the chain that has it, which is also
// what the layout measures.
//
// A face is opened with SDL2_ttf only at a few size steps and kept open; text of any other size is measured (and
// drawn) at the step just above it and scaled down, so that a text changing size opens nothing new.

#include "platform/ui/FontMetrics.h"

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFontLibrary : public FontMetrics {
public:
    // A font file found for a family and style.
    struct Face {
        std::string family;
        std::string file;
        int index = 0;
        FontStyle style = FontStyle::NORMAL;
    };

    // Looks the faces up (reporting a missing family once); SDL2_ttf is started as needed.
    SdlFontLibrary();
    ~SdlFontLibrary() override;
    SdlFontLibrary(const SdlFontLibrary&) = delete;
    SdlFontLibrary& operator=(const SdlFontLibrary&) = delete;

    // False when no font at all was found (text is then measured but not drawn).
    bool ready() const { return !mFaces.empty(); }
    const std::vector<Face>& faces() const { return mFaces; }

    // The face that draws the character in that style, or -1 without fonts.
    int faceFor(char32_t pCodepoint, FontStyle pStyle);
    // The face opened at the size step of a pixel size (see sizeStep) for a style, which SDL2_ttf imitates where
    // the face lacks it (a bold CJK glyph); nullptr when it cannot be opened.
    TTF_Font* font(int pFace, int pPixelSize, FontStyle pStyle = FontStyle::NORMAL);
    // The step a size is measured and drawn at: the smallest at least as large (within float noise), so that
    // glyphs are only ever scaled down; the largest step for anything above it.
    static int sizeStep(float pPixelSize);
    // Fonts opened so far (each face, step and imitated style once).
    std::size_t openedFontCount() const { return mFonts.size(); }

    FontLineMetrics line(float pSize, FontStyle pStyle) override;
    float advance(char32_t pCodepoint, float pSize, FontStyle pStyle) override;

    // Families in the chain, in order of preference.
    static constexpr const char* LATIN_FAMILY = "DejaVu Sans";
    static constexpr const char* CJK_FAMILY = "WenQuanYi Micro Hei";

private:
    // The faces tried for a style: the styled Latin face (or the regular one), then the CJK one.
    const std::vector<int>& chain(FontStyle pStyle);

    std::vector<Face> mFaces;
    std::vector<std::vector<unsigned char>> mFaceData;      // each face's file, read at its first opening
    std::map<std::tuple<int, int, int>, TTF_Font*> mFonts;  // (face, pixel size, imitated style)
    std::map<FontStyle, std::vector<int>> mChains;
    std::unordered_map<std::uint64_t, int> mFaceOf;      // (style, code point) -> face
    std::unordered_map<std::uint64_t, float> mAdvances;  // (face, pixel size, code point) -> advance
    bool mStartedTtf = false;
};

}  // namespace engine
