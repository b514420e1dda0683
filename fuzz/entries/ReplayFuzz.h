#pragma once
// Any bytes as a recorded input session (--replay), read by the replayer and fed to the input service frame by
// frame.

#include "entries/FuzzTargets.h"

class ReplayFuzz {
public:
    // Every line read is written back as the same line, frames never go back, and the session plays through.
    static FuzzTargets::Finding run(std::span<const std::uint8_t> pBytes);

    // Frames played at most; a line of a later frame is read but not reached.
    static constexpr std::uint64_t MAX_FRAMES = 1000;
};
