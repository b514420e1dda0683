/*
 * Answers from sizes set by exact name; other assets get the default square.
 */
#include "platform/headless/HeadlessPictures.h"

namespace engine {

Vec2 HeadlessPictures::pictureSize(std::string_view pAsset)
{
    const auto found = mSizes.find(pAsset);
    return found != mSizes.end() ? found->second : Vec2{DEFAULT_SIZE, DEFAULT_SIZE};
}

}  // namespace engine
