/*
 * Checks the dropdown's value, its caption and the list it opens, both through direct calls and
 * through taps. The fixture gives it three options and logs each index reported by onValueChanged,
 * so silent and announced changes can be told apart. The dropdown sits at the screen centre, which
 * is why a tap at (360, 640) opens it.
 */
#include "platform/ui/Dropdown.h"

#include "UiTestSupport.h"
#include "platform/ui/Label.h"

using engine::Dropdown;
using engine::UiFactory;

namespace {

class DropdownTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        mDropdown = &UiFactory::dropdown("Recipes", root(), {300, 50});
        mDropdown->setOptions(
            {{"<color=#FF0000>TRANSFORM 2 <sprite index=0> -> 1</color>", {}}, {"GENERATE -> 3", {}}, {"third", {}}});
        mDropdown->onValueChanged.add([this](int pIndex) { mHeard.push_back(pIndex); });
        layout();
    }
    Dropdown* mDropdown = nullptr;
    std::vector<int> mHeard;
};

TEST_F(DropdownTest, SetWithoutNotifyShowsTheOptionAndTellsNobody)
{
    mDropdown->setValueWithoutNotify(1);
    EXPECT_EQ(mDropdown->value(), 1);
    EXPECT_EQ(mDropdown->caption()->text(), "GENERATE -> 3");
    EXPECT_TRUE(mHeard.empty());
    mDropdown->setValue(2);
    mDropdown->setValue(2);
    // Setting the value it already has is not announced again, so two calls leave one entry.
    EXPECT_EQ(mHeard, std::vector<int>{2});
    mDropdown->setValue(99);
    // With three options the last index is 2, so 99 ends there.
    EXPECT_EQ(mDropdown->value(), 2) << "held within the options";
    mDropdown->caption()->setText("written over");
    // The caption is an ordinary label: text written to it directly stays in place and is not put
    // back by the dropdown.
    EXPECT_EQ(mDropdown->caption()->text(), "written over");
}

TEST_F(DropdownTest, TappingAnOptionChoosesItAndClosesTheList)
{
    tap({360, 640});
    ASSERT_TRUE(mDropdown->isExpanded());
    // The list has only just opened, so it is laid out before an item's rectangle is used to aim
    // the next tap.
    engine::UiLayout::update();
    const auto items = mDropdown->items();
    ASSERT_EQ(items.size(), 3u);
    auto* third = items[2]->getComponent<engine::RectTransform>();
    tap(centreOf(*third));
    EXPECT_FALSE(mDropdown->isExpanded());
    EXPECT_EQ(mHeard, std::vector<int>{2});
    EXPECT_EQ(mDropdown->caption()->text(), "third");
}

TEST_F(DropdownTest, ATapOutsideTheListClosesItWithoutAChoice)
{
    tap({360, 640});
    engine::UiLayout::update();
    tap({50, 50});
    EXPECT_FALSE(mDropdown->isExpanded());
    EXPECT_TRUE(mHeard.empty());
    // The list counts as closed at once, but its objects are looked for only after a frame has
    // run. The point tested is above the dropdown's own top edge at 615, so the dropdown cannot be
    // what is hit.
    engine::Engine::frame(0.02f);
    EXPECT_EQ(engine::UiEventSystem::raycast({360, 560}), nullptr) << "the list is gone";
}

TEST_F(DropdownTest, AnEmptyListShowsAnEmptyCaptionAndDoesNotOpen)
{
    mDropdown->clearOptions();
    // The value stays 0 even though no option has that index.
    EXPECT_EQ(mDropdown->value(), 0);
    EXPECT_EQ(mDropdown->caption()->text(), "");
    tap({360, 640});
    EXPECT_FALSE(mDropdown->isExpanded());
}

}  // namespace
