/*
 * Writes the input to a temporary sprite file, points the assets root at it and has a texture
 * cache load it as the game would. The header reader, given the same bytes directly, supplies the
 * size the cache must report and decides whether a picture may exist at all. Textures the cache
 * returns are measured and drawn onto a small software canvas. The canvas and its folder last for
 * the whole process, while the cache and the assets root are set up again on every run.
 */
#include "entries/SvgSpriteFuzz.h"

#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/io/SvgHeader.h"
#include "platform/sdl/SvgTextureCache.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

using Finding = FuzzTargets::Finding;

constexpr const char* ASSET = "sprites/fuzz.svg";
constexpr int CANVAS_SIDE = 128;

// The software renderer the offscreen builds draw with, on a canvas of its own, and the assets folder the
// sprite is written into.
struct Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::filesystem::path folder;

    Canvas()
    {
        // The process id keeps fuzzers running side by side from overwriting each other's sprite.
        folder = std::filesystem::temp_directory_path() / ("orbolith-fuzz-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "sprites");
        surface = SDL_CreateRGBSurfaceWithFormat(0, CANVAS_SIDE, CANVAS_SIDE, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    ~Canvas()
    {
        // The renderer draws into the surface, so it goes first.
        if (renderer) {
            SDL_DestroyRenderer(renderer);
        }
        if (surface) {
            SDL_FreeSurface(surface);
        }
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
};

// The game's assets root moved to the sprite's folder while the sprite is read, and back after.
class AssetsIn {
public:
    // The old root is read in the initialiser, before the body replaces it.
    explicit AssetsIn(const std::filesystem::path& pFolder) : mPrevious(engine::Assets::root())
    {
        engine::Assets::setRoot(pFolder);
    }
    ~AssetsIn() { engine::Assets::setRoot(mPrevious); }
    AssetsIn(const AssetsIn&) = delete;
    AssetsIn& operator=(const AssetsIn&) = delete;

private:
    std::filesystem::path mPrevious;
};

// The texture as a sprite of pSide pixels turned a third of a right angle about the canvas's centre; no larger
// than the canvas, as the frame drawer cuts larger turned triangles for the software renderer.
void drawTurned(SDL_Renderer* pRenderer, SDL_Texture* pTexture, float pSide)
{
    const float side = std::min(pSide, static_cast<float>(CANVAS_SIDE));
    // Half the side times the cosine and sine of 0.5 radians. For a side of 128, c is about 56.2
    // and s about 30.7, which puts the first corner near (38.5, -22.8): corners may fall off the
    // canvas, so clipping is exercised too.
    const float c = std::cos(0.5f) * side / 2;
    const float s = std::sin(0.5f) * side / 2;
    const float centre = CANVAS_SIDE / 2.0f;
    const SDL_Color white{255, 255, 255, 255};
    const std::array<SDL_Vertex, 4> vertices{{
        {{centre - c + s, centre - s - c}, white, {0, 0}},
        {{centre + c + s, centre + s - c}, white, {1, 0}},
        {{centre + c - s, centre + s + c}, white, {1, 1}},
        {{centre - c - s, centre - s + c}, white, {0, 1}},
    }};
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    const std::array<int, 6> quad{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(pRenderer, pTexture, vertices.data(), static_cast<int>(vertices.size()), quad.data(),
                       static_cast<int>(quad.size()));
}

}  // namespace

FuzzTargets::Finding SvgSpriteFuzz::run(std::span<const std::uint8_t> pBytes)
{
    static Canvas canvas;
    if (!canvas.renderer) {
        return std::string("no software renderer: ") + SDL_GetError();
    }
    const std::string_view text(reinterpret_cast<const char*>(pBytes.data()), pBytes.size());
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before the cache opens it.
    std::ofstream(canvas.folder / ASSET, std::ios::binary | std::ios::trunc) << text;
    const AssetsIn assets(canvas.folder);
    engine::LogCapture quiet;

    const auto header = engine::SvgHeader::read(text);
    // New on each run because every input uses the same asset name; a kept cache could answer with
    // an earlier input's picture.
    engine::SvgTextureCache cache(canvas.renderer);
    const auto natural = cache.naturalSize(ASSET);
    const std::pair expected = header ? std::pair(header->width, header->height) : std::pair(0, 0);
    if (natural != expected) {
        return std::string("the natural size is not the one the header declares");
    }
    constexpr int BOUND = engine::SvgTextureCache::MAX_TEXTURE_SIDE;
    for (const float scale : {1.0f, 0.3f, 2.5f}) {
        for (const auto variant : {engine::TextureVariant::Picture, engine::TextureVariant::AlphaMask}) {
            SDL_Texture* texture = cache.texture(ASSET, scale, variant).texture;
            if (!texture) {
                // No texture is an accepted outcome, even when the header was read.
                continue;
            }
            if (!header) {
                return std::string("a picture whose header was refused was drawn");
            }
            int width = 0;
            int height = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
            if (width > BOUND || height > BOUND) {
                return "a texture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
            }
            // Drawn as a square of the longer side: 40 x 20 at scale 2.5 gives 100, while 100 x 60
            // gives 250, which drawTurned cuts to 128.
            drawTurned(canvas.renderer, texture, static_cast<float>(std::max(natural.first, natural.second)) * scale);
        }
    }
    return std::nullopt;
}
