#pragma once
// Picture sizes without reading any art: every picture is DEFAULT_SIZE pixels square unless given a size.

#include "platform/render/PictureSizes.h"

#include <map>
#include <string>

namespace engine {

class HeadlessPictures : public PictureSizes {
public:
    Vec2 pictureSize(std::string_view pAsset) override;
    void setSize(std::string pAsset, Vec2 pSize) { mSizes[std::move(pAsset)] = pSize; }

    static constexpr float DEFAULT_SIZE = 100;

private:
    std::map<std::string, Vec2, std::less<>> mSizes;
};

}  // namespace engine
