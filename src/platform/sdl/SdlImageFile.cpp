/*
 * Decodes a picture file through SDL_image into a tightly packed pixel array that the object owns,
 * so reading pixels or counting colours needs no SDL surface afterwards.
 */
#include "platform/sdl/SdlImageFile.h"

#include "platform/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine {

std::optional<SdlImageFile> SdlImageFile::load(const std::filesystem::path& pFile)
{
    SDL_Surface* loaded = IMG_Load(pFile.string().c_str());
    if (!loaded) {
        Log::error("cannot read the picture " + pFile.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    // Brings every source format to one layout, so that a pixel can be read as a single 32-bit
    // number.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::error("cannot read the picture " + pFile.string() + ": " + SDL_GetError());
        return std::nullopt;
    }
    SdlImageFile image;
    image.mWidth = rgba->w;
    image.mHeight = rgba->h;
    image.mPixels.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    // Copied row by row because a surface's pitch may exceed its width in bytes: 3 pixels take 12
    // bytes, but a row may span 16.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&image.mPixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w)],
                    static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * sizeof(std::uint32_t));
    }
    SDL_FreeSurface(rgba);
    return image;
}

std::uint32_t SdlImageFile::pixel(int pX, int pY) const
{
    if (pX < 0 || pY < 0 || pX >= mWidth || pY >= mHeight) {
        return 0;
    }
    return mPixels[static_cast<std::size_t>(pY) * static_cast<std::size_t>(mWidth) + static_cast<std::size_t>(pX)];
}

std::size_t SdlImageFile::distinctColours() const
{
    // Sorts a copy, as the order of mPixels encodes positions. Sorting brings equal values
    // together for std::unique: 5, 3, 5 becomes 3, 5, 5 and counts 2.
    std::vector<std::uint32_t> sorted = mPixels;
    std::sort(sorted.begin(), sorted.end());
    return static_cast<std::size_t>(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
}

}  // namespace engine
