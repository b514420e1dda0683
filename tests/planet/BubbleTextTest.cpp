/*
 * Checks the bubble that appears over a planet slot: the icon and text each reason gives, how long
 * it stays, how its scale follows the camera on the map, and how it is kept within the screen. The
 * fixture builds the planet scene and hangs one bubble on slot 3, and each case switches it on
 * through shown() before calling a display method. Tests then step frames and read the bubble's
 * scale, visibility and position. The last argument of DisplayDetails and DisplayIcon decides
 * whether the bubble pops in with a new timing or just changes its form.
 */
#include "planet/BubbleText.h"

#include "PlanetSceneTest.h"
#include "data/LocalisationDatabase.h"
#include "hud/AllResourcesText.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/FakeHud.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace {

using planettest::PlanetSceneTest;
using State = Constants::BUBBLE_INFO_STATES;
using RES = Constants::RESOURCE_TYPES;

class BubbleTextTest : public PlanetSceneTest {
protected:
    void SetUp() override
    {
        // The base must build the scene first, because the next line takes the slot view's
        // transform as the bubble's parent.
        PlanetSceneTest::SetUp();
        mBubble = &BubbleText::create(slotView(3).transform());
    }
    // The slot view's displayBubble shows the bubble, then chooses its form.
    BubbleText& shown()
    {
        // A bubble that has run its time leaves itself inactive, so a loop that reuses it has to
        // switch it on again before each case.
        mBubble->gameObject().setActive(true);
        return *mBubble;
    }
    bool visible() const { return mBubble->gameObject().activeInHierarchy(); }
    std::string text() const { return mBubble->contentText->getText(); }
    // Reads the label's own switch, not that of its parents, so it tells the icon form from the
    // detailed one even if the bubble itself is hidden.
    bool textShown() const { return mBubble->contentText->gameObject().activeSelf(); }
    std::string iconName() const { return mBubble->icon->sprite().name; }
    // Frames of pSeconds in all.
    static void wait(float pSeconds) { frames(static_cast<int>(pSeconds / STEP + 0.5f)); }

    // Set anew by SetUp for each test; the scene owns the object, so nothing here deletes it.
    BubbleText* mBubble = nullptr;
};

