/*
 * Finds font files once, at construction, then opens and measures them on demand. A measurement
 * goes from the style's chain of faces to the first face with the glyph, then to that face opened
 * at a size step, and the result is scaled to the size asked. Faces are known by their index in
 * mFaces, which stays fixed after construction, so the caches can keep indices. Those caches are
 * filled by the lookups themselves without a lock, so calls must not overlap across threads.
 */
#include "platform/sdl/SdlFontLibrary.h"

#include "platform/core/Log.h"
#include "platform/ui/FixedFontMetrics.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {

namespace {

// A quarter of an octave apart at most, so that a glyph is never drawn below 0.8 of the size it was rendered
// at, and the UI's usual sizes are steps themselves. Text under 8 pixels cannot be read anyway: it is drawn from
// the smallest step.
constexpr std::array<int, 23> SIZE_STEPS{8,  10, 12, 14,  16,  20,  24,  28,  32,  40,  48, 56,
                                         64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 400};
// A size this little above a step still uses it: float noise around a step must not pick the next one.
constexpr float STEP_TOLERANCE = 1.f / 64;

// The file fontconfig gives for a family and style, or none when it only has some other family to offer.
std::optional<SdlFontLibrary::Face> lookUp(const char* pFamily, FontStyle pStyle)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(pFamily));
    FcPatternAddInteger(pattern, FC_WEIGHT, isBold(pStyle) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, isItalic(pStyle) ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // FcFontMatch expects both substitutions to have been applied to the pattern first: the
    // configuration's rules, then the defaults for whatever is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) {
        return std::nullopt;
    }
    std::optional<SdlFontLibrary::Face> face;
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    // These values stand when the match does not state its weight or slant, which then counts as
    // regular and upright.
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // Fontconfig answers with its nearest font even when the family is not installed, so the name
    // is compared before the file is accepted.
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>(pFamily)) == 0) {
        // A regular face offered for bold or italic is left to the regular entry, which imitates the style.
        const bool styled =
            (weight >= FC_WEIGHT_BOLD) == isBold(pStyle) && (slant != FC_SLANT_ROMAN) == isItalic(pStyle);
        if (styled || pStyle == FontStyle::NORMAL) {
            // The strings read from the match belong to it, so the face copies the path before the
            // pattern is destroyed. The family is stored as it was asked for, since later lookups
            // compare it exactly.
            face = SdlFontLibrary::Face{pFamily, reinterpret_cast<const char*>(file), index, pStyle};
        }
    }
    FcPatternDestroy(match);
    return face;
}

// Gives the whole file, or an empty vector when it is missing, empty, cut short or too large for
// the int length that SDL's memory reader takes.
std::vector<unsigned char> readFile(const std::string& pFile)
{
    std::vector<unsigned char> data;
    SDL_RWops* file = SDL_RWFromFile(pFile.c_str(), "rb");
    const Sint64 size = file ? SDL_RWsize(file) : -1;
    if (size > 0 && size < std::numeric_limits<int>::max()) {
        data.resize(static_cast<std::size_t>(size));
        if (SDL_RWread(file, data.data(), 1, data.size()) != data.size()) {
            data.clear();
        }
    }
    if (file) {
        SDL_RWclose(file);
    }
    return data;
}

// Packs three numbers into one map key: bits 48 to 63, 32 to 47 and 0 to 31. The first two must
// each fit 16 bits, or different entries would share a key.
std::uint64_t key(std::uint64_t pHigh, std::uint64_t pMiddle, char32_t pCodepoint)
{
    return (pHigh << 48) | (pMiddle << 32) | pCodepoint;
}

}  // namespace

