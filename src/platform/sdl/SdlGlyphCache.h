#pragma once
// Glyph pictures rendered once per face, style and size step with SDL2_ttf and packed into shared textures,
// so that a screen of text is drawn in a few calls and text changing size renders nothing new: a glyph of any
// size is its step's picture drawn scaled down.

#include "platform/ui/FontStyle.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlFontLibrary;

class SdlGlyphCache {
public:
    struct Glyph {
        SDL_Texture* page = nullptr;              // null for a glyph with nothing to draw (a blank, a missing font)
        int x = 0, y = 0, width = 0, height = 0;  // its place in the page, in pixels
        // Where its picture's top left sits from the pen on the baseline, in pixels (x right, y down).
        int offsetX = 0, offsetY = 0;
        int step = 0;  // the pixel size it was rendered at
    };

    SdlGlyphCache(SDL_Renderer* pRenderer, SdlFontLibrary& pFonts) : mRenderer(pRenderer), mFonts(&pFonts) {}
    ~SdlGlyphCache();
    SdlGlyphCache(const SdlGlyphCache&) = delete;
    SdlGlyphCache& operator=(const SdlGlyphCache&) = delete;

    // The picture for a glyph drawn at that pixel size: its step's (SdlFontLibrary::sizeStep).
    const Glyph& glyph(char32_t pCodepoint, FontStyle pStyle, float pPixelSize);
    // Before a frame's glyphs: full pages are emptied here, never in the middle of a frame being drawn.
    void beginFrame();

    static constexpr int PAGE_SIZE = 1024;
    std::size_t pageCount() const { return mPages.size(); }
    std::size_t glyphCount() const { return mGlyphs.size(); }
    // Drops every page (a new renderer, or memory to win back).
    void clear();

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    Glyph render(char32_t pCodepoint, FontStyle pStyle, int pStep);
    // Room for a picture of that size; false when no page can hold it.
    bool place(int pWidth, int pHeight, Page*& pPage, int& pX, int& pY);

    SDL_Renderer* mRenderer = nullptr;
    SdlFontLibrary* mFonts = nullptr;
    std::vector<Page> mPages;
    std::unordered_map<std::uint64_t, Glyph> mGlyphs;
    Glyph mMissing;
    bool mUnplaced = false;
    bool mFull = false;
};

}  // namespace engine
