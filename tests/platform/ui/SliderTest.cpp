/*
 * Tests for a slider's value and for the ways it can change: by code, by a change of range and by
 * a finger on the track. The fixture adds a listener that records each value it is told in mHeard,
 * so a test can check that a call was made or left out. The last test goes from value to picture
 * and reads the fill's anchors.
 */
#include "platform/ui/Slider.h"

#include "UiTestSupport.h"

using engine::Slider;
using engine::UiFactory;

namespace {

class SliderTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        mSlider = &UiFactory::slider("Slider", root(), {200, 20});
        // Added before layout() and before a test changes anything, so mHeard may already hold
        // calls from a test's own preparation.
        mSlider->onValueChanged.add([this](float pValue) { mHeard.push_back(pValue); });
        layout();
    }
    Slider* mSlider = nullptr;
    std::vector<float> mHeard;
};

TEST_F(SliderTest, ValuesAreHeldToTheRangeAndRoundedWhenWhole)
{
    mSlider->setRange(0, 10);
    struct Case {
        const char* name;
        bool whole;
        float set;
        float value;
    };
    // The cases share one slider and depend on their order: the NaN case expects 3 because that is
    // what the case before it left behind.
    const Case cases[] = {
        {"inside", false, 2.5f, 2.5f}, {"below", false, -3, 0},       {"above", false, 12, 10},
        {"rounded", true, 2.4f, 2},    {"rounded up", true, 2.6f, 3}, {"a NaN is ignored", true, NAN, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mSlider->setWholeNumbers(c.whole);
        mSlider->setValue(c.set);
        EXPECT_FLOAT_EQ(mSlider->value(), c.value);
    }
}

TEST_F(SliderTest, SetWithoutNotifyTellsNobodyAndARangeThatMovesTheValueTellsListeners)
{
    mSlider->setRange(0, 100);
    // Drops whatever setting the range may have reported, so that only the calls below count.
    mHeard.clear();
    mSlider->setValueWithoutNotify(40);
    EXPECT_FLOAT_EQ(mSlider->value(), 40);
    EXPECT_TRUE(mHeard.empty());
    mSlider->setValue(40);
    EXPECT_TRUE(mHeard.empty()) << "no change, no call";
    // The value of 40 no longer fits, so it becomes 30 and listeners hear of it once, just as if
    // it had been set.
    mSlider->setMaxValue(30);
    EXPECT_EQ(mHeard, std::vector<float>{30});
    EXPECT_FLOAT_EQ(mSlider->normalizedValue(), 1);
}

TEST_F(SliderTest, AListenerMaySetTheValueAgain)
{
    mSlider->setRange(0, 10);
    // A cargo gauge that can only take what the stock holds puts itself back.
    mSlider->onValueChanged.add([this](float pValue) {
        if (pValue > 6) {
            mSlider->setValue(6);
        }
    });
    // The listener runs inside this call and sets 6, which calls it again; 6 is not above 6, so it
    // stops there. The outer call must not put its 9 back after the listeners return.
    mSlider->setValue(9);
    EXPECT_FLOAT_EQ(mSlider->value(), 6);
}

TEST_F(SliderTest, PressingAndDraggingAlongTheTrackSetsTheValue)
{
    mSlider->setRange(0, 100);
    mSlider->setWholeNumbers(true);
    // The track spans x 260..460 on screen.
    press({310, 640});
    // (310 - 260) / 200 is a quarter of the track, so 25 in a range of 0 to 100. The press alone
    // sets it, without a drag.
    EXPECT_FLOAT_EQ(mSlider->value(), 25);
    move({330, 700});  // a finger drifting off the track still drags along it
    move({410, 700});
    EXPECT_FLOAT_EQ(mSlider->value(), 75);
    // The release point lies past the end of the track, yet the value stays as the last move left
    // it.
    release({500, 700});
    EXPECT_FLOAT_EQ(mSlider->value(), 75);

    mSlider->setInteractable(false);
    // The left end of the track, which would give 0 if the slider still took input.
    tap({260, 640});
    EXPECT_FLOAT_EQ(mSlider->value(), 75);
}

TEST_F(SliderTest, TheFillAndHandleFollowTheValue)
{
    auto* fill = mSlider->gameObject().transform().find("Fill")->gameObject().getComponent<engine::RectTransform>();
    mSlider->setValue(0.25f);
    // The fill is stretched by its anchors, which are fractions of its parent, so with the default
    // range of 0 to 1 the value can be read straight from them.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
    mSlider->setDirection(Slider::Direction::RIGHT_TO_LEFT);
    // Reversed, the fill grows from the right: it starts at 1 - 0.25 = 0.75 and ends at 1.
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.75f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1);
}

}  // namespace
