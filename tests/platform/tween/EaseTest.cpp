#include "TweenTestSupport.h"

#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"

using namespace engine;

namespace {

class EaseTest : public tweentest::TweenTest {};

// Each curve at a point where its shape shows, worked out by hand from the curve's formula.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

constexpr EaseCase CASES[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InSine, 0.5f, 0.292893f},      // 1 - cos(pi/4)
    {Ease::OutSine, 0.5f, 0.707107f},     // sin(pi/4)
    {Ease::InOutSine, 0.25f, 0.146447f},  // (1 - cos(pi/4)) / 2
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::OutQuart, 0.5f, 0.9375f},         // 1 - 0.5^4
    {Ease::OutCirc, 0.5f, 0.866025f},        // sqrt(1 - 0.25)
    {Ease::InExpo, 0.5f, 0.03125f},          // 2^-5
    {Ease::OutExpo, 0.5f, 0.96875f},         // 1 - 2^-5
    {Ease::InBack, 0.5f, -0.0876975f},       // dips below the start first
    {Ease::OutElastic, 0.1f, 1.25f},         // overshoots: 2^-1 sin(pi/6) + 1
    {Ease::InOutElastic, 0.75f, 0.988031f},  // 1 + 2^-5 sin(3.875 * 2pi/4.5) / 2
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.5f, 0.765625f},  // second bounce: 7.5625 (0.5 - 1.5/2.75)^2 + 0.75
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::OutFlash, 0.5f, 0.625f},  // on its way back from the blink
};

TEST_F(EaseTest, TweenValuesAtChosenTimesFollowEachCurve)
{
    for (const EaseCase& c : CASES) {
        SCOPED_TRACE(std::string(easeName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5f);

        // The same point reached by a tween driving an object, in one frame of that length.
        GameObject& target = object();
        Tweens::moveTo(target, {10, 0, 0}, 1).setEase(c.ease);
        frame(c.t);
        EXPECT_NEAR(target.transform().position().x, 10 * c.expected, 1e-4f);
        frame(1);
        EXPECT_NEAR(target.transform().position().x, 10, 1e-5f);
    }
}

TEST_F(EaseTest, EveryCurveRunsFromStartToEndAndIsFoundByName)
{
    for (int i = 0; i <= static_cast<int>(Ease::OutFlash); ++i) {
        const Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(easeName(ease)));
        EXPECT_NEAR(evaluateEase(ease, 0), 0, 1e-6f);
        EXPECT_NEAR(evaluateEase(ease, 1), 1, 1e-6f);
        EXPECT_EQ(easeFromName(easeName(ease)), ease);
    }
    EXPECT_FALSE(easeFromName("easeInSin").has_value());
    // Progress outside 0..1 is held at the ends.
    EXPECT_EQ(evaluateEase(Ease::OutElastic, 2), 1);
    EXPECT_EQ(evaluateEase(Ease::InBack, -1), 0);
}

}  // namespace
