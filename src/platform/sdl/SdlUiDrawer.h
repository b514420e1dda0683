#pragma once
// Draws the UI's draw list with SDL_RenderGeometry: sprites from the SVG cache, glyphs from the glyph pages,
// runs of the same texture and clip in one call.

#include "platform/core/Math.h"
#include "platform/sdl/SdlGlyphCache.h"
#include "platform/ui/UiDrawList.h"

#include <SDL2/SDL_render.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {

class SdlFontLibrary;
class SvgTextureCache;

class SdlUiDrawer {
public:
    SdlUiDrawer(SDL_Renderer* pRenderer, SvgTextureCache& pTextures, SdlFontLibrary& pFonts);
    ~SdlUiDrawer();
    SdlUiDrawer(const SdlUiDrawer&) = delete;
    SdlUiDrawer& operator=(const SdlUiDrawer&) = delete;

    // Lays the canvases out if they need it, paints them and draws them over what the frame holds so far.
    void draw(Vec2 pScreenSize);
    void drawList(const UiDrawList& pList);
    // draw() in two halves, so that the frame can see what the UI will cover before drawing under it.
    void paint(Vec2 pScreenSize);
    void drawPainted() { drawList(mList); }
    // The painted UI holds an opaque rectangle of one colour over the whole screen, under no clip: nothing drawn
    // before the UI shows.
    bool hidesScreen(Vec2 pScreenSize);

    // Draws what world renderers drew inside the UI (the frame drawer's own way, with its blends and targets);
    // without one they are left out.
    void setWorldListDrawer(std::function<void(const DrawList&)> pDrawer) { mWorldListDrawer = std::move(pDrawer); }

    const UiDrawList& lastList() const { return mList; }
    std::size_t lastDrawCalls() const { return mDrawCalls; }
    // Solid rectangles copied so far (see copySolidRectangle).
    std::size_t solidCopies() const { return mSolidCopies; }
    SdlGlyphCache& glyphs() { return mGlyphs; }

private:
    void triangles(const UiDrawList& pList, const UiDrawCommand& pCommand);
    void glyph(const UiDrawCommand& pCommand, const SdlGlyphCache::Glyph& pFound);
    void world(const UiDrawList& pList, const UiDrawCommand& pCommand);
    void use(SDL_Texture* pTexture, int pClip, const UiDrawList& pList);
    void flush();
    // On the software renderer, a batch that is one upright rectangle of one colour (a fade over the screen) is
    // copied from a picture of that colour: the pixels SDL's triangle filler gives, which fills a picture of the
    // colour for each triangle and copies it. False for any other batch.
    bool copySolidRectangle();

    SDL_Renderer* mRenderer = nullptr;
    SvgTextureCache* mTextures = nullptr;
    SdlGlyphCache mGlyphs;
    UiDrawList mList;
    // Kept from frame to frame, so that drawing allocates nothing once they have grown.
    std::vector<SDL_Vertex> mBatch;
    std::vector<SDL_Vertex> mHalved;
    std::vector<SDL_Vertex> mCovering;
    std::string mAsset;
    SDL_Texture* mBatchTexture = nullptr;
    int mBatchClip = -2;  // none chosen yet
    std::size_t mDrawCalls = 0;
    std::function<void(const DrawList&)> mWorldListDrawer;
    // The picture of one colour copied for a solid rectangle, kept while its size and colour stay.
    SDL_Texture* mSolid = nullptr;
    SDL_Color mSolidColor{};
    std::size_t mSolidCopies = 0;
};

}  // namespace engine