SdlFontLibrary::SdlFontLibrary()
{
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Log::error(std::string("cannot start the font renderer: ") + TTF_GetError());
            return;
        }
        // Remembered so that the destructor shuts SDL2_ttf down only if this object started it.
        mStartedTtf = true;
    }
    if (!FcInit()) {
        Log::error("cannot start fontconfig: text will not be drawn");
        return;
    }
    for (const FontStyle style : {FontStyle::NORMAL, FontStyle::BOLD, FontStyle::ITALIC, FontStyle::BOLD_ITALIC}) {
        if (auto face = lookUp(LATIN_FAMILY, style)) {
            mFaces.push_back(std::move(*face));
        }
    }
    if (auto face = lookUp(CJK_FAMILY, FontStyle::NORMAL)) {
        mFaces.push_back(std::move(*face));
    }
    // One buffer per face, under the same index, left empty until that face is first opened.
    mFaceData.resize(mFaces.size());
    const auto has = [this](const char* pFamily) {
        return std::any_of(mFaces.begin(), mFaces.end(),
                           [pFamily](const Face& pFace) { return pFace.family == pFamily; });
    };
    for (const char* family : {LATIN_FAMILY, CJK_FAMILY}) {
        if (!has(family)) {
            Log::error(std::string("the font \"") + family +
                       "\" was not found (install fonts-dejavu-core and "
                       "fonts-wqy-microhei): some text will not show");
        }
    }
}

SdlFontLibrary::~SdlFontLibrary()
{
    // Fonts close before TTF_Quit, and before the member buffers they read from are freed. A null
    // entry is an opening that failed.
    for (auto& [sizeKey, font] : mFonts) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
    if (mStartedTtf) {
        TTF_Quit();
    }
}

int SdlFontLibrary::sizeStep(float pPixelSize)
{
    if (!std::isfinite(pPixelSize)) {
        return SIZE_STEPS.front();
    }
    // With a tolerance of 1/64, 16.2 becomes about 15.95 and stays at step 16, while 16.3 becomes
    // about 16.05 and goes to 20.
    const float wanted = pPixelSize * (1 - STEP_TOLERANCE);
    const auto step = std::find_if(SIZE_STEPS.begin(), SIZE_STEPS.end(),
                                   [wanted](int pStep) { return static_cast<float>(pStep) >= wanted; });
    return step == SIZE_STEPS.end() ? SIZE_STEPS.back() : *step;
}

TTF_Font* SdlFontLibrary::font(int pFace, int pPixelSize, FontStyle pStyle)
{
    if (pFace < 0 || static_cast<std::size_t>(pFace) >= mFaces.size()) {
        return nullptr;
    }
    const Face& face = mFaces[static_cast<std::size_t>(pFace)];
    pPixelSize = sizeStep(static_cast<float>(pPixelSize));
    // Keeps only the style bits the face lacks: bold asked of the regular face leaves bold to
    // imitate, and asked of the bold face leaves nothing.
    const int imitated = static_cast<int>(pStyle) & ~static_cast<int>(face.style);
    const auto sizeKey = std::make_tuple(pFace, pPixelSize, imitated);
    if (const auto found = mFonts.find(sizeKey); found != mFonts.end()) {
        return found->second;
    }
    // The file is read once for all the sizes it is opened at, and glyphs load from memory.
    std::vector<unsigned char>& data = mFaceData[static_cast<std::size_t>(pFace)];
    if (data.empty()) {
        data = readFile(face.file);
    }
    // SDL reads the buffer in place, so it must stay unchanged while the font is open. The 1 lets
    // SDL2_ttf close the reader, not free the buffer.
    TTF_Font* opened = data.empty()
                           ? nullptr
                           : TTF_OpenFontIndexRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1,
                                                 pPixelSize, face.index);
    if (data.empty()) {
        Log::error("cannot read the font " + face.file);
    } else if (!opened) {
        Log::error("cannot open the font " + face.file + ": " + TTF_GetError());
    } else if (imitated != 0) {
        TTF_SetFontStyle(opened, (isBold(static_cast<FontStyle>(imitated)) ? TTF_STYLE_BOLD : 0) |
                                     (isItalic(static_cast<FontStyle>(imitated)) ? TTF_STYLE_ITALIC : 0));
    }
    // A failure is stored too, as null, so the same face, step and style is neither retried nor
    // logged again.
    mFonts[sizeKey] = opened;
    return opened;
}

