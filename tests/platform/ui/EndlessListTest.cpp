/*
 * Checks a list that shows an unbounded range of indexes with a few cells used again and again.
 * The fixture supplies one callback that makes a cell and one that writes an index into it, and
 * counts the writes. Tests then move the list by position or by drag and read the labels back in
 * child order. A position is measured in cells, not pixels.
 */
#include "platform/ui/EndlessList.h"

#include "UiTestSupport.h"
#include "platform/ui/Label.h"

using engine::EndlessList;
using engine::GameObject;
using engine::UiFactory;

namespace {

// A window 120 tall over cells 50 tall: four cells cover it while it scrolls.
class EndlessListTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        mList = &UiFactory::endlessList("Missions", root(), {200, 120});
        layout();
        // The window holds 2.4 cells. At an offset of 0.8 it shows 10 pixels of one cell, two
        // whole cells and 10 of a fourth, so four are needed.
        mList->setCells(
            [](engine::Transform& pParent) -> GameObject& {
                return UiFactory::label("Cell", pParent, {0, 0}, "").gameObject();
            },
            [this](GameObject& pCell, int pIndex) {
                pCell.getComponent<engine::Label>()->setText(std::to_string(pIndex));
                ++mFills;
            },
            50);
    }
    // Reads every child, including cells wholly outside the window. The label must be on the child
    // itself, where the maker above puts it.
    std::vector<std::string> shown()
    {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < mList->transform().childCount(); ++i) {
            texts.push_back(mList->transform().child(i).gameObject().getComponent<engine::Label>()->text());
        }
        return texts;
    }

    EndlessList* mList = nullptr;
    int mFills = 0;
};

TEST_F(EndlessListTest, CellsShowTheirIndexesTopToBottomInSiblingOrder)
{
    EXPECT_EQ(shown(), (std::vector<std::string>{"0", "1", "2", "3"}));
    mList->setPosition(-1.5f);
    EXPECT_EQ(shown(), (std::vector<std::string>{"-2", "-1", "0", "1"})) << "the list has no start";
    // The first index is the position rounded down, also below zero: -1.5 gives -2, not -1.
    EXPECT_EQ(mList->firstIndex(), -2);
    // World y grows upwards and corner 1 is a top one. The window's top is at 640 + 60 = 700, and
    // half a cell of 50 adds 25.
    const float top = mList->cells()[0]->getComponent<engine::RectTransform>()->worldCorners()[1].y;
    EXPECT_FLOAT_EQ(top, 700 + 25) << "half of the top cell hidden above the window";
}

TEST_F(EndlessListTest, ScrollingRefillsOnlyTheCellsThatComeRound)
{
    mFills = 0;
    mList->setPosition(1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"1", "2", "3", "4"}));
    // Cell 0 is moved to the end and refilled as 4; the cells showing 1 to 3 are left alone. The
    // refill below then writes all four, making 5.
    EXPECT_EQ(mFills, 1);
    mList->refill();
    EXPECT_EQ(mFills, 5);
}

TEST_F(EndlessListTest, DraggingUpBringsLaterCellsAndTellsTheEndOfTheDrag)
{
    int ends = 0;
    mList->onDragEnded.add([&ends] { ++ends; });
    // Without inertia the list stays where the finger left it, so the position can be computed.
    mList->setInertia(false);
    // A drag starts once the finger has gone 10 pixels, which the list does not follow.
    drag({360, 680}, {360, 580});
    // The finger moves 100 pixels, of which 90 count: 90 / 50 = 1.8 cells. The first cell is then
    // 1, partly scrolled out.
    EXPECT_NEAR(mList->position(), 1.8f, 0.01f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(shown().front(), "1");
}

}  // namespace
