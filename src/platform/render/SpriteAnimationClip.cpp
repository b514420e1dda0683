#include "platform/render/SpriteAnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SpriteAnimationClip::duration() const
{
    return framesPerSecond > 0 ? static_cast<float>(frames.size()) / framesPerSecond : 0;
}

std::size_t SpriteAnimationClip::frameIndexAt(float pSeconds) const
{
    if (frames.empty() || !(framesPerSecond > 0) || !std::isfinite(pSeconds)) {
        return 0;
    }
    const auto count = static_cast<long long>(frames.size());
    // A hair of slack so that exactly n frames' time shows frame n, not n - 1, after float rounding.
    const auto frame = static_cast<long long>(std::floor(pSeconds * framesPerSecond + 1e-4));
    if (loop) {
        return static_cast<std::size_t>(((frame % count) + count) % count);
    }
    return static_cast<std::size_t>(std::clamp(frame, 0LL, count - 1));
}

}  // namespace engine
