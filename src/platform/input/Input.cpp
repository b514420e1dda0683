/*
 * Turns queued events into the state that the per-frame queries read. Events enter the queue
 * through inject, and update empties it once a frame: it clears the one-frame results, shows each
 * event to the observers and applies it, then passes the primary pointer to the collider targets
 * and the held pointers to the gestures. Pointer, key and wheel state sits in one static that
 * reset replaces whole; callbacks, density and registrations sit in a second one that reset clears
 * field by field. The queries only read, so a press or release stays visible until the next update
 * or reset.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/PointerTargets.h"
#include "platform/render/Camera.h"
#include "platform/render/FadeOverlay.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr float CENTIMETRES_PER_INCH = 2.54f;

struct InputState {
    std::vector<InputEvent> queue;
    // The pointers held down, in the order they went down.
    std::vector<GestureFrame::Pointer> down;
    int primary = -1;  // the held primary pointer, or -1
    Vec2 pointer;
    bool mouseSeen = false;  // a mouse hovers even with no button held; a touch does not
    // A tap that starts and ends within one frame leaves both pressed and released true, with
    // primary already back at -1.
    bool pressed = false;
    bool released = false;
    std::set<Key> held;
    // Lasts one frame, while held lasts until the key goes up, so a key tapped within a frame is
    // pressed but not held.
    std::set<Key> pressedKeys;
    float wheel = 0;
    PointerTargets targets;
};

// Registrations outlive a reset: they belong to whoever made them.
struct InputSettings {
    float dpi = Input::DEFAULT_DPI;
    std::function<bool(Vec2)> overUi;
    std::function<Vec2(Vec2)> toWorld;
    std::vector<std::pair<int, Input::Observer>> observers;
    // Raised before use, so ids start at 1 and 0 can stand for no observer. A reset leaves it
    // alone, so an id from before does not come to match a newer observer.
    int nextObserver = 0;
    Input::Source source;
    // Not owned. An entry becomes null when its recogniser is destroyed.
    std::vector<GestureRecognizer*> gestures;
};

InputState& state()
{
    static InputState s;
    return s;
}

InputSettings& settings()
{
    // Built on first use, so a recogniser constructed during static initialisation finds the list
    // ready.
    static InputSettings s;
    return s;
}

// Gives end() for a pointer that is not held. The iterator is good only until the list next
// changes.
std::vector<GestureFrame::Pointer>::iterator heldPointer(int pId)
{
    auto& down = state().down;
    return std::find_if(down.begin(), down.end(), [pId](const GestureFrame::Pointer& p) { return p.id == pId; });
}

}  // namespace

void Input::install()
{
    Engine::setInputHook([] { update(); });
}

void Input::inject(const InputEvent& pEvent)
{
    state().queue.push_back(pEvent);
}

void Input::reset()
{
    state() = InputState{};
    InputSettings& s = settings();
    s.dpi = DEFAULT_DPI;
    s.overUi = nullptr;
    s.toWorld = nullptr;
    s.observers.clear();
    s.source = nullptr;
}

void Input::applyPointer(const InputEvent& pEvent)
{
    InputState& s = state();
    const auto held = heldPointer(pEvent.pointer);
    if (pEvent.pointer == InputEvent::MOUSE) {
        s.mouseSeen = true;
    }
    switch (pEvent.type) {
    case InputEvent::Type::PointerDown:
        if (held != s.down.end()) {
            held->position = pEvent.position;  // a repeated down is only a move
            break;
        }
        s.down.push_back({pEvent.pointer, pEvent.position});
        // Only a pointer that goes down while no other is primary makes a press; a second finger
        // just joins the list.
        if (s.primary < 0) {
            s.primary = pEvent.pointer;
            s.pointer = pEvent.position;
            s.pressed = true;
            s.targets.press(pEvent.position);
        }
        break;
    case InputEvent::Type::PointerMove:
        if (held != s.down.end()) {
            held->position = pEvent.position;
        }
        // The mouse moves the pointer even with no button held, but a second finger does not while
        // the first is primary.
        if (pEvent.pointer == s.primary || (s.primary < 0 && pEvent.pointer == InputEvent::MOUSE)) {
            s.pointer = pEvent.position;
        }
        break;
    case InputEvent::Type::PointerUp:
        if (held == s.down.end()) {
            break;  // a release without its press (it began before the game looked)
        }
        // Erased before the next primary is chosen, so that front() is the oldest pointer still
        // held. With touches 1 and 2 down, lifting 1 sets released, makes 2 the primary and moves
        // the pointer to 2's position.
        s.down.erase(held);
        if (pEvent.pointer == s.primary) {
            s.pointer = pEvent.position;
            s.released = true;
            s.targets.release(pEvent.position, pEvent.pointer == InputEvent::MOUSE);
            // Another finger still down carries on as the primary pointer, without a new press.
            s.primary = s.down.empty() ? -1 : s.down.front().id;
            if (s.primary >= 0) {
                s.pointer = s.down.front().position;
            }
        }
        break;
    default:
        break;
    }
}

void Input::apply(const InputEvent& pEvent)
{
    InputState& s = state();
    switch (pEvent.type) {
    case InputEvent::Type::Wheel:
        // One NaN or infinity would spoil the sum of the whole frame.
        if (std::isfinite(pEvent.wheel)) {
            s.wheel += pEvent.wheel;
        }
        // A held primary keeps its own position; otherwise turning the wheel would make the
        // pointer jump to the mouse.
        if (s.primary < 0) {
            s.pointer = pEvent.position;
        }
        break;
    case InputEvent::Type::KeyDown:
        // A held key's repeats are not new presses.
        if (s.held.insert(pEvent.key).second) {
            s.pressedKeys.insert(pEvent.key);
        }
        break;
    case InputEvent::Type::KeyUp:
        s.held.erase(pEvent.key);
        break;
    default:
        applyPointer(pEvent);
        break;
    }
}

void Input::update()
{
    InputState& s = state();
    InputSettings& config = settings();
    s.pressed = false;
    s.released = false;
    s.pressedKeys.clear();
    s.wheel = 0;

    // The queue is emptied before any observer runs, so an event injected from one waits for the
    // next frame instead of growing the list being walked.
    std::vector<InputEvent> events = std::exchange(s.queue, {});
    const std::uint64_t frame = Time::frameCount();
    // The source answers through inject, so its events land in the same queue and need a second
    // exchange. The live events taken out above are thrown away.
    if (config.source) {
        events.clear();
        config.source(frame);
        events = std::exchange(s.queue, {});
    }
    // Read once, so that all events of the frame carry the same time.
    const double time = Time::preciseUnscaledTime();
    for (const InputEvent& event : events) {
        // A copy: an observer may remove itself.
        const auto observers = config.observers;
        for (const auto& [id, observer] : observers) {
            // Observers run before the event is applied, so a query made inside one still shows
            // the state before it.
            observer(frame, time, event);
        }
        apply(event);
    }

    // Once a touch has lifted and no mouse has been seen, there is no position to hover at, and
    // the targets get null.
    const bool hovering = s.primary >= 0 || s.mouseSeen;
    s.targets.endFrame(hovering ? &s.pointer : nullptr, primaryHeld());

    // Holds a copy of the pointers, so every recogniser gets the same frame even if a callback
    // resets the input.
    const GestureFrame gestureFrame{s.down, s.wheel};
    // By index: a recogniser destroyed by a callback leaves a gap that is closed afterwards.
    for (std::size_t i = 0; i < config.gestures.size(); ++i) {
        // The size is read again each round, so a recogniser made in a callback is fed in this
        // same frame.
        if (GestureRecognizer* gesture = config.gestures[i]) {
            gesture->update(gestureFrame);
        }
    }
    std::erase(config.gestures, nullptr);
}

Vec2 Input::pointerPosition()
{
    return state().pointer;
}

bool Input::primaryPressed()
{
    return state().pressed;
}

bool Input::primaryReleased()
{
    return state().released;
}

bool Input::primaryHeld()
{
    return state().primary >= 0;
}

int Input::touchCount()
{
    const auto& down = state().down;
    return static_cast<int>(
        std::count_if(down.begin(), down.end(), [](const auto& p) { return p.id != InputEvent::MOUSE; }));
}

bool Input::keyHeld(Key pKey)
{
    return state().held.contains(pKey);
}

bool Input::keyPressed(Key pKey)
{
    return state().pressedKeys.contains(pKey);
}

float Input::mouseWheel()
{
    return state().wheel;
}

void Input::setPointerOverUiTest(std::function<bool(Vec2)> pTest)
{
    settings().overUi = std::move(pTest);
}

bool Input::isPointerOverUi()
{
    return isPointerOverUi(state().pointer);
}

bool Input::isPointerOverUi(Vec2 pScreen)
{
    const auto& overUi = settings().overUi;
    // The test is not called while the fade blocks input; with no test set, only the fade counts
    // as UI.
    return FadeOverlay::inputBlocked() || (overUi && overUi(pScreen));
}

void Input::setDpi(float pDotsPerInch)
{
    // A density of zero or below would give pixel thresholds that any movement passes, so the old
    // value stays.
    if (!std::isfinite(pDotsPerInch) || pDotsPerInch <= 0) {
        Log::warning("Display density " + std::to_string(pDotsPerInch) + " dpi ignored");
        return;
    }
    settings().dpi = pDotsPerInch;
}

float Input::dpi()
{
    return settings().dpi;
}

float Input::pixelsPerCentimetre()
{
    // At the default density this is 160 / 2.54, about 63 pixels.
    return settings().dpi / CENTIMETRES_PER_INCH;
}

void Input::setScreenToWorld(std::function<Vec2(Vec2)> pConvert)
{
    settings().toWorld = std::move(pConvert);
}

// A converter that has been set wins over the main camera; with neither there is no answer.
std::optional<Vec2> Input::screenToWorld(Vec2 pScreen)
{
    if (const auto& convert = settings().toWorld) {
        return convert(pScreen);
    }
    if (const Camera* camera = Camera::main()) {
        return camera->screenToWorldPoint(pScreen).xy();
    }
    return std::nullopt;
}

GameObject* Input::pressedObject()
{
    return state().targets.pressed();
}

int Input::addObserver(Observer pObserver)
{
    InputSettings& s = settings();
    s.observers.emplace_back(++s.nextObserver, std::move(pObserver));
    return s.nextObserver;
}

void Input::removeObserver(int pId)
{
    // An unknown id changes nothing. Because update walks a copy, an observer removed by another
    // during an event may still receive that event.
    std::erase_if(settings().observers, [pId](const auto& pEntry) { return pEntry.first == pId; });
}

void Input::setSource(Source pSource)
{
    settings().source = std::move(pSource);
}

void Input::clearSource()
{
    settings().source = nullptr;
}

void Input::addGesture(GestureRecognizer& pGesture)
{
    settings().gestures.push_back(&pGesture);
}

void Input::removeGesture(GestureRecognizer& pGesture)
{
    for (GestureRecognizer*& gesture : settings().gestures) {
        if (gesture == &pGesture) {
            // Nulled rather than erased, as update may be walking the list: an erase would shift
            // the next recogniser into a slot already passed, and it would miss the frame.
            gesture = nullptr;
        }
    }
}

}  // namespace engine
