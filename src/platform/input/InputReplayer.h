#pragma once
// Feeds a recorded input session (see InputEventText) back into the game: each event is injected in the frame it
// was recorded in, and live input is ignored meanwhile. With the same seed and a fixed frame step the game then
// replays the session exactly.
//
//     engine::InputReplayer replayer(path);   // keep it alive while the game runs

#include "platform/input/InputEventText.h"

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

class InputReplayer {
public:
    // Reads the whole file. A missing file is reported and replays nothing; a bad line is reported with its
    // number and skipped, and the rest still plays.
    explicit InputReplayer(const std::filesystem::path& pFile);
    // The same from text (tests); pName names it in reports.
    InputReplayer(std::string_view pText, std::string_view pName);
    InputReplayer(const InputReplayer&) = delete;
    InputReplayer& operator=(const InputReplayer&) = delete;
    ~InputReplayer();

    const std::vector<InputEventText::Line>& lines() const { return mLines; }
    bool finished() const { return mNext >= mLines.size(); }
    std::size_t errorCount() const { return mErrors; }

private:
    void load(std::string_view pText, std::string_view pName);
    void feed(std::uint64_t pFrame);

    std::vector<InputEventText::Line> mLines;
    std::size_t mNext = 0;
    std::size_t mErrors = 0;
};

}  // namespace engine
