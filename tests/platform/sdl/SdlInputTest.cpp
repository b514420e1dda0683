#include "platform/sdl/SdlInput.h"

#include "SdlTestSupport.h"
#include "platform/core/Engine.h"

namespace {

class SdlInputTest : public sdltest::SdlVideoTest {
protected:
    void SetUp() override
    {
        SdlVideoTest::SetUp();
        engine::Engine::reset();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        engine::SdlInput::reset();
    }
    void TearDown() override
    {
        engine::Engine::reset();
        SdlVideoTest::TearDown();
    }

    static void push(SDL_Event pEvent) { ASSERT_EQ(SDL_PushEvent(&pEvent), 1) << SDL_GetError(); }

    static SDL_Event keyDown(SDL_Keycode pKey, bool pRepeat = false)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.repeat = pRepeat ? 1 : 0;
        event.key.keysym.sym = pKey;
        return event;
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
        engine::Engine::reset();
        engine::SdlInput::pumpEvents();
        EXPECT_FALSE(engine::Engine::quitRequested());
        push(event);
        engine::SdlInput::pumpEvents();
        EXPECT_TRUE(engine::Engine::quitRequested());
    }
}

TEST_F(SdlInputTest, BackKeyCountsForTheFrameItWentDownIn)
{
    struct Case {
        const char* name;
        SDL_Event event;
        bool back;
    };
    const Case cases[] = {
        {"android back", keyDown(SDLK_AC_BACK), true},
        {"escape", keyDown(SDLK_ESCAPE), true},
        {"held escape repeating", keyDown(SDLK_ESCAPE, true), false},
        {"another key", keyDown(SDLK_SPACE), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        push(c.event);
        engine::SdlInput::pumpEvents();
        EXPECT_EQ(engine::SdlInput::backPressed(), c.back);
        // The next frame without a new press has no back.
        engine::SdlInput::pumpEvents();
        EXPECT_FALSE(engine::SdlInput::backPressed());
        EXPECT_FALSE(engine::Engine::quitRequested());
    }
}
