/*
 * Checks where layout puts nodes and how often it runs. The fixture's panel is the parent for most
 * nodes, and expected places are worked out from its edges in canvas units, with y upwards. The
 * placement tests lay out explicitly after each change, while the pass-counting ones run engine
 * frames and compare UiLayout's running count before and after. Those tests also change transforms
 * directly, to show that the canvas notices changes not made through a layout call.
 */
#include "platform/ui/UiLayout.h"

#include "UiTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <functional>

using engine::RectTransform;
using engine::UiFactory;
using engine::Vec2;

namespace {

// A 400 x 200 panel in the middle of the 720 x 1280 overlay: in canvas units it spans (160, 540) to (560, 740).
class UiLayoutTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        mPanel = &UiFactory::node("Panel", root(), {400, 200});
    }

    // Parents the node to the panel, so a layout group or fitter added to the panel acts on it.
    RectTransform& child(const char* pName, Vec2 pSize = {100, 100})
    {
        return UiFactory::node(pName, mPanel->transform(), pSize);
    }
    // The corners run round the rectangle: index 0 is the bottom left and index 2 the top right.
    static Vec2 bottomLeft(const RectTransform& pRect) { return pRect.worldCorners()[0].xy(); }
    static Vec2 topRight(const RectTransform& pRect) { return pRect.worldCorners()[2].xy(); }

    RectTransform* mPanel = nullptr;
};

TEST_F(UiLayoutTest, AnchorsAndPivotsPlaceANodeInItsParent)
{
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Vec2 bottomLeft, size;
    };
    // The last two columns are the expected bottom left and size. For the top right corner: the
    // anchor is the panel's corner (560, 740), the offset (-10, -5) puts the pivot at (550, 735),
    // and taking off the size (50, 20) gives (500, 715). When stretched, sizeDelta is added to the
    // parent's size: 400 - 20 = 380 and 200 - 40 = 160.
    const Case cases[] = {
        {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {50, 20}, {10, 5}, {170, 545}, {50, 20}},
        {"top right corner, pivot top right", {1, 1}, {1, 1}, {1, 1}, {50, 20}, {-10, -5}, {500, 715}, {50, 20}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {170, 560}, {380, 160}},
        {"top bar across the whole width", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {160, 710}, {400, 30}},
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}, {310, 590}, {100, 100}},
        {"centre anchor, pivot bottom left",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 100},
         {0, 0},
         {360, 640},
         {100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nodes of earlier cases stay in the panel; without a layout group they do not move each
        // other.
        RectTransform& node = child(c.name);
        node.setAnchors(c.anchorMin, c.anchorMax);
        node.setPivot(c.pivot);
        node.setSizeDelta(c.sizeDelta);
        node.setAnchoredPosition(c.anchored);
        layout();
        uitest::expectNear(bottomLeft(node), c.bottomLeft);
        uitest::expectNear(node.size(), c.size);
        // Layout must derive the place from the anchored position without altering that position.
        uitest::expectNear(node.anchoredPosition(), c.anchored);
    }
}

TEST_F(UiLayoutTest, ANodeKeepsItsAnchoredPlaceWhenItsParentIsResized)
{
    RectTransform& corner = child("Corner", {50, 20});
    corner.setAnchors({1, 1}, {1, 1});
    corner.setPivot({1, 1});
    corner.setAnchoredPosition({-10, -5});
    layout();
    // The panel grows about its centre, so its top right corner goes from (560, 740) to (660, 790)
    // and the node follows.
    mPanel->setSizeDelta({600, 300});
    layout();
    uitest::expectNear(topRight(corner), {660 - 10, 790 - 5});
}

TEST_F(UiLayoutTest, AMoveOfTheTransformIsAMoveOfTheAnchoredPosition)
{
    RectTransform& node = child("Moved", {50, 20});
    node.setAnchors({0, 0}, {0, 0});
    node.setAnchoredPosition({10, 5});
    layout();
    engine::Vec3 local = node.transform().localPosition();
    local.x += 3;
    node.transform().setLocalPosition(local);  // as a tween does
    uitest::expectNear(node.anchoredPosition(), {13, 5});
    // A second layout with a new parent size shows that the move was kept as an anchored offset
    // and not overwritten.
    mPanel->setSizeDelta({500, 200});
    layout();
    uitest::expectNear(node.anchoredPosition(), {13, 5});
    // The 500 wide panel starts at x = 360 - 250 = 110. The pivot is the node's middle, so half
    // its size, 25 and 10, comes off.
    uitest::expectNear(bottomLeft(node), {110 + 13 - 25, 540 + 5 - 10});
}