// Builds the list at the first request for a style. The reference stays valid as other styles are
// added, because map entries do not move.
const std::vector<int>& SdlFontLibrary::chain(FontStyle pStyle)
{
    auto& faces = mChains[pStyle];
    if (!faces.empty() || mFaces.empty()) {
        return faces;
    }
    const auto find = [this](const char* pFamily, FontStyle pWanted) {
        for (std::size_t i = 0; i < mFaces.size(); ++i) {
            if (mFaces[i].family == pFamily && mFaces[i].style == pWanted) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    int latin = find(LATIN_FAMILY, pStyle);
    if (latin < 0) {
        latin = find(LATIN_FAMILY, FontStyle::NORMAL);
    }
    if (latin >= 0) {
        faces.push_back(latin);
    }
    if (const int cjk = find(CJK_FAMILY, FontStyle::NORMAL); cjk >= 0) {
        faces.push_back(cjk);
    }
    return faces;
}

int SdlFontLibrary::faceFor(char32_t pCodepoint, FontStyle pStyle)
{
    const std::uint64_t k = key(static_cast<std::uint64_t>(pStyle), 0, pCodepoint);
    if (const auto found = mFaceOf.find(k); found != mFaceOf.end()) {
        return found->second;
    }
    const auto& faces = chain(pStyle);
    // A character that no face has keeps the first face of the chain, or -1 when the chain is
    // empty.
    int chosen = faces.empty() ? -1 : faces.front();
    // Whether a face has a glyph does not depend on the size it is opened at.
    for (const int face : faces) {
        TTF_Font* opened = font(face, 16);
        if (opened && TTF_GlyphIsProvided32(opened, pCodepoint)) {
            chosen = face;
            break;
        }
    }
    mFaceOf[k] = chosen;
    return chosen;
}

FontLineMetrics SdlFontLibrary::line(float pSize, FontStyle pStyle)
{
    const auto& faces = chain(pStyle);
    const int step = sizeStep(pSize);
    // Only the chain's first face sets the line's height, so it does not vary with the characters
    // in the text.
    TTF_Font* opened = faces.empty() ? nullptr : font(faces.front(), step, pStyle);
    if (!opened) {
        return FixedFontMetrics().line(pSize, pStyle);
    }
    const float scale = pSize / static_cast<float>(step);
    // SDL2_ttf gives the descent as a negative number below the baseline; it is returned here as a
    // positive distance.
    return {static_cast<float>(TTF_FontAscent(opened)) * scale, static_cast<float>(-TTF_FontDescent(opened)) * scale,
            static_cast<float>(TTF_FontLineSkip(opened)) * scale};
}

float SdlFontLibrary::advance(char32_t pCodepoint, float pSize, FontStyle pStyle)
{
    // A line break and a zero-width space take no room, whatever the font says.
    if (pCodepoint == U'\n' || pCodepoint == 0x200B) {
        return 0;
    }
    const int face = faceFor(pCodepoint, pStyle);
    const int pixels = sizeStep(pSize);
    const float scale = pSize / static_cast<float>(pixels);
    // Adding 1 turns the missing face -1 into 0, and the low four bits hold the style: face 1 with
    // style value 2 gives 34.
    const std::uint64_t k = key(static_cast<std::uint64_t>(face + 1) << 4 | static_cast<std::uint64_t>(pStyle),
                                static_cast<std::uint64_t>(pixels), pCodepoint);
    if (const auto found = mAdvances.find(k); found != mAdvances.end()) {
        return found->second * scale;
    }
    TTF_Font* opened = font(face, pixels, pStyle);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    float result = 0;
    if (!opened || TTF_GlyphMetrics32(opened, pCodepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) {
        // The fallback is measured at the step too, so that the cached value can be scaled like a
        // real one.
        result = FixedFontMetrics().advance(pCodepoint, static_cast<float>(pixels), pStyle);
    } else {
        result = static_cast<float>(advance);
    }
    // The cache holds the width at the step, before scaling. Sizes 18 and 19 both use step 20, so
    // a width of 12 there gives 10.8 and 11.4.
    mAdvances[k] = result;
    return result * scale;
}

}  // namespace engine
