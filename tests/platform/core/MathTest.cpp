/*
 * Pins the conventions of the angle and vector helpers: angles are in degrees, and degenerate
 * input gives zero rather than NaN.
 */
#include "platform/core/Math.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(MathTest, AnglesTakeTheShortWay)
{
    struct Case {
        float from;
        float to;
        float delta;
    };
    // A half turn gives +180 whichever way it is asked, so -180 is not a result here. Full turns
    // drop out: 720 to 30 is 30.
    const Case cases[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, -180, 180}, {720, 30, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        EXPECT_NEAR(deltaAngle(c.from, c.to), c.delta, 1e-4f);
    }
    // The result is not wrapped: half of the 20 degree way from 350 is 360, not 0.
    EXPECT_NEAR(lerpAngle(350, 10, 0.5f), 360, 1e-4f);
}

TEST(MathTest, FromToRotationTurnsOneDirectionOntoTheOther)
{
    // Counter-clockwise is positive, so up to left is +90 and up to right is -90.
    EXPECT_NEAR(fromToRotationZ({0, 1}, {-1, 0}), 90, 1e-4f);
    EXPECT_NEAR(fromToRotationZ({0, 1}, {1, 0}), -90, 1e-4f);
    EXPECT_EQ(fromToRotationZ({0, 0}, {1, 0}), 0);
    // Only the direction of {3, 4} matters: the turned unit vector keeps its length and ends at
    // {0.6, 0.8}.
    const Vec2 turned = rotate({0, 1}, fromToRotationZ({0, 1}, {3, 4}));
    EXPECT_NEAR(turned.x, 0.6f, 1e-5f);
    EXPECT_NEAR(turned.y, 0.8f, 1e-5f);
}

TEST(MathTest, LerpClampsAndVectorsCombine)
{
    EXPECT_EQ(lerp(2.f, 4.f, 1.5f), 4.f);
    EXPECT_EQ(lerpUnclamped(2.f, 4.f, 1.5f), 5.f);
    EXPECT_EQ((lerp(Vec3{0, 0, 0}, Vec3{2, 4, 6}, 0.5f)), (Vec3{1, 2, 3}));
    EXPECT_EQ((Vec2{3, 4}.length()), 5.f);
    EXPECT_EQ((Vec3{1, 2, 3} - Vec3{1, 1, 1}) * 2.f, (Vec3{0, 2, 4}));
    EXPECT_EQ(Vec2{}.normalized(), (Vec2{}));
}

}  // namespace
