/*
 * Tests for a vertical scroll view, measured by the world height of its content's top edge. At
 * rest that edge lines up with the window's top at 740, and scrolling towards the end raises it.
 * The tests move the content by normalised position, by drag and by wheel, then compare the edge
 * with 740 plus the expected distance. Changes to the rows need a layout pass before the edge is
 * read.
 */
#include "platform/ui/ScrollView.h"

#include "UiTestSupport.h"
#include "platform/ui/Image.h"

using engine::ScrollView;
using engine::UiFactory;

namespace {

// A 200 x 200 window on five rows of 100: the content is 500 tall and can move 300.
class ScrollViewTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        // The base set-up must come first, since it prepares the scene that root() belongs to.
        UiTest::SetUp();
        mScroll = &UiFactory::scrollView("List", root(), {200, 200});
        for (int i = 0; i < 5; ++i) {
            UiFactory::image("Row " + std::to_string(i), mScroll->content()->transform(), {200, 100});
        }
        layout();
    }
    float contentTop() { return mScroll->content()->worldCorners()[1].y; }

    ScrollView* mScroll = nullptr;
};

TEST_F(ScrollViewTest, TheNormalisedPositionRunsFromTheBottomToTheTop)
{
    EXPECT_FLOAT_EQ(mScroll->verticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(contentTop(), 740);
    mScroll->setVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(contentTop(), 740 + 300);
    mScroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(contentTop(), 740 + 150);
    // Positions are held to 0..1, so 7 acts as 1 and the content returns to its top.
    mScroll->setVerticalNormalizedPosition(7);
    EXPECT_FLOAT_EQ(contentTop(), 740);
}

TEST_F(ScrollViewTest, APositionSetBeforeTheContentGrowsHoldsAfterTheLayout)
{
    for (int i = 5; i < 10; ++i) {
        UiFactory::image("Row " + std::to_string(i), mScroll->content()->transform(), {200, 100});
    }
    mScroll->setVerticalNormalizedPosition(0);  // the new rows are not laid out yet
    engine::UiLayout::update();
    // Ten rows are 1000 tall and can move 800 in a window of 200. A distance taken from the old
    // height of 500 would stop at 300, so the position has to be applied again to the new height.
    EXPECT_FLOAT_EQ(contentTop(), 740 + 800);
}

TEST_F(ScrollViewTest, DraggingMovesTheContentWithinItsBoundsAndItCoastsAfterwards)
{
    // A drag starts once the finger has gone 10 pixels, which the content does not follow.
    drag({360, 700}, {360, 600});
    // The finger goes up 100 pixels; less the 10 that start the drag, the content rises 90.
    EXPECT_NEAR(contentTop(), 740 + 90, 1);
    const float released = contentTop();
    for (int i = 0; i < 10; ++i) {
        engine::Engine::frame(1.f / 60);
    }
    EXPECT_GT(contentTop(), released) << "inertia";
    drag({360, 560}, {360, 100});
    // Two seconds of frames give the movement time to settle. The drag of 460 pixels is longer
    // than the 300 available, so the content must end exactly at its limit.
    for (int i = 0; i < 120; ++i) {
        engine::Engine::frame(1.f / 60);
    }
    EXPECT_FLOAT_EQ(contentTop(), 740 + 300) << "stopped at the end";
    EXPECT_FLOAT_EQ(mScroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollViewTest, TheWheelScrollsAndShortContentStaysAtTheTop)
{
    engine::UiEventSystem::handle(engine::InputEvent::scroll(-2, {360, 640}));
    // Two steps of the wheel move 60 units, 30 for each step.
    EXPECT_FLOAT_EQ(contentTop(), 740 + 60);
    // Counting down keeps the remaining indices right even if a child leaves the list at once. Row
    // 0 is kept.
    for (int i = 4; i >= 1; --i) {
        engine::destroy(mScroll->content()->transform().child(static_cast<std::size_t>(i)).gameObject());
    }
    engine::Engine::frame(0.02f);
    engine::UiLayout::update();
    // One row of 100 is shorter than the window, so there is nothing to scroll and the earlier 60
    // must be given up.
    EXPECT_FLOAT_EQ(contentTop(), 740);
}

}  // namespace
