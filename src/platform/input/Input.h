#pragma once
// The game's input: touches and the mouse as one pointer model, keys and the wheel, fed by injected events and
// read through per-frame queries. The frame's input step (update) applies the events that came in since the last
// one, tells colliders about the primary pointer (see PointerHandler) and feeds the gesture recognisers.
//
//     Input::install();                                   // headless: the input hook runs update
//     Engine::setInputHook([] { pumpEvents(); Input::update(); });   // a backend: its events, then update
//
// The primary pointer is the mouse, or the first touch that is still down.

#include "platform/core/Math.h"
#include "platform/input/InputEvent.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class GameObject;
class GestureRecognizer;

class Input {
public:
    static void install();
    // Queued for the next input step.
    static void inject(const InputEvent& pEvent);
    static void update();
    // Tests: forgets every pointer, key, event and registration (recognisers stay registered).
    static void reset();

    // Where the primary pointer is (or was last), in screen pixels from the top left.
    static Vec2 pointerPosition();
    // The primary pointer went down, or was released, in this frame's events.
    static bool primaryPressed();
    static bool primaryReleased();
    static bool primaryHeld();
    static int touchCount();
    static bool keyHeld(Key pKey);
    static bool keyPressed(Key pKey);
    static bool backPressed() { return keyPressed(Key::Back); }
    // Wheel notches this frame.
    static float mouseWheel();

    // The UI toolkit says whether a screen point is over one of its widgets that catches the pointer.
    static void setPointerOverUiTest(std::function<bool(Vec2)> pTest);
    // Also true while a fade overlay blocks input: it catches every touch.
    static bool isPointerOverUi();
    static bool isPointerOverUi(Vec2 pScreen);

    // Display density, which the gestures' thresholds in centimetres use (the backend sets it).
    static void setDpi(float pDotsPerInch);
    static float dpi();
    static float pixelsPerCentimetre();
    static constexpr float DEFAULT_DPI = 160;

    // Screen to world for picking: the main camera's, unless a test or a scene sets another.
    static void setScreenToWorld(std::function<Vec2(Vec2)> pConvert);
    static std::optional<Vec2> screenToWorld(Vec2 pScreen);
    // The object whose collider the held primary pointer went down on.
    static GameObject* pressedObject();

    // Every event as it is applied, with the frame and the real time it is applied at (recording).
    using Observer = std::function<void(std::uint64_t pFrame, double pTime, const InputEvent& pEvent)>;
    static int addObserver(Observer pObserver);
    static void removeObserver(int pId);
    // A replay: asked for each frame's events at the start of the input step; live events are dropped meanwhile,
    // so that nothing but the recording drives the game.
    using Source = std::function<void(std::uint64_t pFrame)>;
    static void setSource(Source pSource);
    static void clearSource();

private:
    friend class GestureRecognizer;
    static void addGesture(GestureRecognizer& pGesture);
    static void removeGesture(GestureRecognizer& pGesture);
    static void apply(const InputEvent& pEvent);
    static void applyPointer(const InputEvent& pEvent);
};

}  // namespace engine
