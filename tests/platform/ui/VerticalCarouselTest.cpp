/*
 * Drives a four-item carousel through next, previous, select and a tap, and checks where the items
 * rest and which indices it reports. The fixture adds the items, calls rebuild and then subscribes
 * to onCurrentChanged, so mCurrent starts without anything rebuild may report. Positions are read
 * after settle, save where a jump is checked at once.
 */
#include "platform/ui/VerticalCarousel.h"

#include "UiTestSupport.h"
#include "platform/ui/Image.h"

using engine::UiFactory;
using engine::VerticalCarousel;

namespace {

class VerticalCarouselTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        mCarousel = &UiFactory::carousel("Choices", root(), {100, 200});
        for (int i = 0; i < 4; ++i) {
            mItems.push_back(&UiFactory::node("Choice " + std::to_string(i), mCarousel->transform(), {40, 40}));
        }
        mCarousel->rebuild();
        mCarousel->onCurrentChanged.add([this](int pItem) { mCurrent.push_back(pItem); });
        layout();
    }
    engine::Vec2 at(int pItem) { return mItems[static_cast<std::size_t>(pItem)]->transform().localPosition().xy(); }
    void settle()
    {
        // Sixty frames of 1/60 s make one second, enough for a step to finish.
        for (int i = 0; i < 60; ++i) {
            engine::Engine::frame(1.f / 60);
        }
    }

    VerticalCarousel* mCarousel = nullptr;
    std::vector<engine::RectTransform*> mItems;
    std::vector<int> mCurrent;
};

TEST_F(VerticalCarouselTest, ItemsStandOneCellApartWithTheCurrentOneToTheRight)
{
    uitest::expectNear(at(0), {25, -25});
    uitest::expectNear(at(1), {0, -75});
    uitest::expectNear(at(2), {0, -125});
    uitest::expectNear(at(3), {0, -175});
    // Cell n has its centre at -(n + 0.5) * 50, so -75 falls in cell 1 and -225 in cell 4.
    EXPECT_EQ(VerticalCarousel::cellAt(-75, 50), 1);
    EXPECT_EQ(VerticalCarousel::cellAt(-225, 50), 4) << "one below the last cell";
}

TEST_F(VerticalCarouselTest, AStepMovesEveryItemUpAndTheTopOneRoundToTheBottom)
{
    mCarousel->next();
    EXPECT_EQ(mCurrent, std::vector<int>{1});
    // The one leaving the top jumps to the bottom.
    uitest::expectNear(at(0), {0, -175});
    settle();
    uitest::expectNear(at(1), {25, -25});
    uitest::expectNear(at(3), {0, -125});
    mCarousel->previous();
    settle();
    uitest::expectNear(at(0), {25, -25});
}

TEST_F(VerticalCarouselTest, SelectingACellStepsItToTheTopAndATapDoesTheSame)
{
    mCarousel->select(3);
    settle();
    EXPECT_EQ(mCarousel->currentItem(), 3);
    // select takes a cell, not an item, and walks there step by step. The order from the top is
    // now 3, 0, 1, 2.
    EXPECT_EQ(mCurrent, (std::vector<int>{1, 2, 3}));
    mCarousel->select(0);
    EXPECT_EQ(mCurrent.size(), 3u) << "the top cell is already chosen";

    mItems[1]->gameObject().addComponent<engine::Image>();  // something to tap on
    engine::UiLayout::update();
    tap(centreOf(*mItems[1]));  // item 1 is now in cell 2
    settle();
    EXPECT_EQ(mCarousel->currentItem(), 1);
}

}  // namespace
