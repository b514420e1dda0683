/*
 * Checks the fill amount of an image and the shape a partial fill draws. The drawn shape is judged
 * from the painter's triangles rather than from the image's settings: their summed area shows how
 * much is covered, and their vertex positions show which part. Images are created at the screen
 * centre (360, 640), and layout runs before painting so that their rectangles are in place.
 */
#include "platform/ui/Image.h"

#include "UiTestSupport.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiPainter.h"

using engine::Image;
using engine::UiFactory;

namespace {

class ImageTest : public uitest::UiTest {
protected:
    // The area the image covers on screen, from its triangles.
    float paintedArea()
    {
        engine::UiDrawList list;
        engine::UiPainter::paint(list, uitest::SCREEN);
        float area = 0;
        const auto& v = list.vertices();
        for (const auto& command : list.commands()) {
            // Vertices are taken three at a time. Adding 2 to the index, rather than subtracting
            // from the unsigned count, keeps a command with fewer than three vertices from
            // wrapping round.
            for (std::uint32_t i = command.firstVertex; i + 2 < command.firstVertex + command.vertexCount; i += 3) {
                const engine::Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
                // Half the cross product of two edges is the triangle's area, and the absolute
                // value makes winding irrelevant. Overlapping triangles would count twice, so the
                // sum equals the covered area only when they do not overlap.
                area += std::abs(engine::cross(b - a, c - a)) / 2;
            }
        }
        return area;
    }
};

TEST_F(ImageTest, FillAmountsAreHeldBetweenNothingAndFull)
{
    Image& image = UiFactory::image("Gauge", root(), {100, 100});
    // NaN compares false with both bounds, so a plain clamp could let it through; it has to become
    // 0. Infinity is held at 1 like any other large value.
    const std::pair<float, float> cases[] = {{0.3f, 0.3f}, {-1, 0}, {2, 1}, {NAN, 0}, {INFINITY, 1}};
    for (const auto& [set, held] : cases) {
        SCOPED_TRACE(set);
        image.setFillAmount(set);
        EXPECT_FLOAT_EQ(image.fillAmount(), held);
    }
}

TEST_F(ImageTest, AFilledImageCoversItsShareOfTheRectangle)
{
    // The sides differ on purpose in effect: on 100 by 60 a radial fill must be cut to the
    // rectangle. The full area is 6000, so a fill of 0.25 should paint 1500 and a fill of 0
    // nothing.
    Image& image = UiFactory::image("Ring", root(), {100, 60});
    image.setType(Image::Type::FILLED);
    layout();
    struct Case {
        Image::FillMethod method;
        Image::FillOrigin origin;
        float fill;
    };
    const Case cases[] = {
        {Image::FillMethod::RADIAL_360, Image::FillOrigin::BOTTOM, 0.25f},
        {Image::FillMethod::RADIAL_360, Image::FillOrigin::TOP, 0.5f},
        {Image::FillMethod::RADIAL_360, Image::FillOrigin::LEFT, 0.75f},
        {Image::FillMethod::RADIAL_360, Image::FillOrigin::RIGHT, 1},
        {Image::FillMethod::HORIZONTAL, Image::FillOrigin::LEFT, 0.4f},
        {Image::FillMethod::VERTICAL, Image::FillOrigin::TOP, 0.7f},
        {Image::FillMethod::RADIAL_360, Image::FillOrigin::BOTTOM, 0},
    };
    for (const Case& c : cases) {
        // Names a failing case by one number: the method's value times ten plus the origin's.
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + static_cast<int>(c.origin));
        image.setFillMethod(c.method);
        image.setFillOrigin(c.origin);
        image.setFillAmount(c.fill);
        // A rectangle's quarter turns from its centre cut it into equal areas only on the axes, which is
        // where these origins start.
        EXPECT_NEAR(paintedArea(), 6000 * c.fill, 1);
    }
}

TEST_F(ImageTest, ARadialFillGrowsClockwiseFromItsOrigin)
{
    Image& image = UiFactory::image("Day", root(), {100, 100});
    image.setType(Image::Type::FILLED);
    // Neither method nor origin is set, so the test also fixes the defaults: radial, starting at
    // the bottom. The expected quarter covers x 310 to 360 and y 640 to 690.
    image.setFillAmount(0.25f);
    layout();
    engine::UiDrawList list;
    engine::UiPainter::paint(list, uitest::SCREEN);
    // From the bottom, clockwise: the lower left quarter (screen y down, so below and left of the centre).
    for (const auto& vertex : list.vertices()) {
        // The small margin admits vertices lying on the centre lines, where rounding may put them
        // slightly across.
        EXPECT_LE(vertex.position.x, 360 + 1e-3f);
        EXPECT_GE(vertex.position.y, 640 - 1e-3f);
    }
}

}  // namespace
