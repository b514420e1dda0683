/*
 * Parses a whole recording up front, then acts as Input's event source. Each frame Input calls
 * feed, which injects the lines that are due and moves mNext past them. The source stays set after
 * the last line, so live input is dropped until the replayer is destroyed.
 */
#include "platform/input/InputReplayer.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"

#include <fstream>
#include <sstream>
#include <string>

namespace engine {

InputReplayer::InputReplayer(const std::filesystem::path& pFile)
{
    std::ifstream in(pFile, std::ios::binary);
    if (!in) {
        Log::error("Cannot read the input recording " + pFile.string() + "; nothing is replayed");
    } else {
        std::ostringstream text;
        text << in.rdbuf();
        load(text.str(), pFile.string());
    }
    // Set even when the file could not be read, so live events are dropped then too.
    Input::setSource([this](std::uint64_t pFrame) { feed(pFrame); });
}

InputReplayer::InputReplayer(std::string_view pText, std::string_view pName)
{
    load(pText, pName);
    Input::setSource([this](std::uint64_t pFrame) { feed(pFrame); });
}

InputReplayer::~InputReplayer()
{
    Input::clearSource();
}

void InputReplayer::load(std::string_view pText, std::string_view pName)
{
    std::size_t number = 0;
    std::size_t at = 0;
    std::string error;
    // With <=, text that ends in a newline yields one last empty line, which parse ignores.
    while (at <= pText.size()) {
        const std::size_t end = std::min(pText.find('\n', at), pText.size());
        const std::string_view text = pText.substr(at, end - at);
        at = end + 1;
        ++number;
        const std::optional<InputEventText::Line> line = InputEventText::parse(text, error);
        // feed stops at the first line of a later frame, so frames must not go backwards. After
        // frames 12 and 14, a line for 13 is skipped, while another for 14 is kept.
        if (line && !mLines.empty() && line->frame < mLines.back().frame) {
            error =
                "frame " + std::to_string(line->frame) + " comes after frame " + std::to_string(mLines.back().frame);
        } else if (line) {
            mLines.push_back(*line);
            continue;
        }
        if (!error.empty()) {
            ++mErrors;
            Log::error(std::string(pName) + " line " + std::to_string(number) + ": " + error + "; line skipped");
        }
    }
}

void InputReplayer::feed(std::uint64_t pFrame)
{
    // Lines of frames already gone (a replay started late) are played at once rather than lost.
    while (mNext < mLines.size() && mLines[mNext].frame <= pFrame) {
        Input::inject(mLines[mNext].event);
        ++mNext;
    }
}

}  // namespace engine