TEST_F(UiLayoutTest, AVerticalGroupStacksActiveChildrenAndSkipsInactiveOnes)
{
    auto& group = mPanel->gameObject().addComponent<engine::VerticalLayoutGroup>();
    // The expected places show the order: the first value insets the left edge, 160 + 5 = 165, and
    // the third the top, 740 - 10 = 730.
    group.setPadding({5, 0, 10, 0});
    group.setSpacing(4);
    RectTransform& first = child("First", {50, 20});
    RectTransform& hidden = child("Hidden", {50, 30});
    RectTransform& third = child("Third", {50, 40});
    layout();
    EXPECT_FLOAT_EQ(topRight(first).y, 740 - 10);
    EXPECT_FLOAT_EQ(topRight(hidden).y, 740 - 10 - 20 - 4);
    EXPECT_FLOAT_EQ(bottomLeft(first).x, 165);

    hidden.gameObject().setActive(false);
    engine::UiLayout::update();
    // With the hidden child gone, its height and one spacing close up: Third takes the top edge at
    // 706 that Hidden had.
    EXPECT_FLOAT_EQ(topRight(third).y, 740 - 10 - 20 - 4);

    // The first flag is for width and the second for height, so children are widened to 400 - 5 =
    // 395 but keep their heights.
    group.setChildControlSize(true, false);
    group.setChildForceExpand(true, false);
    engine::UiLayout::update();
    EXPECT_FLOAT_EQ(third.size().x, 395);
}

TEST_F(UiLayoutTest, AHorizontalGroupSharesSpareRoomByFlexibleSize)
{
    auto& group = mPanel->gameObject().addComponent<engine::HorizontalLayoutGroup>();
    group.setChildControlSize(true, true);
    // Without forced expansion in width, only children with a flexible width share the spare room,
    // so Fixed keeps its 100.
    group.setChildForceExpand(false, true);
    group.setSpacing(10);
    RectTransform& fixed = child("Fixed");
    RectTransform& stretchy = child("Stretchy");
    RectTransform& doubly = child("Doubly");
    fixed.gameObject().addComponent<engine::LayoutElement>().setPreferredWidth(100);
    auto& one = stretchy.gameObject().addComponent<engine::LayoutElement>();
    one.setPreferredWidth(50);
    // The first argument is the axis, 0 for width, and the second the child's weight in the
    // sharing.
    one.setFlexibleSize(0, 1);
    auto& two = doubly.gameObject().addComponent<engine::LayoutElement>();
    two.setPreferredWidth(50);
    two.setFlexibleSize(0, 2);
    layout();
    // 400 - 20 of spacing - 200 preferred leaves 180: a third to one, two thirds to the other.
    EXPECT_FLOAT_EQ(fixed.size().x, 100);
    // The preferred 50 plus a third of 180 is 110; the other gets 50 + 120 = 170.
    EXPECT_FLOAT_EQ(stretchy.size().x, 110);
    EXPECT_FLOAT_EQ(doubly.size().x, 170);
    EXPECT_FLOAT_EQ(bottomLeft(doubly).x, 160 + 100 + 10 + 110 + 10);
    // Forced expansion in height stretches the child to the full height of the panel.
    EXPECT_FLOAT_EQ(doubly.size().y, 200);
}

