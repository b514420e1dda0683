#pragma once
// One line of a recorded input session: the frame the event was applied in, the real time then, and the event.
//
//     # orbolith input recording 1
//     12 0.24 down 0 360.5 640
//     13 0.26 move 0 362 644.25
//     14 0.28 up 0 362 644.25
//     20 0.4 wheel 1 360 640
//     31 0.62 key-down back
//
// Numbers are written so that they read back exactly. Blank lines and lines starting with # are ignored.

#include "platform/input/InputEvent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class InputEventText {
public:
    struct Line {
        std::uint64_t frame = 0;
        double time = 0;
        InputEvent event;
    };

    static std::string format(const Line& pLine);
    // The line's content, or nothing with the reason in pError (an ignorable line gives nothing and no reason).
    static std::optional<Line> parse(std::string_view pText, std::string& pError);

    static constexpr std::string_view HEADER = "# orbolith input recording 1";
};

}  // namespace engine
