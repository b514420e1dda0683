#include "platform/sdl/SdlInput.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/sdl/SdlUi.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct PumpState {
    const SdlWindow* window = nullptr;
    // The input layer numbers touches from 1; SDL's finger ids are large and arbitrary.
    std::vector<SDL_FingerID> fingers;
};

PumpState& pump()
{
    static PumpState s;
    return s;
}

Vec2 framePoint(Vec2 pWindowPoint)
{
    const SdlWindow* window = pump().window;
    return window ? window->frameFromWindow(pWindowPoint) : pWindowPoint;
}

// Touches come as fractions of the window.
Vec2 touchPoint(float pX, float pY)
{
    const SdlWindow* window = pump().window;
    const Vec2 size = window ? window->windowSize() : Vec2{};
    return framePoint({pX * size.x, pY * size.y});
}

int pointerOf(SDL_FingerID pFinger, bool pDown)
{
    auto& fingers = pump().fingers;
    auto found = std::find(fingers.begin(), fingers.end(), pFinger);
    if (found == fingers.end()) {
        if (!pDown) {
            return -1;
        }
        // Reuse a free slot, so numbers stay small over a long session.
        found = std::find(fingers.begin(), fingers.end(), SDL_FingerID(-1));
        if (found == fingers.end()) {
            fingers.push_back(pFinger);
            found = fingers.end() - 1;
        } else {
            *found = pFinger;
        }
    }
    return static_cast<int>(found - fingers.begin()) + 1;
}

void releaseFinger(SDL_FingerID pFinger)
{
    auto& fingers = pump().fingers;
    if (const auto found = std::find(fingers.begin(), fingers.end(), pFinger); found != fingers.end()) {
        *found = SDL_FingerID(-1);
    }
}

Key keyOf(SDL_Keycode pKey)
{
    switch (pKey) {
    case SDLK_AC_BACK:
    case SDLK_ESCAPE:
        return Key::Back;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return Key::Control;
    default:
        return Key::None;
    }
}

}  // namespace

bool SdlInput::translate(const SDL_Event& pEvent, InputEvent& pOut)
{
    switch (pEvent.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // A touch also arrives as a pretend mouse; it is read as the touch it is.
        if (pEvent.button.which == SDL_TOUCH_MOUSEID || pEvent.button.button != SDL_BUTTON_LEFT) {
            return false;
        }
        const Vec2 at = framePoint({static_cast<float>(pEvent.button.x), static_cast<float>(pEvent.button.y)});
        pOut = pEvent.type == SDL_MOUSEBUTTONDOWN ? InputEvent::down(InputEvent::MOUSE, at)
                                                  : InputEvent::up(InputEvent::MOUSE, at);
        return true;
    }
    case SDL_MOUSEMOTION:
        if (pEvent.motion.which == SDL_TOUCH_MOUSEID) {
            return false;
        }
        pOut = InputEvent::move(InputEvent::MOUSE,
                                framePoint({static_cast<float>(pEvent.motion.x), static_cast<float>(pEvent.motion.y)}));
        return true;
    case SDL_MOUSEWHEEL: {
        if (pEvent.wheel.which == SDL_TOUCH_MOUSEID) {
            return false;
        }
        float notches = pEvent.wheel.preciseY;
        if (pEvent.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
            notches = -notches;
        }
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        pOut = InputEvent::scroll(notches, framePoint({static_cast<float>(x), static_cast<float>(y)}));
        return notches != 0;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // A mouse may also arrive as a pretend touch; it is read as the mouse.
        if (pEvent.tfinger.touchId == SDL_MOUSE_TOUCHID) {
            return false;
        }
        const int pointer = pointerOf(pEvent.tfinger.fingerId, pEvent.type == SDL_FINGERDOWN);
        if (pointer < 0) {
            return false;  // a finger that went down before the game looked
        }
        const Vec2 at = touchPoint(pEvent.tfinger.x, pEvent.tfinger.y);
        if (pEvent.type == SDL_FINGERDOWN) {
            pOut = InputEvent::down(pointer, at);
        } else if (pEvent.type == SDL_FINGERMOTION) {
            pOut = InputEvent::move(pointer, at);
        } else {
            pOut = InputEvent::up(pointer, at);
            releaseFinger(pEvent.tfinger.fingerId);
        }
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Held keys repeat; the game wants the press.
        const Key key = keyOf(pEvent.key.keysym.sym);
        if (key == Key::None || pEvent.key.repeat) {
            return false;
        }
        pOut = pEvent.type == SDL_KEYDOWN ? InputEvent::keyDown(key) : InputEvent::keyUp(key);
        return true;
    }
    default:
        return false;
    }
}

void SdlInput::pumpEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            Engine::requestQuit();
            continue;
        }
        // On a phone the usual way out: the application goes to the background and is ended there.
        if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERFOREGROUND) {
            Engine::setApplicationPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
            continue;
        }
        InputEvent translated;
        if (translate(event, translated)) {
            Input::inject(translated);
        }
    }
}

void SdlInput::inputStep()
{
    pumpEvents();
    // Typed text reaches a focused field with the rest of this frame's input.
    SdlUi::deliverTyping();
    Input::update();
}

void SdlInput::setWindow(const SdlWindow* pWindow)
{
    pump().window = pWindow;
}

void SdlInput::reset()
{
    pump().fingers.clear();
}

}  // namespace engine
