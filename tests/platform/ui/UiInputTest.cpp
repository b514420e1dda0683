// The UI fed by the engine's input layer, as in the game: events injected there reach the UI first.
#include "UiTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

using engine::Input;
using engine::InputEvent;
using engine::UiFactory;

namespace {

class UiInputTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        // Comes before the base set-up, so that this reset cannot undo the link the canvas makes
        // there.
        engine::Input::reset();
        UiTest::SetUp();  // the canvas plugs the UI into the input layer
        Input::install();
        mButton = &UiFactory::button("Button", root(), {100, 100}, "b");
        mButton->onClick.add([this] { ++mClicks; });
        // Gives the button its place before a test injects a touch at the middle of the screen.
        engine::Engine::frame(0.02f);
    }
    void TearDown() override
    {
        UiTest::TearDown();
        Input::reset();
    }
    engine::Button* mButton = nullptr;
    int mClicks = 0;
};

TEST_F(UiInputTest, InjectedTouchesReachTheUiAndTheInputLayerKnowsTheyAreOverIt)
{
    Input::inject(InputEvent::down(1, {360, 640}));
    // Injected events are passed on during a frame, so one follows each injection before its
    // effect is checked.
    engine::Engine::frame(0.02f);
    EXPECT_TRUE(Input::isPointerOverUi());
    // Asks about a place, whatever the finger is doing.
    EXPECT_FALSE(Input::isPointerOverUi(engine::Vec2{10, 10}));
    Input::inject(InputEvent::up(1, {360, 640}));
    engine::Engine::frame(0.02f);
    EXPECT_EQ(mClicks, 1);
}

TEST_F(UiInputTest, TheEnterKeyEndsTheEditOfTheFocusedField)
{
    auto& field = UiFactory::inputField("Name", root(), {300, 50}, "name");
    std::vector<std::string> ends;
    field.onEndEdit.add([&ends](const std::string& pText) { ends.push_back(pText); });
    engine::Engine::frame(0.02f);
    field.activate();
    // The text goes straight to the event system; only the Enter key takes the way through the
    // input layer.
    engine::UiEventSystem::textInput("Io");
    Input::inject(InputEvent::keyDown(engine::Key::Enter));
    engine::Engine::frame(0.02f);
    // Comparing the whole list also proves that the edit ended just once.
    EXPECT_EQ(ends, std::vector<std::string>{"Io"});
}

}  // namespace
