/*
 * Tests a counter that moves a displayed number towards its target over several frames and writes
 * each step into a label on the same object. setText sets the target and leaves the steps to the
 * frames, while setTextDirect writes at once. The fake label records its writes in order, so the
 * tests compare the whole sequence and not just the final text.
 */
#include "data/IncrementalText.h"

#include "TextLabelFake.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

#include <gmock/gmock.h>

using datatest::TextLabelFake;
using Kind = TextLabelPort::Kind;
using ::testing::ElementsAre;

namespace {

class IncrementalTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Engine::reset();
        auto& object = engine::GameObject::create("Counter");
        label = &object.addComponent<TextLabelFake>(Kind::InterfaceLabel, "");
        counter = &object.addComponent<IncrementalText>();
        counter->delay = 0;  // one step per frame
    }
    void TearDown() override { engine::Engine::reset(); }

    void frames(int pCount)
    {
        for (int i = 0; i < pCount; ++i) {
            // A frame lasts 0.02 s, the unit behind the delay sums below.
            engine::Engine::frame(0.02f);
        }
    }

    TextLabelFake* label = nullptr;
    IncrementalText* counter = nullptr;
};

}  // namespace

TEST_F(IncrementalTextTest, LargeGapsCloseByTenthsThenByOnes)
{
    counter->setText(100);
    // The target is reported at once, before a frame has run; currentValue follows step by step.
    EXPECT_EQ(counter->getValue(), 100);
    frames(60);
    ASSERT_GE(label->writes.size(), 4u);
    // Each step is a tenth of the remaining gap, rounded down: 100 gives 10, 90 gives 9, 81 gives
    // 8 and 73 gives 7.
    EXPECT_THAT(std::vector(label->writes.begin(), label->writes.begin() + 4), ElementsAre("10", "19", "27", "34"));
    EXPECT_EQ(label->writes.back(), "100");
    // The last ten steps are ones: 91 .. 100.
    const auto count = label->writes.size();
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(label->writes[count - 10 + i], std::to_string(91 + i));
    }
    EXPECT_EQ(counter->currentValue, 100);
    EXPECT_TRUE(counter->isSuperiorToZero());
}

TEST_F(IncrementalTextTest, CountsDownWithAPlusOnlyFromZeroUp)
{
    counter->displayPlus = true;
    counter->setTextDirect(2);
    counter->setText(-2);
    // Four steps are needed, and the frames left over must write nothing more. The "+ 2" comes
    // from setTextDirect before the first frame.
    frames(10);
    EXPECT_THAT(label->writes, ElementsAre("+ 2", "+ 1", "+ 0", "-1", "-2"));
    EXPECT_FALSE(counter->isSuperiorToZero());
}

TEST_F(IncrementalTextTest, WaitsItsDelayBetweenSteps)
{
    counter->delay = 0.05f;
    counter->setText(3);
    frames(1);
    EXPECT_THAT(label->writes, ElementsAre("1"));
    frames(2);  // 0.04 s of the 0.05 s pause
    EXPECT_THAT(label->writes, ElementsAre("1"));
    // The pause ends at 0.06 s and then starts anew, so by 0.08 s only one more step has been
    // taken.
    frames(2);
    EXPECT_THAT(label->writes, ElementsAre("1", "2"));
}

TEST_F(IncrementalTextTest, WritesIntoTheToolkitsLabelToo)
{
    auto& object = engine::GameObject::create("Score");
    auto& score = object.addComponent<engine::Label>("");
    object.addComponent<IncrementalText>().setTextDirect(42);
    EXPECT_EQ(score.text(), "42");
}

TEST_F(IncrementalTextTest, FarApartValuesDoNotOverflow)
{
    counter->setTextDirect(INT32_MIN);
    // The gap is 4294967295, more than a 32-bit int can hold, so it has to be computed in a wider
    // type.
    counter->setText(INT32_MAX);
    // Steps of a tenth shrink the gap quickly: a little over two hundred of them cover the full
    // range, so 400 frames are enough.
    frames(400);
    EXPECT_EQ(counter->currentValue, INT32_MAX);
}
