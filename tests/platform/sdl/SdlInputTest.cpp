/*
 * Checks how SDL events become the engine's input. Most tests build SDL_Event values by hand and
 * pass them straight to SdlInput::translate, comparing the InputEvents that come out. The others
 * push events on SDL's queue and let pumpEvents or inputStep take them from there, then look at
 * Engine or Input. SdlInput, Input and Engine keep state between calls, so the fixture resets them
 * around each test. Where a window is set, it decides how positions map to the frame.
 */
#include "platform/sdl/SdlInput.h"

#include "SdlTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/sdl/SdlWindow.h"

#include <vector>

using engine::InputEvent;
using engine::Key;
using engine::SdlInput;

namespace {

class SdlInputTest : public sdltest::SdlVideoTest {
protected:
    void SetUp() override
    {
        SdlVideoTest::SetUp();
        engine::Engine::reset();
        engine::Input::reset();
        // SDL's queue belongs to the whole process, so events left by an earlier test or by
        // starting video would otherwise be pumped into this one.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SdlInput::reset();
        SdlInput::setWindow(nullptr);
    }
    void TearDown() override
    {
        // A test's window is a local of its body and is already destroyed here, so the pointer
        // SdlInput holds must be dropped before anything else runs.
        SdlInput::setWindow(nullptr);
        engine::Input::reset();
        engine::Engine::reset();
        SdlVideoTest::TearDown();
    }

    // SDL copies the event into its queue, so the address of the parameter is enough.
    // SDL_PushEvent gives 1 on success, 0 when a filter drops the event and a negative number on
    // error. A failed assertion leaves this helper only, not the calling test.
    static void push(SDL_Event pEvent) { ASSERT_EQ(SDL_PushEvent(&pEvent), 1) << SDL_GetError(); }

    static SDL_Event key(Uint32 pType, SDL_Keycode pKey, bool pRepeat = false)
    {
        SDL_Event event{};
        event.type = pType;
        event.key.state = pType == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = pRepeat ? 1 : 0;
        event.key.keysym.sym = pKey;
        return event;
    }
    static SDL_Event button(Uint32 pType, int pX, int pY, Uint8 pButton = SDL_BUTTON_LEFT, Uint32 pWhich = 0)
    {
        SDL_Event event{};
        event.type = pType;
        event.button.button = pButton;
        event.button.which = pWhich;
        event.button.x = pX;
        event.button.y = pY;
        return event;
    }
    static SDL_Event motion(int pX, int pY)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = pX;
        event.motion.y = pY;
        return event;
    }
    // Finger positions are fractions of the window from 0 to 1, unlike the mouse helpers, which
    // take pixels.
    static SDL_Event finger(Uint32 pType, SDL_FingerID pFinger, float pX, float pY)
    {
        SDL_Event event{};
        event.type = pType;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = pFinger;
        event.tfinger.x = pX;
        event.tfinger.y = pY;
        return event;
    }
    // Keeps the order and leaves out events for which translate returns false, so a result shorter
    // than the input shows what was ignored. Finger numbers carry over from one event to the next
    // within the list.
    static std::vector<InputEvent> translated(const std::vector<SDL_Event>& pEvents)
    {
        std::vector<InputEvent> out;
        for (const SDL_Event& event : pEvents) {
            InputEvent one;
            if (SdlInput::translate(event, one)) {
                out.push_back(one);
            }
        }
        return out;
    }
};

}  // namespace

TEST_F(SdlInputTest, QuitsOnWindowCloseAndSystemQuit)
{
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    for (const SDL_Event& event : {close, quit}) {
        SCOPED_TRACE(event.type);
        // Clears the quit request of the previous pass; without it the second event would seem to
        // work even if it did nothing. The pump before the push shows that no request is pending
        // yet.
        engine::Engine::reset();
        SdlInput::pumpEvents();
        EXPECT_FALSE(engine::Engine::quitRequested());
        push(event);
        SdlInput::pumpEvents();
        EXPECT_TRUE(engine::Engine::quitRequested());
    }
}