TEST_F(UiLayoutTest, AGridOfThirtyThreeCellsFillsRowsAndFitsItsContent)
{
    auto& grid = mPanel->gameObject().addComponent<engine::GridLayoutGroup>();
    grid.setCellSize({40, 30});
    grid.setSpacing({2, 2});
    grid.setConstraint(engine::GridLayoutGroup::Constraint::FIXED_COLUMN_COUNT, 11);
    mPanel->gameObject().addComponent<engine::ContentSizeFitter>().setFit(
        engine::ContentSizeFitter::FitMode::PREFERRED_SIZE, engine::ContentSizeFitter::FitMode::PREFERRED_SIZE);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 33; ++i) {
        // The size given here is to be replaced by the grid's cell size, as the last check in the
        // loop shows.
        cells.push_back(&child("Cell", {10, 10}));
    }
    layout();
    // 33 cells in 11 columns make 3 rows, so the fitter sets the panel to 460 x 94.
    uitest::expectNear(mPanel->size(), {11 * 40 + 10 * 2, 3 * 30 + 2 * 2});
    const Vec2 origin = bottomLeft(*mPanel);
    // The first and last cell of the top row, the first of the second row, and the last of all.
    for (int i : {0, 10, 11, 32}) {
        SCOPED_TRACE(i);
        const float column = static_cast<float>(i % 11);
        const float row = static_cast<float>(i / 11);
        // Cells repeat every 42 across and 32 down, filled from the top. Cell 11 is column 0, row
        // 1, so its bottom is 94 - 30 - 32 = 32 above the panel's.
        uitest::expectNear(bottomLeft(*cells[static_cast<std::size_t>(i)]),
                           {origin.x + column * 42, origin.y + 94 - 30 - row * 32});
        uitest::expectNear(cells[static_cast<std::size_t>(i)]->size(), {40, 30});
    }
}

TEST_F(UiLayoutTest, AGroupOfLabelsGrowsWithTheirWrappedText)
{
    auto& group = mPanel->gameObject().addComponent<engine::VerticalLayoutGroup>();
    group.setChildControlSize(true, true);
    mPanel->gameObject().addComponent<engine::ContentSizeFitter>().setFit(
        engine::ContentSizeFitter::FitMode::UNCONSTRAINED, engine::ContentSizeFitter::FitMode::PREFERRED_SIZE);
    // The width stays at 30, which forces the first label to wrap; the height of 0 leaves all
    // growth to the fitter.
    mPanel->setSizeDelta({30, 0});
    UiFactory::label("One", mPanel->transform(), {0, 0}, "aaaa bbbb", 10);
    UiFactory::label("Two", mPanel->transform(), {0, 0}, "cc", 10);
    layout();
    // With the fixed font metrics a line at size 10 is 12 high: two lines for the first label and
    // one for the second.
    EXPECT_FLOAT_EQ(mPanel->size().y, 24 + 12);
}

TEST_F(UiLayoutTest, TheTreeIsLaidOutOnceAFrameAndOnlyWhenItChanged)
{
    // Asks for layout from the draw step as well; the counts below must hold with this request in
    // every frame.
    engine::Engine::setDrawHook([] { engine::UiLayout::update(); });
    auto& group = mPanel->gameObject().addComponent<engine::VerticalLayoutGroup>();
    (void)group;
    RectTransform& first = child("First", {50, 20});
    RectTransform& second = child("Second", {50, 30});
    engine::Engine::frame(0.02f);
    // Only differences from this count matter, as building the tree has already caused passes.
    const auto passes = engine::UiLayout::passCount();
    engine::Engine::frame(0.02f);
    EXPECT_EQ(engine::UiLayout::passCount(), passes) << "nothing changed";

    first.setSizeDelta({50, 25});
    first.setSizeDelta({50, 22});
    engine::Engine::frame(0.02f);
    EXPECT_EQ(engine::UiLayout::passCount(), passes + 1) << "two changes, one pass";

    second.transform().setSiblingIndex(0);  // straight on the transform, which tells nobody
    engine::Engine::frame(0.02f);
    EXPECT_EQ(engine::UiLayout::passCount(), passes + 2);
    // Second is now on top, so First starts below its height of 30.
    EXPECT_FLOAT_EQ(topRight(second).y, 740);
    EXPECT_FLOAT_EQ(topRight(first).y, 740 - 30);
}

}  // namespace

