#pragma once
// One press of the back key acts once, topmost first: whatever takes it (a popup, the slot menu's focus) marks
// the frame, and the bottom bar, which looks last, leaves a taken press alone.

#include "platform/core/Time.h"

#include <cstdint>
#include <optional>

class BackKey {
public:
    static void take() { sTakenFrame = engine::Time::frameCount(); }
    static bool taken() { return sTakenFrame == engine::Time::frameCount(); }
    // By the last to look in the frame: the frame count starts again with the engine, and a mark must not
    // outlive its frame.
    static void clear() { sTakenFrame.reset(); }

private:
    static inline std::optional<std::uint64_t> sTakenFrame;
};
