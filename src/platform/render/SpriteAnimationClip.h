#pragma once
// A named run of sprite frames at a frame rate, looping or played once.

#include "platform/render/Sprite.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct SpriteAnimationClip {
    std::string name;
    std::vector<Sprite> frames;
    float framesPerSecond = 12;
    bool loop = true;

    // Seconds for one pass through the frames (0 without frames or rate).
    float duration() const;
    // The frame shown pSeconds into the clip: a loop wraps (backwards too), a single pass holds its first frame
    // before the start and its last one after the end.
    std::size_t frameIndexAt(float pSeconds) const;
    // Played once and past its end.
    bool finishedAt(float pSeconds) const { return !loop && pSeconds >= duration(); }
};

}  // namespace engine