namespace {

// Each change of the tree's shape, made straight on the transforms and objects, brings exactly one pass.
TEST_F(UiLayoutTest, EveryChangeOfTheTreeBringsOnePass)
{
    // Each change gets two children of the panel and a hidden node outside it, and uses the ones
    // it needs.
    struct Case {
        const char* name;
        std::function<void(RectTransform& pFirst, RectTransform& pSecond, RectTransform& pAside)> change;
    };
    const Case cases[] = {
        {"a child hidden",
         [](RectTransform& pFirst, RectTransform&, RectTransform&) { pFirst.gameObject().setActive(false); }},
        {"a child moved to the front",
         [](RectTransform&, RectTransform& pSecond, RectTransform&) { pSecond.transform().setSiblingIndex(0); }},
        {"a node brought in from outside",
         [](RectTransform&, RectTransform& pSecond, RectTransform& pAside) {
             pAside.transform().setParent(pSecond.transform().parent(), false);
         }},
        {"a child taken out", [](RectTransform& pFirst, RectTransform&,
                                 RectTransform& pAside) { pFirst.transform().setParent(&pAside.transform(), false); }},
        {"a child made",
         [](RectTransform& pFirst, RectTransform&, RectTransform&) {
             UiFactory::node("New", *pFirst.transform().parent(), {50, 10});
         }},
        {"a grandchild shown", [](RectTransform& pFirst, RectTransform&,
                                  RectTransform&) { pFirst.transform().child(0).gameObject().setActive(true); }},
    };
    engine::Engine::setDrawHook([] { engine::UiLayout::update(); });
    mPanel->gameObject().addComponent<engine::VerticalLayoutGroup>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& aside = UiFactory::node("Aside", root(), {50, 50});
        aside.gameObject().setActive(false);
        RectTransform& first = child("First", {50, 20});
        RectTransform& second = child("Second", {50, 30});
        // Starts hidden so that the last case has something to show.
        UiFactory::node("Grandchild", first.transform(), {10, 10}).gameObject().setActive(false);
        engine::Engine::frame(0.02f);
        const auto passes = engine::UiLayout::passCount();
        EXPECT_FALSE(mCanvas->layoutDirty());
        c.change(first, second, aside);
        // The canvas must know of the change at once, before a frame has run.
        EXPECT_TRUE(mCanvas->layoutDirty());
        engine::Engine::frame(0.02f);
        // The second frame must add no pass: the first one has to leave the canvas settled.
        engine::Engine::frame(0.02f);
        EXPECT_EQ(engine::UiLayout::passCount(), passes + 1);
        // Counts down so that a removal cannot shift children still to be visited; with three it
        // takes 2, 1, 0. Decrementing after the test keeps the unsigned index from wrapping at
        // zero.
        for (std::size_t i = mPanel->transform().childCount(); i-- > 0;) {
            engine::destroy(mPanel->transform().child(i).gameObject());
        }
        engine::destroy(aside.gameObject());
        // Settles the clean-up, so that its layout is not counted against the next case.
        engine::Engine::frame(0.02f);
    }
}

// A node destroyed and another made in its place, which may well get the same address, is still laid out.
TEST_F(UiLayoutTest, ANodeMadeWhereADestroyedOneWasIsLaidOut)
{
    engine::Engine::setDrawHook([] { engine::UiLayout::update(); });
    mPanel->gameObject().addComponent<engine::VerticalLayoutGroup>();
    child("Top", {50, 20});
    RectTransform* row = &child("Row", {50, 30});
    engine::Engine::frame(0.02f);
    // Several rounds give the allocator more chances to hand out the freed address again.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        engine::destroy(row->gameObject());
        engine::Engine::frame(0.02f);
        row = &child("Row", {50, 30});
        // Puts the row where layout would not, so a skipped layout cannot pass unnoticed.
        row->transform().setLocalPosition({0, 0, 0});
        engine::Engine::frame(0.02f);
        EXPECT_FLOAT_EQ(topRight(*row).y, 740 - 20);
    }
}

TEST_F(UiLayoutTest, AFrameLaysTheCanvasOutWithoutAnyBackend)
{
    RectTransform& corner = child("Corner", {50, 20});
    corner.setAnchors({1, 1}, {1, 1});
    corner.setPivot({1, 1});
    engine::Engine::frame(0.02f);  // the canvas starts, then lays itself out after the updates
    mPanel->setSizeDelta({600, 300});
    engine::Engine::frame(0.02f);
    // No test code calls for layout here: the frames alone must move the corner to the resized
    // panel's.
    uitest::expectNear(topRight(corner), {660, 790});
}

}  // namespace
