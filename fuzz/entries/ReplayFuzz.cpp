/*
 * Parses the bytes as a recording, checks its lines, then runs engine frames until the replayer
 * finishes or MAX_FRAMES is reached. The line checks come before the first frame, so a finding
 * there ends the run with nothing played. Engine and input service are static, hence the resets
 * around the session.
 */
#include "entries/ReplayFuzz.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputReplayer.h"

namespace {

constexpr float FRAME_SECONDS = 0.02f;

}  // namespace

FuzzTargets::Finding ReplayFuzz::run(std::span<const std::uint8_t> pBytes)
{
    engine::LogCapture quiet;
    engine::Engine::reset();
    engine::Input::install();
    const std::string_view text(reinterpret_cast<const char*>(pBytes.data()), pBytes.size());
    {
        // The inner scope destroys the replayer before the input service and the engine are reset.
        engine::InputReplayer replayer(text, "fuzz");
        std::uint64_t previous = 0;
        for (const auto& line : replayer.lines()) {
            if (line.frame < previous) {
                return std::string("frame ") + std::to_string(line.frame) + " is played after a later one";
            }
            previous = line.frame;
            const std::string written = engine::InputEventText::format(line);
            std::string error;
            const auto again = engine::InputEventText::parse(written, error);
            // Compared as text, not as events, so the first formatting may normalise a value as
            // long as the second changes nothing.
            if (!again || engine::InputEventText::format(*again) != written) {
                return "the line \"" + written + "\" does not read back as itself: " + error;
            }
        }
        while (!replayer.finished() && engine::Time::frameCount() < MAX_FRAMES) {
            engine::Engine::frame(FRAME_SECONDS);
        }
    }
    engine::Input::reset();
    engine::Engine::reset();
    return std::nullopt;
}
