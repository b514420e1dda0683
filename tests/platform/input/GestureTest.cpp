/*
 * Feeds hand-made touch and wheel events through frames and checks what the pan and pinch
 * recognisers report through their callbacks. A recogniser takes part from its construction, with
 * no call to register it, and stops when destroyed. The tests count recognitions and ends and
 * collect the reported changes, so they also show when nothing is reported.
 */
#include "InputTestSupport.h"

#include "platform/input/PanRecognizer.h"
#include "platform/input/PinchRecognizer.h"

#include <vector>

using namespace engine;

namespace {

class GestureTest : public inputtest::InputTest {};

TEST_F(GestureTest, APanIsRecognisedPastHalfACentimetreAtTheDisplaysDensity)
{
    // The distance is tested just below and just above the threshold at two densities, so a limit
    // fixed in pixels would fail one of the pairs.
    struct Case {
        float dpi;
        float movedPixels;
        bool recognised;
    };
    // 0.5 cm is 50 pixels at 254 dpi and 100 pixels at 508 dpi.
    const Case cases[] = {{254, 49, false}, {254, 51, true}, {508, 99, false}, {508, 101, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dpi) + " dpi, " + std::to_string(c.movedPixels) + " px");
        Input::setDpi(c.dpi);
        PanRecognizer pan;
        int recognised = 0;
        std::vector<Vec2> panned;
        int ended = 0;
        pan.onRecognized = [&] { ++recognised; };
        pan.onPanned = [&](Vec2 pDelta) { panned.push_back(pDelta); };
        pan.onEnded = [&] { ++ended; };
        frameWith({InputEvent::down(1, {100, 100})});
        // Two steps that add up to the movement, so the threshold is on the whole movement, not one step.
        frameWith({InputEvent::move(1, {100 + c.movedPixels / 2, 100})});
        frameWith({InputEvent::move(1, {100 + c.movedPixels, 100})});
        EXPECT_EQ(recognised, c.recognised ? 1 : 0);
        // Back a little: short of the threshold that stays no pan.
        frameWith({InputEvent::move(1, {100 + c.movedPixels - 10, 100})});
        frameWith({InputEvent::up(1, {100 + c.movedPixels - 10, 100})});
        EXPECT_EQ(recognised, c.recognised ? 1 : 0) << "once per pan";
        EXPECT_EQ(ended, c.recognised ? 1 : 0);
        if (c.recognised) {
            // At 254 dpi the steps are 25.5 pixels each: the first is too short to report, the
            // second reports all 51, and the way back reports -10.
            ASSERT_EQ(panned.size(), 2u);
            EXPECT_NEAR(panned[0].x, c.movedPixels, 1e-3f) << "the first report carries the movement so far";
            EXPECT_NEAR(panned[1].x, -10, 1e-3f);
        } else {
            EXPECT_TRUE(panned.empty());
        }
    }
}

TEST_F(GestureTest, AFingerJoiningAPanDoesNotJumpIt)
{
    Input::setDpi(254);
    PanRecognizer pan;
    bool recognised = false;
    pan.onRecognized = [&] { recognised = true; };
    frameWith({InputEvent::down(1, {100, 100})});
    // The midpoint of the fingers leaps from (100, 100) to (350, 500) here. Taken as movement,
    // that would be far past the 50 pixel threshold.
    frameWith({InputEvent::down(2, {600, 900})});  // far away, but it only arrives
    // Both fingers move 20 pixels, still short; the next frame brings the total to 60 and makes it
    // a pan.
    frameWith({InputEvent::move(1, {120, 100}), InputEvent::move(2, {620, 900})});
    EXPECT_FALSE(recognised);
    frameWith({InputEvent::move(1, {160, 100}), InputEvent::move(2, {660, 900})});
    EXPECT_TRUE(recognised);
}

TEST_F(GestureTest, APinchReportsTheSpreadsChangeSinceTheLastReport)
{
    PinchRecognizer pinch;
    std::vector<float> changes;
    int ended = 0;
    pinch.onChanged = [&](float pChange) { changes.push_back(pChange); };
    pinch.onEnded = [&] { ++ended; };
    frameWith({InputEvent::down(1, {300, 600}), InputEvent::down(2, {400, 600})});  // 100 px apart
    frameWith({InputEvent::move(2, {450, 600})});                                   // 150
    frame();                                                                        // no change, no report
    frameWith({InputEvent::move(1, {330, 600})});                                   // 120
    ASSERT_EQ(changes.size(), 2u);
    // A change is relative to the spread last reported: 150 / 100 - 1 is 0.5, then 120 / 150 - 1
    // is -0.2. Measured from the start, the second would be 0.2.
    EXPECT_NEAR(changes[0], 0.5f, 1e-5f);
    EXPECT_NEAR(changes[1], -0.2f, 1e-5f);
    EXPECT_TRUE(pinch.active());
    // One lifted finger is enough to end a pinch.
    frameWith({InputEvent::up(2, {450, 600})});
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(pinch.active());
}

TEST_F(GestureTest, TheMouseWheelPinchesAndEndsWhenItStops)
{
    PinchRecognizer pinch;
    std::vector<float> changes;
    int ended = 0;
    pinch.onChanged = [&](float pChange) { changes.push_back(pChange); };
    pinch.onEnded = [&] { ++ended; };
    frameWith({InputEvent::scroll(1, {360, 640})});
    frameWith({InputEvent::scroll(-2, {360, 640})});
    // Two frames of scrolling in a row are one gesture; the first frame without any ends it.
    EXPECT_EQ(ended, 0);
    frame();
    EXPECT_EQ(changes, (std::vector<float>{PinchRecognizer::WHEEL_SCALE_PER_NOTCH,
                                           -2 * PinchRecognizer::WHEEL_SCALE_PER_NOTCH}));
    EXPECT_EQ(ended, 1);
}

TEST_F(GestureTest, ARecogniserDestroyedInACallbackIsLeftAlone)
{
    auto pinch = std::make_unique<PinchRecognizer>();
    PanRecognizer pan;
    int panned = 0;
    pan.onPanned = [&](Vec2) { ++panned; };
    // Destroyed between frames, the pinch must be out of the way before the next events are handed
    // round.
    pinch.reset();
    Input::setDpi(254);
    frameWith({InputEvent::down(1, {0, 0})});
    frameWith({InputEvent::move(1, {100, 0})});
    EXPECT_EQ(panned, 1);

    auto doomed = std::make_unique<PanRecognizer>();
    // This callback destroys the recogniser that is calling it, in the middle of the round.
    doomed->onPanned = [&](Vec2) { doomed.reset(); };
    frameWith({InputEvent::move(1, {300, 0})});
    // The doomed one went in the frame before, at its first report. The other pan hears both
    // moves, which takes its count from 1 to 3.
    frameWith({InputEvent::move(1, {400, 0})});
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(panned, 3);
}

}  // namespace
