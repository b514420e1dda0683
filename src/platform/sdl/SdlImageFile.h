#pragma once
// A picture read from disk (PNG and the other formats SDL_image knows) as plain RGBA pixels.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

class SdlImageFile {
public:
    // Empty, with the reason logged, when the file cannot be read as a picture.
    static std::optional<SdlImageFile> load(const std::filesystem::path& pFile);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    // 0xRRGGBBAA; pixels outside the picture read 0.
    std::uint32_t pixel(int pX, int pY) const;
    std::size_t distinctColours() const;

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<std::uint32_t> mPixels;
};

}  // namespace engine
