#pragma once
// Pictures that arrive as bytes while the game runs (a games list's icons), drawn as the art is: each is kept under
// a sprite name of its own, whose asset path the drawing finds here before it looks for a file. Only PNG and JPEG
// pictures are drawn, of at most MAX_BYTES and MAX_SIDE pixels a side; anything else draws nothing.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class DownloadedPictures {
public:
    static constexpr std::size_t MAX_BYTES = std::size_t{1} << 20;
    static constexpr int MAX_SIDE = 1024;
    static constexpr std::string_view FOLDER = "downloaded/";

    // The sprite name the bytes are kept under; empty (nothing kept) for no bytes or more than MAX_BYTES.
    static std::string keep(std::string pBytes);
    // The bytes kept under that sprite's asset path ("sprites/downloaded/<n>.svg"), or null.
    static const std::string* bytesOf(std::string_view pAsset);
    static void forget(std::string_view pName);
    static std::size_t count();
};

}  // namespace engine
