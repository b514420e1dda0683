#pragma once
// The SDL event pump, run as the first half of the engine's input step: quit requests, and mouse, touch, wheel and
// key events turned into the input layer's events (in frame pixels, whatever the screen's density).

union SDL_Event;

namespace engine {

class SdlWindow;
struct InputEvent;

class SdlInput {
public:
    // Reads every waiting event. Closing the window or a quit request from the system asks the engine to quit.
    static void pumpEvents();
    // The input step the backend plugs into the engine: the events, then the input layer's update.
    static void inputStep();

    // Positions are mapped through this window (high-DPI, the fixed frame's bars); without one they pass as given.
    static void setWindow(const SdlWindow* pWindow);
    // Forgets the touches held (tests, and a backend starting again).
    static void reset();

    // The input layer's event for an SDL event, if the game reads that event at all.
    static bool translate(const SDL_Event& pEvent, InputEvent& pOut);
};

}  // namespace engine
