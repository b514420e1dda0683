#pragma once
// Where drawing learns the natural size of a picture in pixels: the backend's texture cache, or fixed sizes headless.

#include "platform/core/Math.h"

#include <string_view>

namespace engine {

class PictureSizes {
public:
    virtual ~PictureSizes() = default;
    // {0, 0} when the picture cannot be read (it is then not drawn).
    virtual Vec2 pictureSize(std::string_view pAsset) = 0;
};

}  // namespace engine