TEST_F(BubbleTextTest, EachReasonHasItsIconAndText)
{
    const auto& texts = LocalisationDatabase::Instance();
    const Resource coal(RES::COAL, 3);
    const Resource water(RES::WATER, 2);
    // The expected pieces come from the label's own formatting function, so the test does not
    // repeat the markup of a resource.
    const std::string coalPiece = mBubble->contentText->getStringFromResource(&coal);
    const std::string waterPiece = mBubble->contentText->getStringFromResource(&water);
    std::string discovered = texts.getString("RESOURCE_DISCOVER_8");
    // Stops the test if the lookup hands back its own key. A key has no {0}, so find would return
    // npos and replace would throw.
    ASSERT_NE(discovered, "RESOURCE_DISCOVER_8");
    discovered.replace(discovered.find("{0}"), 3, coalPiece);
    std::string missing = texts.getString("not_enough_resource_for_recipe");
    missing.replace(missing.find("{0}"), 3, waterPiece);
    const struct {
        const char* name;
        State state;
        // Null for the reasons whose text names no resource.
        const Resource* resource;
        const char* icon;
        std::string text;
    } cases[] = {
        {"new coal", State::NEW_RESOURCE, &coal, "resources/coal", discovered},
        {"no power", State::NO_MORE_ENERGY, nullptr, "hud/bubble_no_power", texts.getString("not_enough_power")},
        {"water missing for the recipe", State::NO_RESOURCE_FOR_RECIPE, &water, "hud/bubble_recipe_missing", missing},
        {"a dry well", State::EMPTY_SLOT_LIQUID, nullptr, "hud/bubble_liquid_exhausted",
         texts.getString("no_more_resources_in_slot_liquid")},
        {"a worker wanted: the player's species", State::ADD_A_CIV_TO_CONSTRUCT, nullptr, "civs/bear",
         texts.getString("add_a_civ_to_build")},
        {"an emptied mine", State::EMPTY_SLOT_SOLID, nullptr, "hud/bubble_solid_exhausted",
         texts.getString("no_more_resources_in_slot_solid")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown().DisplayDetails(c.state, c.resource, true);
        EXPECT_EQ(mBubble->state, c.state);
        EXPECT_EQ(iconName(), c.icon);
        EXPECT_TRUE(textShown());
        EXPECT_EQ(text(), c.text);
        // Passing false changes the form of a bubble already on show, so the icon must stay the
        // same while the text goes.
        shown().DisplayIcon(c.state, c.resource, false);
        EXPECT_FALSE(textShown()) << "the icon form hides the text";
        EXPECT_EQ(iconName(), c.icon);
    }
    // Counts on the table ending with the emptied mine: its icon is the one still in place when no
    // resource is given. Reordering the cases means changing the icon expected here.
    shown().DisplayIcon(State::NEW_RESOURCE, nullptr, false);
    EXPECT_EQ(iconName(), "hud/bubble_solid_exhausted") << "a new resource without its resource keeps the icon";
}

TEST_F(BubbleTextTest, ABubbleStaysItsTimeAfterPoppingInThenShrinksAndHides)
{
    const struct {
        const char* name;
        std::function<void(BubbleText&)> show;
        // Seconds from the display call until the bubble is gone, pop-in and shrinking included.
        float hiddenAfter;
    } cases[] = {
        {"a reason", [](BubbleText& b) { b.DisplayIcon(State::NO_MORE_ENERGY, nullptr, true); }, 3.5f},
        {"a worker wanted", [](BubbleText& b) { b.DisplayDetails(State::ADD_A_CIV_TO_CONSTRUCT, nullptr, true); },
         6.5f},
        {"a faction's word", [](BubbleText& b) { b.DisplayFactionText("Hello", Constants::CIV_TYPES::PANDA); }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.show(shown());
        // The flag must drop at the call itself, before a frame has run, even though the previous
        // case left it true.
        EXPECT_FALSE(mBubble->hasAppeared);
        wait(0.52f);
        EXPECT_TRUE(mBubble->hasAppeared);
        EXPECT_NEAR(mBubble->transform().localScale().x, 1, 1e-3f);
        // Together with the 0.52 s above this stops 0.1 s before the limit, and the next wait goes
        // 0.1 s past it. For 3.5 s the bubble is seen at 3.4 s and gone at 3.6 s.
        wait(c.hiddenAfter - 0.62f);
        EXPECT_TRUE(visible());
        wait(0.2f);
        EXPECT_FALSE(visible());
        EXPECT_NEAR(mBubble->transform().localScale().x, 0, 1e-4f);
    }
}

TEST_F(BubbleTextTest, ASecondAppearStartsTheTimingAgainAndAFocusChangeKeepsIt)
{
    shown().DisplayIcon(State::NO_MORE_ENERGY, nullptr, true);
    wait(2);
    // Comes 2 s into the first timing, so the end moves from 3.5 s to 5.5 s. The two checks below
    // stand on either side of it.
    mBubble->DisplayIcon(State::NO_MORE_ENERGY, nullptr, true);
    wait(3.4f);
    EXPECT_TRUE(visible()) << "at 5.4 s";
    wait(0.2f);
    EXPECT_FALSE(visible()) << "at 5.6 s";

    shown().DisplayIcon(State::EMPTY_SLOT_SOLID, nullptr, true);
    wait(1);
    // With false as the last argument the timing runs on. The waits add up to 1 + 1 + 1.4 = 3.4 s,
    // still visible, then 3.6 s, hidden, which puts the end at 3.5 s from the first call.
    mBubble->DisplayDetails(State::EMPTY_SLOT_SOLID, nullptr, false);
    EXPECT_TRUE(textShown()) << "focused: the detailed form";
    wait(1);
    mBubble->DisplayIcon(State::EMPTY_SLOT_SOLID, nullptr, false);
    wait(1.4f);
    EXPECT_TRUE(visible());
    wait(0.2f);
    EXPECT_FALSE(visible()) << "the focus changes kept the first timing";
}

TEST_F(BubbleTextTest, OnTheMapABubbleKeepsItsSizeOnScreen)
{
    // Only the screen manager says the map is on screen: the views ask it, not the core's port.
    fakes::FakeHud hud;
    // The two sources disagree here, so a bubble that believed the HUD would take the planet's
    // size of 1 and miss the 0.6 expected below.
    hud.currentScreen = Constants::SCREEN_TYPES::PLANET_SCREEN;
    ScreenManager::Instance->CurrentScreen = Constants::SCREEN_TYPES::SOLAR_SYSTEM_SCREEN;
    camera().setEnabled(false);  // the zoom is the test's
    engine::Camera& main = *engine::Camera::main();
    main.setOrthographicSize(21);
    shown().DisplayIcon(State::NO_MORE_ENERGY, nullptr, true);
    wait(0.1f);
    // Changes the zoom in the middle of the pop-in and then puts it back. The bubble must still
    // end at the size for 21, with no trace of the 28 it passed through.
    main.setOrthographicSize(28);
    wait(0.1f);
    EXPECT_FALSE(mBubble->hasAppeared);
    main.setOrthographicSize(21);
    wait(0.4f);
    ASSERT_TRUE(mBubble->hasAppeared);
    // Both expected scales equal the camera size divided by 35: 21 / 35 = 0.6 here, and 35 / 35 =
    // 1 after the last zoom.
    EXPECT_NEAR(mBubble->transform().localScale().x, 0.6f, 1e-4f);
    EXPECT_NEAR(mBubble->transform().localScale().y, 0.6f, 1e-4f);
    main.setOrthographicSize(35);
    frame();
    EXPECT_NEAR(mBubble->transform().localScale().x, 1, 1e-4f) << "it follows the camera's zoom";
}

TEST_F(BubbleTextTest, ABubbleOverASlotStaysWithinTheScreen)
{
    camera().setEnabled(false);  // the view is the test's
    engine::Camera& main = *engine::Camera::main();
    const engine::Vec2 screen = engine::Screen::size();
    const engine::Vec3 slot = mBubble->transform().parent()->position();
    // Gives the left and right ends of the background in screen pixels, by projecting its world
    // corners. The range starts inverted, so the first corner replaces both ends.
    const auto edges = [&] {
        std::pair<float, float> across{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
        for (const engine::Vec3& corner : mBubble->background->rectTransform().worldCorners()) {
            const float x = main.worldToScreenPoint(corner, screen).x;
            across = {std::min(across.first, x), std::max(across.second, x)};
        }
        return across;
    };
    const struct {
        const char* name;
        float cameraSize, slotFromCentre;  // world units: the slot's side of the screen
        bool moved;
    } cases[] = {{"in the middle", 5, 0, false},
                 {"near the right edge", 5, 1.5f, true},
                 {"near the left edge", 5, -3.5f, true},
                 {"wider than the screen", 1.5f, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        main.setOrthographicSize(c.cameraSize);
        const engine::Vec3 at = main.transform().position();
        // Moves the camera instead of the slot. With slotFromCentre at 1.5 the camera stands 1.5
        // units left of the slot, which therefore shows right of the centre; height and depth are
        // kept.
        main.transform().setPosition({slot.x - c.slotFromCentre, slot.y, at.z});
        shown().DisplayDetails(State::ADD_A_CIV_TO_CONSTRUCT, nullptr, true);
        // Long enough for the pop-in to end, so the edges are measured at full scale.
        wait(1.f);
        const auto [left, right] = edges();
        // The bubble is a child of the slot, so a local x of 0 means it sits straight over it and
        // any other value means it was pushed sideways.
        EXPECT_EQ(mBubble->transform().localPosition().x != 0, c.moved);
        if (right - left <= screen.x) {
            EXPECT_GE(left, 0);
            EXPECT_LE(right, screen.x);
        } else {
            // A bubble too wide to fit must stick out equally on both sides. On a screen of 1000,
            // one of 1200 runs from -100 to 1100, and the ends add up to the screen's width.
            EXPECT_NEAR(left + right, screen.x, 1) << "centred";
        }
    }
}

TEST_F(BubbleTextTest, TheFreeStandingFormStaysOnScreenAndIsNotHidden)
{
    const std::vector<Resource> wood{{RES::WOOD, 4}};
    // One list for each placeholder, so {0} in the message becomes the wood. The outer vector
    // holds pointers, so wood has to outlive the call.
    const std::vector<const std::vector<Resource>*> lists{&wood};
    // Half its width at the scale of 0.01 it starts from stays inside the edge.
    const float reach = 3.59f - mBubble->background->rectTransform().rect().width * 0.5f * 0.01f;
    const struct {
        const char* name;
        float x, placed;
    } cases[] = {{"inside", 1, 1}, {"past the right edge", 9, reach}, {"past the left edge", -9, -reach}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown().display("Gift: {0}", {c.x, 2, 5}, 1, &lists);
        EXPECT_NEAR(mBubble->transform().position().x, c.placed, 1e-3f);
        // The depth of 5 passed in is not kept: the bubble is placed at z 0.
        EXPECT_FLOAT_EQ(mBubble->transform().position().z, 0);
        EXPECT_EQ(text(), "Gift: " + mBubble->contentText->getStringFromResource(&wood));
        wait(0.5f);
        EXPECT_NEAR(mBubble->transform().localScale().x, 1, 1e-3f);
        wait(1.1f);
        EXPECT_NEAR(mBubble->transform().localScale().x, 0, 1e-3f);
        // Unlike a bubble over a slot, this form leaves its object active at zero scale.
        EXPECT_TRUE(visible()) << "shrunk, not hidden";
    }
}

}  // namespace
