#pragma once
// The backend for tests and tools: no window and no sound card. Each frame is recorded as draw data and drawn
// nowhere; sound goes to a silent device that keeps time.

#include "platform/core/Math.h"

namespace engine {

class HeadlessPictures;
class RenderFrame;
class SilentAudioDevice;

class HeadlessBackend {
public:
    struct Settings {
        Vec2 screen{720, 1280};
    };

    // Sets the screen size, the silent device and a draw hook that records each frame.
    static void start(const Settings& pSettings);
    static void start() { start(Settings{}); }
    static void stop();
    static bool running();

    // What the last frame drew (empty before the first frame).
    static const RenderFrame& lastFrame();
    static HeadlessPictures& pictures();
    static SilentAudioDevice& audio();
};

}  // namespace engine
