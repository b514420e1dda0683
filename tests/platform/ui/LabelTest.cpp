/*
 * Tests for a text label placed on a canvas: where its links lie, which link a screen point hits,
 * and how its node and text block are sized and placed. Each test builds a label at font size 10
 * and, once its size is set, calls layout() before reading any geometry. The link tests share one
 * wrapped text from twoLineLink(), so the same boxes are checked first in the node's space and
 * then through screen points, at canvas scale one and two.
 */
#include "platform/ui/Label.h"

#include "UiTestSupport.h"
#include "platform/ui/ContentSizeFitter.h"

using engine::Label;
using engine::Rect;
using engine::UiFactory;

namespace {

class LabelTest : public uitest::UiTest {
protected:
    // A 100 x 50 label in the middle of the screen: its rectangle runs from (-50, -25) to (50, 25).
    Label& twoLineLink()
    {
        Label& label = UiFactory::label("Text", root(), {100, 50}, "<link=A>aaaa bbbb</link> cc", 10);
        // At 30 wide the nine characters of the link (45 units at 5 each) no longer fit on one
        // line, so it wraps into "aaaa " and "bbbb ", with "cc" on a third line. The width must be
        // set before layout(), which works out the wrapping.
        label.rectTransform().setSizeDelta({30, 50});
        layout();
        return label;
    }
};

TEST_F(LabelTest, LinkRectanglesAreInTheNodesSpace)
{
    Label& label = twoLineLink();
    const auto rects = label.linkRects();
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].first, 0);
    // The node's origin is its middle and y points up, so the text starts at (-15, 25). The first
    // line takes y 13 to 25, and its box is 25 wide because the blank after "aaaa" belongs to the
    // link.
    uitest::expectNear(rects[0].second, Rect{-15, 13, 25, 12});
    // Only 20 wide: the blank after "bbbb" comes after the closing tag and so is not part of the
    // link.
    uitest::expectNear(rects[1].second, Rect{-15, 1, 20, 12});
}

TEST_F(LabelTest, LinkAtFindsTheLinkUnderAScreenPointOnEitherLine)
{
    Label& label = twoLineLink();
    const engine::Vec2 centre{360, 640};  // the label's pivot, in canvas units (y up)
    struct Case {
        const char* name;
        engine::Vec2 local;
        std::optional<std::string> link;
    };
    const Case cases[] = {
        {"first line", {-10, 20}, "A"},
        {"second line", {-10, 5}, "A"},
        {"after the link on the second line", {8, 5}, std::nullopt},
        {"third line, outside the link", {-10, -5}, std::nullopt},
        {"outside the label", {200, 200}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case points are offsets from the pivot with y up, and screenOf() turns them into
        // screen points. For (8, 5) the height is within the second line, but the link ends at x =
        // 5, so nothing is found.
        EXPECT_EQ(label.linkAt(screenOf(centre + c.local)), c.link);
    }
    // A miss gives the index -1, where linkAt() gives an empty optional.
    EXPECT_EQ(label.linkIndexAt(screenOf(centre + engine::Vec2{-10, -5})), -1);
}

TEST_F(LabelTest, LinkAtFollowsTheCanvasScale)
{
    // Set before the label is built, so that the layout inside twoLineLink() already runs at this
    // scale.
    mCanvas->setScaleFactor(2);
    Label& label = twoLineLink();
    // Canvas units are two pixels: the second line's link box now spans x 330..370 and y 614..638 on screen.
    EXPECT_EQ(label.linkAt({335, 626}), "A");
    // Six pixels past the right edge at 370, on the same line. A hit test that ignored the scale
    // would not put the edge there.
    EXPECT_EQ(label.linkAt({376, 626}), std::nullopt);
}

TEST_F(LabelTest, ContentSizeFitterSizesTheNodeToItsText)
{
    Label& label = UiFactory::label("Text", root(), {100, 10}, "aaaa bbbb", 10);
    // Only the height is fitted. The width stays at 30 and decides the wrapping: two lines of 12
    // give 24, and the third word adds a line for 36.
    label.gameObject().addComponent<engine::ContentSizeFitter>().setFit(
        engine::ContentSizeFitter::FitMode::UNCONSTRAINED, engine::ContentSizeFitter::FitMode::PREFERRED_SIZE);
    label.rectTransform().setSizeDelta({30, 10});
    layout();
    uitest::expectNear(label.rectTransform().size(), {30, 24});
    label.setText("aaaa bbbb cccc");
    // A new text changes the node's size only through a layout pass, so the update has to come
    // before the size is read.
    engine::UiLayout::update();
    uitest::expectNear(label.rectTransform().size(), {30, 36});
}

TEST_F(LabelTest, VerticalAlignmentMovesTheTextBlock)
{
    Label& label = UiFactory::label("Text", root(), {100, 50}, "a", 10);
    layout();
    label.setAlignment(engine::HorizontalAlignment::LEFT, engine::VerticalAlignment::MIDDLE);
    // The origin is the top left of the text block. One line is 12 high, so in the middle its top
    // is at 6, and at the bottom it is at -25 + 12 = -13.
    uitest::expectNear(label.textOrigin(), {-50, 6});
    label.setAlignment(engine::HorizontalAlignment::LEFT, engine::VerticalAlignment::BOTTOM);
    uitest::expectNear(label.textOrigin(), {-50, -13});
}

}  // namespace
