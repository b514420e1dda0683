#include "platform/sdl/SoftwareStretch.h"

#include "platform/sdl/SoftwareTriangles.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// SDL's linear stretch works in 16.16 fixed point and weighs neighbours in sevenths of a bit (0..128).
constexpr int FRACTION_BITS = 7;
constexpr Uint32 WHOLE = 1u << FRACTION_BITS;

// Where each target pixel along one axis reads the source: the first of its two neighbours and the second one's
// weight. Target pixels before the source's first centre and past its last read the edge, as SDL pads them.
struct Axis {
    std::int64_t start = 0;
    std::int64_t step = 0;
    int before = 0;
    int after = 0;
    int source = 0;
    int target = 0;

    Axis(int pSource, int pTarget) : source(pSource), target(pTarget)
    {
        step = static_cast<int>((static_cast<Uint32>(pSource) << 16) / static_cast<Uint32>(pTarget));
        // The first target centre, half a step in, rounded as SDL rounds it, back at the pixel's origin.
        start = static_cast<int>((step * 0x8000 + 0x8000) >> 16) - 0x8000;
        std::int64_t at = start;
        for (int i = 0; i < pTarget; ++i, at += step) {
            if (at < 0) {
                ++before;
            } else if (static_cast<int>(static_cast<Uint32>(at) >> 16) > pSource - 2) {
                ++after;
            }
        }
    }
    // The first neighbour and the second's weight for target pixel pAt.
    void sample(int pAt, int& pIndex, Uint32& pWeight) const
    {
        if (pAt < before) {
            pIndex = 0;
            pWeight = 0;
        } else if (pAt >= target - after) {
            pIndex = source - 2;
            pWeight = WHOLE;
        } else {
            const std::int64_t at = start + step * pAt;
            pIndex = static_cast<int>(static_cast<Uint32>(at) >> 16);
            pWeight = static_cast<Uint32>(at >> (16 - FRACTION_BITS)) & (WHOLE - 1);
        }
    }
    bool padded(int pAt) const { return pAt < before || pAt >= target - after; }
};

// A pixel between four neighbours, each channel mixed down the column first and kept whole, then along the row,
// as SDL's SSE2 stretch does.
Uint32 mix(Uint32 p00, Uint32 p01, Uint32 p10, Uint32 p11, Uint32 pAcross, Uint32 pDown)
{
    if (p00 == p01 && p00 == p10 && p00 == p11) {
        return p00;  // the weights sum to one whole: the same pixel, exactly
    }
    const Uint32 up = WHOLE - pDown;
    const Uint32 left = WHOLE - pAcross;
    Uint32 out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const Uint32 first = ((p00 >> shift) & 0xFF) * up + ((p10 >> shift) & 0xFF) * pDown;
        const Uint32 second = ((p01 >> shift) & 0xFF) * up + ((p11 >> shift) & 0xFF) * pDown;
        out |= ((first * left + second * pAcross) >> (2 * FRACTION_BITS)) << shift;
    }
    return out;
}

}  // namespace

void stretchPart(const SDL_Surface& pSource, int pWidth, int pHeight, const SDL_Rect& pPart, Uint32* pOut,
                 int pOutPitch)
{
    const Axis across(pSource.w, pWidth);
    const Axis down(pSource.h, pHeight);
    struct Column {
        int index = 0;
        Uint32 weight = 0;
    };
    std::vector<Column> columns(static_cast<std::size_t>(std::max(pPart.w, 0)));
    for (int x = 0; x < pPart.w; ++x) {
        across.sample(pPart.x + x, columns[static_cast<std::size_t>(x)].index,
                      columns[static_cast<std::size_t>(x)].weight);
    }
    const auto* pixels = static_cast<const Uint8*>(pSource.pixels);
    for (int y = 0; y < pPart.h; ++y) {
        int row = 0;
        Uint32 weight = 0;
        down.sample(pPart.y + y, row, weight);
        // Rows past the edges read the edge row alone.
        const bool padded = down.padded(pPart.y + y);
        if (padded) {
            row = pPart.y + y < down.before ? 0 : pSource.h - 1;
            weight = 0;
        }
        const auto* upper = reinterpret_cast<const Uint32*>(pixels + static_cast<std::ptrdiff_t>(row) * pSource.pitch);
        const auto* lower =
            padded ? upper : reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(upper) + pSource.pitch);
        auto* out =
            reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(pOut) + static_cast<std::ptrdiff_t>(y) * pOutPitch);
        for (int x = 0; x < pPart.w; ++x) {
            const Column& c = columns[static_cast<std::size_t>(x)];
            out[x] = mix(upper[c.index], upper[c.index + 1], lower[c.index], lower[c.index + 1], c.weight, weight);
        }
    }
}

namespace {

bool sameColour(const SDL_Color& pA, const SDL_Color& pB)
{
    return pA.r == pB.r && pA.g == pB.g && pA.b == pB.b && pA.a == pB.a;
}

// The rectangle a pair of triangles covers, as SDL copies it (its corners truncated to whole pixels, its size too),
// when the pair is an upright rectangle of one colour showing the whole picture upright.
bool wholePictureRectangle(const SDL_Vertex* pPair, SDL_Rect& pRect)
{
    if (!sdlCopiesAsRectangle(pPair, pPair + 3)) {
        return false;
    }
    float left = pPair[0].position.x;
    float right = left;
    float top = pPair[0].position.y;
    float bottom = top;
    for (int k = 1; k < 6; ++k) {
        left = std::min(left, pPair[k].position.x);
        right = std::max(right, pPair[k].position.x);
        top = std::min(top, pPair[k].position.y);
        bottom = std::max(bottom, pPair[k].position.y);
    }
    for (int k = 0; k < 6; ++k) {
        const SDL_Vertex& v = pPair[k];
        const bool onLeft = v.position.x == left;
        const bool onTop = v.position.y == top;
        if (!sameColour(v.color, pPair[0].color) || (!onLeft && v.position.x != right) ||
            (!onTop && v.position.y != bottom) || v.tex_coord.x != (onLeft ? 0.f : 1.f) ||
            v.tex_coord.y != (onTop ? 0.f : 1.f)) {
            return false;
        }
    }
    pRect = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
             static_cast<int>(bottom - top)};
    return right > left && bottom > top;
}

