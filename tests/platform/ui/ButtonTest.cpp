/*
 * Drives real buttons through simulated pointer input and checks which events they raise, and in
 * what order. The fixture places two buttons side by side and adds listeners that append a line to
 * one shared log, so a test compares the whole sequence at once. Later tests add a parent panel
 * and a scrolling list to check how pointer events are shared between a button and the objects
 * around it. Screen points have y growing downwards, while anchored positions have y growing
 * upwards from the centre at (360, 640).
 */
#include "platform/ui/Button.h"

#include "UiTestSupport.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"

using engine::Button;
using engine::UiFactory;
using engine::UiPointerEvent;
using engine::Vec2;

namespace {

// Two buttons side by side; each records what it heard.
class ButtonTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        mLeft = &UiFactory::button("Left", root(), {100, 50}, "L");
        mLeft->gameObject().getComponent<engine::RectTransform>()->setAnchoredPosition({-100, 0});
        mRight = &UiFactory::button("Right", root(), {100, 50}, "R");
        mRight->gameObject().getComponent<engine::RectTransform>()->setAnchoredPosition({100, 0});
        // Layout comes after both positions are set, so each test starts with the rectangles
        // settled where its screen points expect them.
        layout();
        listen(*mLeft, "left");
        listen(*mRight, "right");
    }

    // The lambdas run long after this call returns, so they copy the name and reach the log
    // through this. Tests may call it for buttons of their own, as the list test does with its
    // row.
    void listen(Button& pButton, std::string pName)
    {
        pButton.onClick.add([this, pName] { mHeard.push_back(pName + " click"); });
        pButton.onPointerDown.add([this, pName](UiPointerEvent&) { mHeard.push_back(pName + " down"); });
        pButton.onPointerUp.add([this, pName](UiPointerEvent&) { mHeard.push_back(pName + " up"); });
        pButton.onPointerEnter.add([this, pName](UiPointerEvent&) { mHeard.push_back(pName + " enter"); });
        pButton.onPointerExit.add([this, pName](UiPointerEvent&) { mHeard.push_back(pName + " exit"); });
    }

    // An anchored x of -100 from the screen centre 360 gives 260, so the left button covers x 210
    // to 310 and y 615 to 665. The right one covers x 410 to 510. NOWHERE lies far above both.
    static constexpr Vec2 LEFT{260, 640};
    static constexpr Vec2 RIGHT{460, 640};
    static constexpr Vec2 NOWHERE{360, 100};

    Button* mLeft = nullptr;
    Button* mRight = nullptr;
    std::vector<std::string> mHeard;
};

TEST_F(ButtonTest, ATapIsDownUpAndClick)
{
    tap(LEFT);
    // The click follows the up, and the exit comes last because lifting the finger also ends the
    // hover.
    EXPECT_EQ(mHeard, (std::vector<std::string>{"left enter", "left down", "left up", "left click", "left exit"}));
}

TEST_F(ButtonTest, TheReleaseGoesToThePressOriginAndOnlyAReleaseOverItClicks)
{
    press(LEFT);
    move(RIGHT);
    release(RIGHT);
    // Up goes to the left button although the pointer is over the right one, and neither gets a
    // click. The right button hears the pointer come and go, but no down or up.
    EXPECT_EQ(mHeard, (std::vector<std::string>{"left enter", "left down", "left exit", "right enter", "left up",
                                                "right exit"}));
}

TEST_F(ButtonTest, ANonInteractableButtonHearsNoPressAndSwapsToItsDisabledSprite)
{
    mLeft->setTransition(engine::Selectable::Transition::SPRITE_SWAP);
    // The second sprite shows while the button is pressed and the third while it is not
    // interactable. The first slot is left unset.
    mLeft->setSprites({std::nullopt, engine::Sprite{"pressed"}, engine::Sprite{"locked"}});
    mLeft->setInteractable(false);
    auto* image = mLeft->gameObject().getComponent<engine::Image>();
    EXPECT_EQ(image->activeSprite().name, "locked");
    tap(LEFT);
    // Hover events still arrive while the button is not interactable; down, up and click are held
    // back.
    EXPECT_EQ(mHeard, (std::vector<std::string>{"left enter", "left exit"}));
    mLeft->setInteractable(true);
    EXPECT_EQ(image->activeSprite().name, "");
    press(LEFT);
    EXPECT_EQ(image->activeSprite().name, "pressed");
    release(LEFT);
}

