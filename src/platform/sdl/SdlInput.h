#pragma once
// The SDL event pump, run as the engine's input step: quit requests, and the back key for the screens that read it.

namespace engine {

class SdlInput {
public:
    // Reads every waiting event. Closing the window or a quit request from the system asks the engine to quit.
    static void pumpEvents();

    // The back key (Android's back, Escape on a desktop) went down since the previous pump.
    static bool backPressed();

    // Forgets this frame's keys (tests, and a backend starting again).
    static void reset();
};

}  // namespace engine