TEST_F(SdlInputTest, TheMouseIsPointerZero)
{
    const auto events = translated({
        button(SDL_MOUSEBUTTONDOWN, 100, 200),
        motion(110, 205),
        button(SDL_MOUSEBUTTONUP, 120, 210),
        button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
        // A touch also reported as a mouse is read once, as the touch.
        button(SDL_MOUSEBUTTONDOWN, 7, 7, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
    });
    // Five events give three: the right button and the mouse copy of a touch yield nothing.
    const std::vector<InputEvent> expected = {
        InputEvent::down(0, {100, 200}),
        InputEvent::move(0, {110, 205}),
        InputEvent::up(0, {120, 210}),
    };
    EXPECT_EQ(events, expected);
}

TEST_F(SdlInputTest, EachFingerHasItsOwnPointerFromOne)
{
    engine::SdlWindow window;
    ASSERT_TRUE(window.open({.title = "touch", .width = 200, .height = 400, .fixedTarget = false}));
    // Needed before translating, since the finger fractions are scaled by this window: (0.5, 0.75)
    // of 200 x 400 is (100, 300).
    SdlInput::setWindow(&window);
    const auto events = translated({
        finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f),
        finger(SDL_FINGERDOWN, 42, 0.25f, 0.25f),
        finger(SDL_FINGERMOTION, 9001, 0.5f, 0.75f),
        finger(SDL_FINGERUP, 9001, 0.5f, 0.75f),
        // Lifted before it was seen down: nothing.
        finger(SDL_FINGERUP, 77, 0.1f, 0.1f),
        // A new finger takes the freed number.
        finger(SDL_FINGERDOWN, 5, 1, 1),
    });
    // Finger 9001 gets 1 and finger 42 gets 2. Lifting 9001 frees 1, which finger 5 then takes
    // while 42 still holds 2.
    const std::vector<InputEvent> expected = {
        InputEvent::down(1, {100, 200}), InputEvent::down(2, {50, 100}),  InputEvent::move(1, {100, 300}),
        InputEvent::up(1, {100, 300}),   InputEvent::down(1, {200, 400}),
    };
    EXPECT_EQ(events, expected);
}

TEST_F(SdlInputTest, KeysAndTheWheel)
{
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2;
    wheel.wheel.y = 2;
    SDL_Event flipped = wheel;
    flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    const auto events = translated({
        key(SDL_KEYDOWN, SDLK_AC_BACK),
        key(SDL_KEYDOWN, SDLK_ESCAPE, true),
        key(SDL_KEYUP, SDLK_ESCAPE),
        key(SDL_KEYDOWN, SDLK_SPACE),
        key(SDL_KEYDOWN, SDLK_F1),
        wheel,
        flipped,
    });
    // Seven events give five: the repeated Escape press and F1 are dropped. The Android back key
    // and Escape both arrive as Key::Back.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0], InputEvent::keyDown(Key::Back));
    EXPECT_EQ(events[1], InputEvent::keyUp(Key::Back));
    EXPECT_EQ(events[2], InputEvent::keyDown(Key::Space));
    EXPECT_EQ(events[3].type, InputEvent::Type::Wheel);
    EXPECT_FLOAT_EQ(events[3].wheel, 2);
    EXPECT_FLOAT_EQ(events[4].wheel, -2);
}

TEST_F(SdlInputTest, TheInputStepDeliversThePumpedEvents)
{
    push(key(SDL_KEYDOWN, SDLK_ESCAPE));
    push(button(SDL_MOUSEBUTTONDOWN, 30, 40));
    SdlInput::inputStep();
    EXPECT_TRUE(engine::Input::backPressed());
    EXPECT_TRUE(engine::Input::primaryPressed());
    EXPECT_EQ(engine::Input::pointerPosition(), (engine::Vec2{30, 40}));
    // With the queue now empty, a second step ends the "pressed" state, which lasts one step,
    // while the button stays held because no release came.
    SdlInput::inputStep();
    EXPECT_FALSE(engine::Input::backPressed());
    EXPECT_TRUE(engine::Input::primaryHeld());
}

TEST_F(SdlInputTest, PointsLandOnTheFixedFrameInsideItsBars)
{
    engine::SdlWindow window;
    ASSERT_TRUE(window.open({.title = "bars", .width = 720, .height = 1280, .fixedTarget = true}));
    SdlInput::setWindow(&window);
    EXPECT_EQ(window.frameFromWindow({360, 640}), (engine::Vec2{360, 640}));
    // Half as wide: the frame is shown at half size with bars above and below.
    SDL_SetWindowSize(window.window(), 360, 1280);
    // A whole frame is run after the resize before any size is read back.
    window.beginFrame();
    window.present();
    const engine::Vec2 size = window.windowSize();
    ASSERT_EQ(size, (engine::Vec2{360, 1280}));
    int outputWidth = 0;
    SDL_GetRendererOutputSize(window.renderer(), &outputWidth, nullptr);
    // If the output kept its old width, the half scale and the bars expected below would not
    // arise.
    if (outputWidth != 360) {
        GTEST_SKIP() << "this video driver does not resize its windows";
    }
    // The scale is 360 / 720 = 0.5, so the frame shows 640 high with bars of (1280 - 640) / 2 =
    // 320. Window y 640 is thus (640 - 320) * 2 = 640 in the frame, and y 320 is its top edge.
    EXPECT_EQ(window.frameFromWindow({180, 640}), (engine::Vec2{360, 640}));
    EXPECT_EQ(window.frameFromWindow({0, 320}), (engine::Vec2{0, 0}));
    EXPECT_FLOAT_EQ(window.framePixelsPerDisplayPixel(), 2);
    const auto events = translated({button(SDL_MOUSEBUTTONDOWN, 90, 960)});
    ASSERT_EQ(events.size(), 1u);
    // The same mapping applied by translate: 90 * 2 = 180 and (960 - 320) * 2 = 1280, the bottom
    // edge of the frame.
    EXPECT_EQ(events[0].position, (engine::Vec2{180, 1280}));
}