// Past this SDL's stretch refuses to work; what it then draws is left to it.
constexpr int LARGEST_STRETCH = 0xFFFF;

}  // namespace

bool stretchIntoTarget(SDL_Renderer* pRenderer, SDL_Texture* pTexture, const std::vector<SDL_Vertex>& pTriangles,
                       std::vector<Uint32>& pScratch)
{
    SDL_Texture* target = SDL_GetRenderTarget(pRenderer);
    SDL_Surface* window = target ? nullptr : windowDrawnStraight(pRenderer, pTexture);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(pRenderer, &viewport);
    int targetWidth = 0;
    int targetHeight = 0;
    if (target) {
        SDL_QueryTexture(target, nullptr, nullptr, &targetWidth, &targetHeight);
    } else if (window) {
        targetWidth = window->w;
        targetHeight = window->h;
    }
    Uint32 format = 0;
    int width = 0;
    int height = 0;
    if ((!window && !(target && drawnStraight(pRenderer, pTexture))) || pTriangles.empty() ||
        pTriangles.size() % 6 != 0 || SDL_RenderIsClipEnabled(pRenderer) || viewport.w != targetWidth ||
        viewport.h != targetHeight || SDL_QueryTexture(pTexture, &format, nullptr, &width, &height) != 0 || width < 2 ||
        height < 2 || SDL_BYTESPERPIXEL(format) != 4) {
        return false;
    }
    std::vector<SDL_Rect> rectangles(pTriangles.size() / 6);
    for (std::size_t i = 0; i < rectangles.size(); ++i) {
        if (!wholePictureRectangle(&pTriangles[i * 6], rectangles[i]) || rectangles[i].w > LARGEST_STRETCH ||
            rectangles[i].h > LARGEST_STRETCH) {
            return false;
        }
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(pTexture, nullptr, &pixels, &pitch) != 0) {
        return false;
    }
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, format);
    if (!picture) {
        SDL_UnlockTexture(pTexture);
        return false;
    }
    SDL_RenderFlush(pRenderer);  // what SDL was asked to draw before lies under these
    if (window) {
        SDL_SetClipRect(window, &viewport);
    }
    const SDL_Rect shown{0, 0, targetWidth, targetHeight};
    for (std::size_t i = 0; i < rectangles.size(); ++i) {
        SDL_Rect at = rectangles[i];
        SDL_Rect part{};
        if (!SDL_IntersectRect(&at, &shown, &part)) {
            continue;
        }
        const SDL_Color& colour = pTriangles[i * 6].color;
        const bool scaled = at.w != width || at.h != height;
        if (window && !scaled) {
            // SDL blits a picture at its own size straight from it.
            SDL_SetSurfaceColorMod(picture, colour.r, colour.g, colour.b);
            SDL_SetSurfaceAlphaMod(picture, colour.a);
            SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(picture, nullptr, window, &at);
            continue;
        }
        const SDL_Rect inside{part.x - at.x, part.y - at.y, part.w, part.h};
        pScratch.resize(static_cast<std::size_t>(part.w) * static_cast<std::size_t>(part.h));
        if (scaled) {
            stretchPart(*picture, at.w, at.h, inside, pScratch.data(), part.w * 4);
        } else {
            SDL_Surface* copy =
                SDL_CreateRGBSurfaceWithFormatFrom(pScratch.data(), part.w, part.h, 32, part.w * 4, format);
            if (copy) {
                SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
                SDL_Rect from = inside;
                SDL_BlitSurface(picture, &from, copy, nullptr);
                SDL_FreeSurface(copy);
            }
        }
        if (window) {
            SDL_Surface* drawn =
                SDL_CreateRGBSurfaceWithFormatFrom(pScratch.data(), part.w, part.h, 32, part.w * 4, format);
            if (drawn) {
                SDL_SetSurfaceColorMod(drawn, colour.r, colour.g, colour.b);
                SDL_SetSurfaceAlphaMod(drawn, colour.a);
                SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(drawn, nullptr, window, &part);
                SDL_FreeSurface(drawn);
            }
        } else if (SDL_Texture* stretched =
                       SDL_CreateTexture(pRenderer, format, SDL_TEXTUREACCESS_STREAMING, part.w, part.h)) {
            // Into a render target through a texture at the drawn size, which SDL copies pixel for pixel.
            SDL_UpdateTexture(stretched, nullptr, pScratch.data(), part.w * 4);
            SDL_SetTextureBlendMode(stretched, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(stretched, colour.r, colour.g, colour.b);
            SDL_SetTextureAlphaMod(stretched, colour.a);
            SDL_RenderCopy(pRenderer, stretched, nullptr, &part);
            SDL_RenderFlush(pRenderer);
            SDL_DestroyTexture(stretched);
        }
    }
    SDL_FreeSurface(picture);
    SDL_UnlockTexture(pTexture);
    return true;
}

}  // namespace engine
