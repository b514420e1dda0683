/*
 * Tests for toggles that share a group, in which turning one on turns the others off. The fixture
 * builds three of them, and each writes its number and new state to mHeard, so both the calls and
 * their order can be compared. One test drives the group by code, the other by a tap and a silent
 * change, and also checks the check mark.
 */
#include "platform/ui/Toggle.h"

#include "UiTestSupport.h"
#include "platform/ui/Image.h"
#include "platform/ui/ToggleGroup.h"

using engine::Toggle;
using engine::UiFactory;

namespace {

class ToggleTest : public uitest::UiTest {
protected:
    // Three temperature units in a group, one above the other.
    void SetUp() override
    {
        // The base set-up goes first, because the group is added to the object that root() gives.
        UiTest::SetUp();
        mGroup = &root().gameObject().addComponent<engine::ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            Toggle& toggle = UiFactory::toggle("Unit " + std::to_string(i), root(), {200, 40}, "unit");
            // The heights are 100, 0 and -100 around the middle of the screen, so the toggles do
            // not overlap and a tap at the centre can reach only the second one.
            toggle.gameObject().getComponent<engine::RectTransform>()->setAnchoredPosition(
                {0, 100.f - 100.f * static_cast<float>(i)});
            toggle.setGroup(mGroup);
            // The index is captured by value, since the listener runs long after the loop variable
            // is gone.
            toggle.onValueChanged.add(
                [this, i](bool pOn) { mHeard.push_back(std::to_string(i) + (pOn ? " on" : " off")); });
            mToggles.push_back(&toggle);
        }
        layout();
    }
    engine::ToggleGroup* mGroup = nullptr;
    std::vector<Toggle*> mToggles;
    std::vector<std::string> mHeard;
};

TEST_F(ToggleTest, TurningOneOnTurnsTheOthersOffAndTheLastOneOnStaysOn)
{
    mToggles[0]->setIsOn(true);
    mToggles[2]->setIsOn(true);
    EXPECT_FALSE(mToggles[0]->isOn());
    // The toggle that gives way reports before the new one does, so a listener hears "0 off"
    // before "2 on".
    EXPECT_EQ(mHeard, (std::vector<std::string>{"0 on", "0 off", "2 on"}));
    // Refused: this is the last one on, and the group does not allow switching off until told so
    // below.
    mToggles[2]->setIsOn(false);
    EXPECT_TRUE(mToggles[2]->isOn()) << "a group without switching off keeps one on";
    mGroup->setAllowSwitchOff(true);
    mToggles[2]->setIsOn(false);
    EXPECT_FALSE(mGroup->anyTogglesOn());
}

TEST_F(ToggleTest, ATapFlipsItAndTheMarkFollows)
{
    auto* mark = mToggles[1]
                     ->gameObject()
                     .transform()
                     .find("Background")
                     ->find("Checkmark")
                     ->gameObject()
                     .getComponent<engine::Image>();
    EXPECT_FALSE(mark->enabled());
    // Screen y 640 is the middle of the screen, where toggle 1 sits.
    tap({300, 640});
    EXPECT_TRUE(mToggles[1]->isOn());
    EXPECT_TRUE(mark->enabled());
    mHeard.clear();
    mToggles[0]->setIsOnWithoutNotify(true);
    EXPECT_TRUE(mHeard.empty());
    // The silent change still keeps the group's rule: toggle 1 goes off, and mHeard being empty
    // shows that its listener was not called either.
    EXPECT_FALSE(mToggles[1]->isOn());
}

}  // namespace
