#pragma once
// What the art galleries share: where their pictures go, a family's pixels compared as the eye sees them, and the
// pixels magnified and written as PNG to be looked at.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace gallery {

// Beside the test executable, in the build folder, wherever the tests are started from: never in the source tree.
inline std::filesystem::path folder()
{
    char* base = SDL_GetBasePath();
    std::filesystem::path found = base ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
    SDL_free(base);
    return found / "art_gallery";
}

// How much of what two ARGB cells of one size draw differs to the eye: the share of the pixels where either shows
// something whose colour differs by more than a faint shade in some channel. Small pictures in a large cell are
// compared by what they draw, not by the empty space around them.
inline double visibleDifference(const std::vector<std::uint32_t>& pA, const std::vector<std::uint32_t>& pB,
                                std::uint32_t pBackground)
{
    constexpr int SHADE = 24;
    std::size_t drawn = 0;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < pA.size(); ++i) {
        if (pA[i] == pBackground && pB[i] == pBackground) {
            continue;
        }
        ++drawn;
        for (int shift : {0, 8, 16}) {
            if (std::abs(static_cast<int>((pA[i] >> shift) & 0xFF) - static_cast<int>((pB[i] >> shift) & 0xFF)) >
                SHADE) {
                ++differing;
                break;
            }
        }
    }
    return drawn == 0 ? 0.0 : static_cast<double>(differing) / static_cast<double>(drawn);
}

// The same pixels magnified pZoom times, pixel for pixel, to look at what the phone shows up close.
inline std::vector<std::uint32_t> magnified(const std::vector<std::uint32_t>& pPixels, int pWidth, int pHeight,
                                            int pZoom)
{
    std::vector<std::uint32_t> out(pPixels.size() * static_cast<std::size_t>(pZoom * pZoom));
    const int width = pWidth * pZoom;
    for (int y = 0; y < pHeight * pZoom; ++y) {
        for (int x = 0; x < width; ++x) {
            out[static_cast<std::size_t>(y * width + x)] =
                pPixels[static_cast<std::size_t>((y / pZoom) * pWidth + x / pZoom)];
        }
    }
    return out;
}

inline bool savePng(const std::vector<std::uint32_t>& pPixels, int pWidth, int pHeight,
                    const std::filesystem::path& pFile)
{
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pPixels.data()), pWidth, pHeight,
                                                            32, pWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!image) {
        return false;
    }
    const bool saved = IMG_SavePNG(image, pFile.string().c_str()) == 0;
    SDL_FreeSurface(image);
    return saved;
}

}  // namespace gallery
