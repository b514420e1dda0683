/*
 * Feeds made-up SDL keyboard and text events through SDL's own queue and checks what a focused
 * input field makes of them. type, compose and press only queue events; deliver has SdlUi take
 * them in and then empties the queue, so a test queues a batch, delivers it and looks at the
 * field. SetUp builds the canvas and field after SdlUi has started and gives the field the focus,
 * which typing depends on.
 */
#include "platform/sdl/SdlUi.h"

#include "SdlTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/render/Screen.h"
#include "platform/sdl/SvgTextureCache.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiFactory.h"

#include <cstring>

namespace {

// The SDL side of typing into a text field: SDL's text, composition and key events reach the focused field.
class SdlUiTest : public sdltest::SdlVideoTest {
protected:
    void SetUp() override
    {
        SdlVideoTest::SetUp();
        engine::Engine::reset();
        engine::UiEventSystem::reset();
        ASSERT_TRUE(mWindow.open({.title = "test", .width = 200, .height = 200, .fixedTarget = true}));
        mTextures.setRenderer(mWindow.renderer());
        engine::Screen::setSize({200, 200});
        engine::SdlUi::start(mWindow.renderer(), mTextures);
        auto& canvas = engine::UiFactory::canvas("Canvas");
        mField = &engine::UiFactory::inputField("Name", canvas.transform(), {180, 40}, "name");
        mField->activate();
    }
    void TearDown() override
    {
        engine::SdlUi::stop();
        engine::UiEventSystem::reset();
        engine::Engine::reset();
        SdlVideoTest::TearDown();
    }

    // SDL_PushEvent answers 1 only when the event was queued. A failed ASSERT leaves this helper,
    // not the test that called it.
    static void push(SDL_Event pEvent) { ASSERT_EQ(SDL_PushEvent(&pEvent), 1) << SDL_GetError(); }
    static void type(const char* pText)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // One byte less than the array, which starts zeroed, so a longer text is cut and still
        // ends in a zero.
        std::strncpy(event.text.text, pText, sizeof(event.text.text) - 1);
        push(event);
    }
    static void compose(const char* pText, int pCursor)
    {
        SDL_Event event{};
        event.type = SDL_TEXTEDITING;
        std::strncpy(event.edit.text, pText, sizeof(event.edit.text) - 1);
        event.edit.start = pCursor;
        push(event);
    }
    static void press(SDL_Keycode pKey, Uint16 pModifiers = KMOD_NONE)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = pKey;
        event.key.keysym.mod = pModifiers;
        push(event);
    }
    // What the frame's input step does with what came in.
    static void deliver()
    {
        engine::SdlUi::deliverTyping();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    engine::SdlWindow mWindow;
    engine::SvgTextureCache mTextures;
    engine::InputField* mField = nullptr;
};

TEST_F(SdlUiTest, TextCompositionsAndEditingKeysReachTheFocusedField)
{
    // Left puts the caret before the last a, r makes it Terra, Home and Delete take the T: erra
    // with the caret at 0.
    type("Tera");
    press(SDLK_LEFT);
    type("r");
    press(SDLK_HOME);
    press(SDLK_DELETE);
    deliver();
    EXPECT_EQ(mField->text(), "erra");
    EXPECT_EQ(mField->caretPosition(), 0);

    compose("di", 2);
    deliver();
    EXPECT_EQ(mField->composition(), "di");
    // An empty composition clears the unfinished text before the chosen character arrives at caret
    // 0.
    compose("", 0);
    type("地");
    press(SDLK_END);
    press(SDLK_BACKSPACE);
    deliver();
    EXPECT_EQ(mField->composition(), "");
    EXPECT_EQ(mField->text(), "地err");

    press(SDLK_a, KMOD_LCTRL);
    press(SDLK_BACKSPACE);
    deliver();
    EXPECT_EQ(mField->text(), "");
    press(SDLK_a);
    deliver();
    EXPECT_EQ(mField->text(), "") << "a letter key alone types nothing: its text event does";
}

TEST_F(SdlUiTest, PastingReadsTheSystemClipboard)
{
    ASSERT_EQ(SDL_SetClipboardText("Nova"), 0) << SDL_GetError();
    press(SDLK_v, KMOD_LCTRL);
    // Ctrl+V and Shift+Insert paste once each, Insert alone does not, hence two copies.
    press(SDLK_INSERT, KMOD_LSHIFT);
    press(SDLK_INSERT);
    deliver();
    EXPECT_EQ(mField->text(), "NovaNova");
    mField->deactivate();
    press(SDLK_v, KMOD_LCTRL);
    deliver();
    EXPECT_EQ(mField->text(), "NovaNova") << "nothing is pasted without the focus";
}

}  // namespace
