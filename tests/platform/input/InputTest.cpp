/*
 * Checks the state Input offers after each frame: one primary pointer made from the mouse or the
 * fingers, held keys, the wheel, whether the pointer is over the UI, and the display's density.
 * Events are injected, one frame applies them, and the static queries are read before the next
 * frame. Pressed, released and wheel values last for that one frame, while held states and the
 * position stay until an event changes them.
 */
#include "InputTestSupport.h"

#include "platform/core/Log.h"
#include "platform/render/FadeOverlay.h"

using namespace engine;

namespace {

class PointerModelTest : public inputtest::InputTest {};

TEST_F(PointerModelTest, MouseAndTouchMakeOnePrimaryPointer)
{
    struct Case {
        const char* name;
        int pointer;
    };
    // Both cases run on the same Input with no reset between them, so the first has to leave
    // nothing held.
    for (const Case& c : {Case{"mouse", InputEvent::MOUSE}, Case{"touch", 3}}) {
        SCOPED_TRACE(c.name);
        frameWith({InputEvent::down(c.pointer, {10, 20})});
        EXPECT_TRUE(Input::primaryPressed());
        EXPECT_TRUE(Input::primaryHeld());
        EXPECT_EQ(Input::pointerPosition(), (Vec2{10, 20}));
        frameWith({InputEvent::move(c.pointer, {30, 40})});
        EXPECT_FALSE(Input::primaryPressed()) << "pressed in one frame only";
        EXPECT_EQ(Input::pointerPosition(), (Vec2{30, 40}));
        // The release brings its own position, which counts as a last move.
        frameWith({InputEvent::up(c.pointer, {35, 45})});
        EXPECT_TRUE(Input::primaryReleased());
        EXPECT_FALSE(Input::primaryHeld());
        EXPECT_EQ(Input::pointerPosition(), (Vec2{35, 45})) << "the last place is kept";
        frame();
        EXPECT_FALSE(Input::primaryReleased());
    }
}

TEST_F(PointerModelTest, ASecondFingerDoesNotPressAgainAndCarriesOnAsPrimary)
{
    frameWith({InputEvent::down(1, {100, 100}), InputEvent::down(2, {300, 300})});
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::pointerPosition(), (Vec2{100, 100}));
    // The finger that pressed first lifts while the other stays, so the pointer is released and
    // held in the same frame, and its position passes to finger 2.
    frameWith({InputEvent::up(1, {100, 100}), InputEvent::move(2, {310, 300})});
    EXPECT_TRUE(Input::primaryReleased());
    EXPECT_TRUE(Input::primaryHeld());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{310, 300}));
    // Finger 2 is still down, so another finger arriving is no new press.
    frameWith({InputEvent::down(1, {0, 0})});
    EXPECT_FALSE(Input::primaryPressed());
    // A press and its release inside one frame are both seen.
    frameWith(
        {InputEvent::up(1, {0, 0}), InputEvent::up(2, {0, 0}), InputEvent::down(4, {5, 5}), InputEvent::up(4, {5, 5})});
    EXPECT_TRUE(Input::primaryPressed());
    EXPECT_TRUE(Input::primaryReleased());
    // A release whose press was never seen changes nothing.
    frameWith({InputEvent::up(9, {1, 1})});
    EXPECT_FALSE(Input::primaryReleased());
}

TEST_F(PointerModelTest, KeysAreHeldUntilReleasedAndPressedOncePerPress)
{
    frameWith({InputEvent::keyDown(Key::Space), InputEvent::keyDown(Key::Back)});
    EXPECT_TRUE(Input::keyHeld(Key::Space));
    EXPECT_TRUE(Input::backPressed());
    frameWith({InputEvent::keyDown(Key::Back)});  // a repeat while held
    EXPECT_FALSE(Input::backPressed());
    EXPECT_TRUE(Input::keyHeld(Key::Space));
    frameWith({InputEvent::keyUp(Key::Space), InputEvent::keyUp(Key::Back)});
    EXPECT_FALSE(Input::keyHeld(Key::Space));
    // The key went up in between, so this counts as a press again, unlike the repeat.
    frameWith({InputEvent::keyDown(Key::Back)});
    EXPECT_TRUE(Input::backPressed());
}

TEST_F(PointerModelTest, TheWheelAddsUpOverAFrame)
{
    frameWith({InputEvent::scroll(1, {50, 60}), InputEvent::scroll(2, {50, 60})});
    // One and two notches in the same frame add up to 3, and the scroll also moves the pointer.
    EXPECT_EQ(Input::mouseWheel(), 3);
    EXPECT_EQ(Input::pointerPosition(), (Vec2{50, 60}));
    frame();
    EXPECT_EQ(Input::mouseWheel(), 0);
}

TEST_F(PointerModelTest, OverUiAsksTheToolkitAndAFadeCoversEverything)
{
    EXPECT_FALSE(Input::isPointerOverUi());
    // The test is given a screen position with y growing downwards, so 1200 is inside the bar.
    Input::setPointerOverUiTest([](Vec2 pScreen) { return pScreen.y > 1100; });  // a bottom bar
    frameWith({InputEvent::move(InputEvent::MOUSE, {360, 1200})});
    EXPECT_TRUE(Input::isPointerOverUi());
    // A position can be passed in place of the pointer's own; this one lies above the bar, so
    // below it is the fade alone that decides.
    EXPECT_FALSE(Input::isPointerOverUi({360, 600}));
    FadeOverlay& fade = GameObject::create("fade").addComponent<FadeOverlay>();
    fade.setColor({0, 0, 0, 0.5f});
    EXPECT_TRUE(Input::isPointerOverUi({360, 600}));
    // A fade this faint no longer blocks input, though its alpha isn't quite zero.
    fade.setColor({0, 0, 0, 0.005f});
    EXPECT_FALSE(Input::isPointerOverUi({360, 600}));
}

TEST_F(PointerModelTest, ADensityThatMakesNoSenseIsRefused)
{
    LogCapture log;
    Input::setDpi(0);
    Input::setDpi(std::numeric_limits<float>::quiet_NaN());
    // Refused values leave the density as it was, here still the default, with one warning for
    // each.
    EXPECT_EQ(Input::dpi(), Input::DEFAULT_DPI);
    EXPECT_EQ(log.count(LogLevel::Warning), 2u);
    Input::setDpi(254);
    // An inch is 2.54 cm, so 254 / 2.54 is 100.
    EXPECT_NEAR(Input::pixelsPerCentimetre(), 100, 1e-4f);
}

}  // namespace