TEST_F(ButtonTest, TheColourTintShowsThePressedState)
{
    auto* image = mLeft->gameObject().getComponent<engine::Image>();
    press(LEFT);
    EXPECT_EQ(mLeft->state(), engine::Selectable::State::PRESSED);
    // The red channel allows for float rounding, while the return to white after the release is
    // compared exactly.
    EXPECT_FLOAT_EQ(image->stateTint().r, 0.78f);
    release(LEFT);
    EXPECT_EQ(image->stateTint(), engine::Color::white());
}

TEST_F(ButtonTest, AParentsEventTriggerHearsThePointerLeaveItsChild)
{
    auto& panel = UiFactory::image("Panel", root(), {300, 300});
    // The panel's centre lands at screen y 640 + 300 = 940, so it covers x 210 to 510 and y 790 to
    // 1090. The inner button covers only x 310 to 410 and y 915 to 965 of that.
    panel.rectTransform().setAnchoredPosition({0, -300});
    auto& inner = UiFactory::button("Inner", panel.transform(), {100, 50}, "I");
    (void)inner;
    layout();
    int exits = 0;
    panel.gameObject().addComponent<engine::EventTrigger>().add(engine::UiEventType::EXIT,
                                                                [&exits](UiPointerEvent&) { ++exits; });
    const Vec2 innerPoint{360, 940};
    // At x 480 the point is 70 past the button's right edge but 30 inside the panel's.
    const Vec2 panelPoint{360 + 120, 940};
    press(innerPoint);
    move(panelPoint);  // still over the panel: it is not left
    EXPECT_EQ(exits, 0);
    move(NOWHERE);
    // Leaving the panel itself counts once, though the press began on its child.
    EXPECT_EQ(exits, 1);
    release(NOWHERE);
}

TEST_F(ButtonTest, AListScrollingUnderAButtonTakesTheDragAndTheButtonDoesNotClick)
{
    auto& scroll = UiFactory::scrollView("List", root(), {200, 200});
    // The view is centred at screen y 990 and covers 890 to 1090. Three rows of 100 make 300 of
    // content in a view of 200, which leaves something to scroll.
    scroll.gameObject().getComponent<engine::RectTransform>()->setAnchoredPosition({0, -350});
    auto& row = UiFactory::button("Row", scroll.content()->transform(), {200, 100}, "row");
    UiFactory::button("Row 2", scroll.content()->transform(), {200, 100}, "row");
    UiFactory::button("Row 3", scroll.content()->transform(), {200, 100}, "row");
    layout();
    listen(row, "row");
    // The first row's centre is at 990 - 50 = 940. The drag goes from 980 to 920, both within the
    // row's original place, so it is the list's takeover and not a release elsewhere that prevents
    // the click.
    drag({360, 990 - 50 + 40}, {360, 990 - 50 - 20});
    EXPECT_EQ(std::count(mHeard.begin(), mHeard.end(), "row click"), 0);
    EXPECT_EQ(std::count(mHeard.begin(), mHeard.end(), "row up"), 1) << "the press ends when the list takes over";
    EXPECT_TRUE(scroll.dragging() == false);
}

TEST_F(ButtonTest, AButtonListeningToDragsTakesThem)
{
    std::vector<std::string> drags;
    mLeft->onBeginDrag.add([&](UiPointerEvent&) { drags.push_back("begin"); });
    mLeft->onDrag.add([&](UiPointerEvent& pEvent) { drags.push_back(pEvent.dragging ? "drag" : "?"); });
    mLeft->onEndDrag.add([&](UiPointerEvent&) { drags.push_back("end"); });
    // Moving 20 up ends at y 620, still inside the button's 615 to 665. Unlike a drag taken by a
    // list, one the button handles itself leaves the click in place.
    drag(LEFT, LEFT + Vec2{0, -20});
    // Stops the test before drags[1] could be read out of range. More than one drag event may come
    // between begin and end, so only the second entry and the two ends are compared.
    ASSERT_GE(drags.size(), 3u);
    EXPECT_EQ(drags.front(), "begin");
    EXPECT_EQ(drags[1], "drag");
    EXPECT_EQ(drags.back(), "end");
    EXPECT_EQ(std::count(mHeard.begin(), mHeard.end(), "left click"), 1) << "released over itself";
}

}  // namespace
