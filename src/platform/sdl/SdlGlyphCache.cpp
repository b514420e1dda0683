#include "platform/sdl/SdlGlyphCache.h"

#include "platform/core/Log.h"
#include "platform/sdl/SdlFontLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace engine {

namespace {

constexpr int PADDING = 1;  // keeps neighbours from bleeding into each other when drawn between pixels
constexpr std::size_t MAX_PAGES = 8;

}  // namespace

SdlGlyphCache::~SdlGlyphCache()
{
    clear();
}

void SdlGlyphCache::clear()
{
    for (Page& page : mPages) {
        SDL_DestroyTexture(page.texture);
    }
    mPages.clear();
    mGlyphs.clear();
}

void SdlGlyphCache::beginFrame()
{
    if (mFull) {
        clear();
        mFull = false;
    }
}

const SdlGlyphCache::Glyph& SdlGlyphCache::glyph(char32_t pCodepoint, FontStyle pStyle, float pPixelSize)
{
    const int step = SdlFontLibrary::sizeStep(pPixelSize);
    const std::uint64_t key = static_cast<std::uint64_t>(pCodepoint) | static_cast<std::uint64_t>(pStyle) << 32 |
                              static_cast<std::uint64_t>(step & 0xFFFF) << 40;
    if (const auto found = mGlyphs.find(key); found != mGlyphs.end()) {
        return found->second;
    }
    mUnplaced = false;
    Glyph rendered = render(pCodepoint, pStyle, step);
    if (mUnplaced) {
        // Not kept, so that it is tried again once there is room.
        mMissing = rendered;
        return mMissing;
    }
    return mGlyphs.emplace(key, rendered).first->second;
}

bool SdlGlyphCache::place(int pWidth, int pHeight, Page*& pPage, int& pX, int& pY)
{
    const int width = pWidth + PADDING;
    const int height = pHeight + PADDING;
    if (width > PAGE_SIZE || height > PAGE_SIZE) {
        return false;
    }
    for (Page& page : mPages) {
        if (page.shelfX + width > PAGE_SIZE) {
            page.shelfY += page.shelfHeight;
            page.shelfX = 0;
            page.shelfHeight = 0;
        }
        if (page.shelfY + height <= PAGE_SIZE) {
            pPage = &page;
            pX = page.shelfX;
            pY = page.shelfY;
            page.shelfX += width;
            page.shelfHeight = std::max(page.shelfHeight, height);
            return true;
        }
    }
    if (mPages.size() >= MAX_PAGES) {
        // Full: this frame goes without; the next starts the pages again (see beginFrame).
        if (!mFull) {
            Log::warning("the glyph textures are full; they are cleared and filled again");
        }
        mFull = true;
        return false;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, PAGE_SIZE, PAGE_SIZE);
    if (!texture) {
        Log::error(std::string("cannot make a glyph texture: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Glyphs are mostly drawn between steps, scaled down.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // A new texture's pixels are undefined; the padding between glyphs must be clear.
    std::vector<std::uint32_t> clearPixels(static_cast<std::size_t>(PAGE_SIZE) * PAGE_SIZE, 0);
    SDL_UpdateTexture(texture, nullptr, clearPixels.data(), PAGE_SIZE * 4);
    mPages.push_back({texture, 0, 0, 0});
    return place(pWidth, pHeight, pPage, pX, pY);
}

SdlGlyphCache::Glyph SdlGlyphCache::render(char32_t pCodepoint, FontStyle pStyle, int pStep)
{
    Glyph glyph;
    glyph.step = pStep;
    const int face = mFonts->faceFor(pCodepoint, pStyle);
    TTF_Font* font = mFonts->font(face, pStep, pStyle);
    if (!font || !mRenderer) {
        return glyph;
    }
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, pCodepoint, &minX, &maxX, &minY, &maxY, &advance) != 0 || maxX <= minX) {
        return glyph;  // nothing to draw
    }
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, pCodepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        return glyph;
    }
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!pixels) {
        return glyph;
    }
    Page* page = nullptr;
    int x = 0;
    int y = 0;
    const bool placed = place(pixels->w, pixels->h, page, x, y);
    if (placed) {
        const SDL_Rect area{x, y, pixels->w, pixels->h};
        SDL_UpdateTexture(page->texture, &area, pixels->pixels, pixels->pitch);
        glyph.page = page->texture;
        glyph.x = x;
        glyph.y = y;
        glyph.width = pixels->w;
        glyph.height = pixels->h;
        // SDL2_ttf draws the glyph with the font's ascent above the baseline and starts left of the pen only by
        // as much as the glyph reaches back.
        glyph.offsetX = std::min(0, minX);
        glyph.offsetY = -TTF_FontAscent(font);
    }
    SDL_FreeSurface(pixels);
    if (!placed) {
        mUnplaced = true;
    }
    return glyph;
}

}  // namespace engine
