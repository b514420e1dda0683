/*
 * Checks the geometry LineRenderer produces, by recording a frame and comparing its vertices in
 * screen pixels. The fixture sets up a camera and one line; a test shapes the line and calls drawn
 * to get the vertices of the recorded batches in one list. Each segment gives four vertices: start
 * and end on one side, then end and start on the other. World y points up and screen y down, so a
 * larger y in the expected values is lower on the screen.
 */
#include "platform/render/LineRenderer.h"

#include "RenderTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderFrame.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::GameObject;
using engine::LineRenderer;
using engine::Vec2;

using rendertest::expectNear;

namespace {

// 100 screen pixels a world unit, the world's origin at (360, 640).
class LineRendererTest : public rendertest::FreshEngineTest {
protected:
    void SetUp() override
    {
        FreshEngineTest::SetUp();
        // The size is half the view's height: 1280 pixels / (2 * 6.4) gives the 100 pixels a unit
        // that the expected values rest on.
        GameObject::create("Camera").addComponent<engine::Camera>().setOrthographicSize(6.4f);
        mLine = &GameObject::create("Line").addComponent<LineRenderer>();
    }
    std::vector<engine::DrawVertex> drawn()
    {
        // Records anew on each call, so a change to the line between two calls shows in the second
        // result. Nothing else in the scene is drawn, so the batches hold the line alone.
        mFrame.record({720, 1280}, mPictures);
        std::vector<engine::DrawVertex> vertices;
        for (const auto& batch : mFrame.screen().batches()) {
            EXPECT_FALSE(batch.texture.textured());
            vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
        }
        return vertices;
    }

    // The engine's object owns the component; the fixture just points to it.
    LineRenderer* mLine = nullptr;
    rendertest::FakePictures mPictures;
    engine::RenderFrame mFrame;
};

}  // namespace

TEST_F(LineRendererTest, ASegmentIsAStripOfItsWidthShadedEndToEnd)
{
    mLine->setPositions({{-1, 0, 0}, {1, 0, 0}});
    mLine->setWidth(0.2f, 0.2f);
    mLine->setColors({1, 0, 0, 1}, {0, 0, 1, 0.5f});
    const auto vertices = drawn();
    ASSERT_EQ(vertices.size(), 4u);
    // World x of -1 and 1 land on 260 and 460. Half the width is 0.1 units or 10 pixels, which
    // puts the edges at 640 + 10 and 640 - 10.
    expectNear(vertices[0].position, {260, 650});
    expectNear(vertices[1].position, {460, 650});
    expectNear(vertices[2].position, {460, 630});
    expectNear(vertices[3].position, {260, 630});
    expectNear(vertices[0].color, {1, 0, 0, 1});
    expectNear(vertices[1].color, {0, 0, 1, 0.5f});

    // Widened at its end only, as an attack line of a chosen planet is.
    mLine->setWidth(0.2f, 0.5f);
    const auto widened = drawn();
    // Half of 0.5 units is 25 pixels, hence 665 and 615 at the end, while the start keeps its 630.
    expectNear(widened[1].position, {460, 665});
    expectNear(widened[2].position, {460, 615});
    expectNear(widened[3].position, {260, 630});
}

TEST_F(LineRendererTest, CornersAreMitredWithoutGaps)
{
    mLine->setPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    mLine->setWidth(0.2f, 0.2f);
    const auto vertices = drawn();
    ASSERT_EQ(vertices.size(), 8u);
    // The first segment ends where the second begins, on the corner's mitre.
    expectNear(vertices[1].position, vertices[4].position);
    expectNear(vertices[2].position, vertices[7].position);
    // The corner is at (460, 640). The outer edges, y = 650 and x = 470, cross at (470, 650); the
    // inner ones, y = 630 and x = 450, at (450, 630).
    expectNear(vertices[1].position, {470, 650});
    expectNear(vertices[2].position, {450, 630});
}

TEST_F(LineRendererTest, ARangeCircleClosesOnItself)
{
    mLine->makeCircle({1, 0, 0}, 2, 32);
    EXPECT_TRUE(mLine->loop());
    EXPECT_EQ(mLine->positionCount(), 32u);
    mLine->setWidth(0.1f, 0.1f);
    const auto vertices = drawn();
    // A loop has as many segments as points, since the last point joins the first; an open line
    // would have 31.
    ASSERT_EQ(vertices.size(), 32u * 4);
    // The last segment ends on the very edge the first one starts from.
    expectNear(vertices[vertices.size() - 3].position, vertices[0].position);
    expectNear(vertices[vertices.size() - 2].position, vertices[3].position);
    // Every edge point lies half a width (a little more on the mitres) from the ring.
    const Vec2 centre{460, 640};
    // Half the width is 5 pixels. Neighbouring segments differ by 2 * PI / 32 and the mitre halves
    // that angle, so a corner lies 5 / cos(PI / 32), about 5.024, from the ring. The tolerance of
    // 0.01 is tight enough to tell this from a plain 5.
    const float mitre = 5 / std::cos(engine::PI / 32);
    for (const auto& vertex : vertices) {
        SCOPED_TRACE(testing::Message() << vertex.position.x << ", " << vertex.position.y);
        const float distance = (vertex.position - centre).length();
        // The radius of 2 units is 200 pixels; the absolute value covers the inner and the outer
        // edge alike.
        EXPECT_NEAR(std::abs(distance - 200), mitre, 1e-2f);
    }
}

TEST_F(LineRendererTest, LocalPointsFollowTheirObject)
{
    mLine->setUseWorldSpace(false);
    mLine->setPositions({{0, 0, 0}, {1, 0, 0}});
    mLine->transform().setPosition({0, 1, 0});
    mLine->transform().setRotationZ(90);
    const auto world = mLine->worldPositions();
    // (1, 0) turned by 90 degrees is (0, 1), and the object's own (0, 1) on top makes (0, 2). In
    // world space the same point is taken as given, so x is 1 again.
    EXPECT_NEAR(world[1].x, 0, 1e-5f);
    EXPECT_NEAR(world[1].y, 2, 1e-5f);
    mLine->setUseWorldSpace(true);
    EXPECT_NEAR(mLine->worldPositions()[1].x, 1, 1e-5f);
}

TEST_F(LineRendererTest, DrawsNothingWithoutALine)
{
    mLine->setPositions({{0, 0, 0}});
    EXPECT_TRUE(drawn().empty());
    // Points that coincide have no direction to lay a width across, so their segments are left
    // out.
    mLine->setPositions({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    EXPECT_TRUE(drawn().empty());
    mLine->setPositions({{0, 0, 0}, {1, 0, 0}});
    mLine->setWidth(0, 0);
    EXPECT_TRUE(drawn().empty());
    // A negative width becomes 0. The end is still 0.1 wide, so the segment is drawn, tapering to
    // a point at its start.
    mLine->setWidth(-1, 0.1f);
    EXPECT_EQ(mLine->startWidth(), 0);
    EXPECT_EQ(drawn().size(), 4u);
}
