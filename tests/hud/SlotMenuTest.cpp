// The slot ring: which categories it offers, where its buttons stand, its transitions, its pool and the selection
// of a structure.
#include "RingMenuTest.h"
#include "data/GoogleSheetDatabase.h"
#include "game/GameManager.h"
#include "hud/AllResourcesText.h"
#include "hud/BottomPlanetUI.h"
#include "hud/ScreenUI.h"
#include "hud/StructureInfo.h"
#include "hud/UIManager.h"
#include "model/NaturalStructure.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"
#include "screens/InfoUI.h"
#include "support/FakeScreens.h"
#include "support/SceneDriver.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace ringtest {
namespace {

// Checks the slot ring from its plain geometry up to finger input. The layout test passes its own
// lists to a static function; the others open a ring on an empty slot or focus a deposit, act
// through taps, keys or selectSlot, and let the transition settle before they read the ring, the
// control state and the camera. Settling matters because a slot selected during a ring change is
// ignored. Loops go on using the same menu and button pool, so they close the menu before the next
// pass.
class SlotMenuTest : public RingMenuTest {};

// A ring has as many positions as buttons but at least eight, so short rings keep a spacing of 45
// degrees. Close or back takes the last position: with eight that is 7 x 45 = 315 degrees,
// wherever it stood in the list. The other buttons keep the position of their own index, so a back
// button listed first leaves the top empty and the next button stands at 45.
TEST_F(SlotMenuTest, RingsKeepEightPositionsAtLeastClockwiseFromTheTopWithBackAndCloseLast)
{
    struct Case {
        const char* name;
        std::vector<BUTTON> buttons;
        float radius;
        std::vector<double> degrees;
    };
    const std::vector<BUTTON> twelve(12, BUTTON::BUILD_STRUCTURE);
    std::vector<BUTTON> structures = twelve;
    structures.push_back(BUTTON::BACK);
    std::vector<double> thirteenths;
    // Twelve structures and back exceed eight, so the circle is cut into thirteen steps of about
    // 27.7 degrees and back lands on the twelfth, near 332.
    for (int p = 0; p < 13; ++p) {
        thirteenths.push_back(360.0 / 13 * p);
    }
    const Case cases[] = {
        {"three categories and close",
         {BUTTON::MENU_HABITATION, BUTTON::MENU_ENERGIE, BUTTON::MENU_FOOD, BUTTON::CLOSE},
         SlotMenu::CATEGORY_RADIUS,
         {0, 45, 90, 315}},
        {"back first still goes last", {BUTTON::BACK, BUTTON::BUILD_STRUCTURE}, SlotMenu::STRUCTURE_RADIUS, {315, 45}},
        {"twelve structures and back", structures, SlotMenu::STRUCTURE_RADIUS, thirteenths},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto offsets = SlotMenu::layout(c.buttons, c.radius);
        ASSERT_EQ(offsets.size(), c.degrees.size());
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            // Angles run clockwise from the top, hence sine for x and cosine for y: 90 degrees
            // gives (radius, 0), the right-hand side.
            const double angle = c.degrees[i] * std::numbers::pi / 180;
            EXPECT_NEAR(offsets[i].x, std::sin(angle) * c.radius, 1e-5) << "button " << i;
            EXPECT_NEAR(offsets[i].y, std::cos(angle) * c.radius, 1e-5) << "button " << i;
        }
    }
}

TEST_F(SlotMenuTest, TheCategoryRingOffersWhatCanBeBuiltInTableOrderWithCloseOnTheLastPosition)
{
    const int index = emptySlot();
    ASSERT_GE(index, 0);
    openCategories(index);
    ASSERT_EQ(control().ControlState(), STATE::BUILD_MENU);
    const auto list = kinds();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back(), BUTTON::CLOSE);
    EXPECT_NE(std::ranges::find(list, BUTTON::MENU_FOOD), list.end()) << "a planet with air offers the farm";
    const auto offsets = SlotMenu::layout(list, SlotMenu::CATEGORY_RADIUS);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The placed buttons are compared with the layout computed from the same list of kinds,
        // which holds only if list and buttons share one order.
        const engine::Vec3 at = menu().buttons()[i]->transform().localPosition();
        EXPECT_NEAR(at.x, offsets[i].x, 1e-5);
        EXPECT_NEAR(at.y, offsets[i].y, 1e-5);
        EXPECT_NEAR(menu().buttons()[i]->transform().localScale().x, 1, 1e-4) << "scaled in";
    }
}

TEST_F(SlotMenuTest, AnAirlessPlanetAtLevelOneHasNoFoodButtonAndTheNextCategoriesMoveUp)
{
    ASSERT_EQ(game().AscensionLevel(), 1);
    // Set before the ring opens, as the categories are chosen at that moment.
    planet().planetCycle = Constants::PLANET_CYCLE::NONE;
    openCategories(emptySlot());
    const auto list = kinds();
    EXPECT_EQ(std::ranges::find(list, BUTTON::MENU_FOOD), list.end()) << "the farm needs air";
    // What is offered follows the table's order with no gap.
    std::vector<BUTTON> expected;
    // Builds the expected list by walking the category table and asking the menu about each entry.
    // This checks order and gaps; that food is really missing is checked separately above.
    for (const SlotMenu::Category& category : SlotMenu::categories()) {
        if (menu().HaveOneOrMoreStructureInCategorie(category.type)) {
            expected.push_back(category.button);
        }
    }
    expected.push_back(BUTTON::CLOSE);
    EXPECT_EQ(list, expected);
    const auto offsets = SlotMenu::layout(list, SlotMenu::CATEGORY_RADIUS);
    // Leaves out the close button, which takes the last position and not the one of its index. The
    // others must stand on the first places of an eight-position ring, without a hole where food
    // would have been.
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        EXPECT_NEAR(menu().buttons()[i]->transform().localPosition().x, SlotMenu::ringOffset(int(i), 8, 2).x, 1e-5);
        EXPECT_NEAR(offsets[i].y, SlotMenu::ringOffset(int(i), 8, 2).y, 1e-5);
    }
}

TEST_F(SlotMenuTest, ATapDuringARingChangeIsIgnoredAndOneAfterTheLayOutIsTaken)
{
    const int first = emptySlot();
    // The search goes on after the first slot, so the two differ as long as another empty one
    // exists.
    const int second = emptySlot(first + 1);
    ASSERT_NE(first, second);
    openCategories(first);
    tap(*button(BUTTON::MENU_HABITATION));
    // This fixture's frames() takes a count, so seconds are divided by the step. At 0.2 s the
    // change must still be running, which the next assertion makes sure of.
    frames(static_cast<int>(0.2f / STEP));
    ASSERT_TRUE(menu().DuringTransistion());
    menu().selectSlot(slotView(second));
    EXPECT_EQ(menu().CurrentSlotView(), &slotView(first)) << "ignored 0.2 s into the change";
    settle();
    ASSERT_FALSE(menu().DuringTransistion());
    ASSERT_EQ(menu().currentBuildStructureType(), TYPES::HABITATION);
    // The same call that was ignored during the change. With a structure ring open it moves to the
    // new slot and stays in the category, so the new ring ends with back and not with close.
    menu().selectSlot(slotView(second));
    EXPECT_EQ(menu().CurrentSlotView(), &slotView(second));
    settle();
    EXPECT_EQ(menu().currentBuildStructureType(), TYPES::HABITATION) << "the category is kept for the new slot";
    EXPECT_EQ(kinds().back(), BUTTON::BACK);
}

TEST_F(SlotMenuTest, TappingTheOpenSlotAgainClosesTheMenuAndTheHomeRingComesBack)
{
    const int index = emptySlot();
    openCategories(index);
    ASSERT_FALSE(menu().homeMenuButtons->gameObject().activeSelf());
    // Selecting the slot that is already open works as a toggle and closes the menu.
    menu().selectSlot(slotView(index));
    settle();
    EXPECT_FALSE(menu().isDisplayed());
    EXPECT_TRUE(menu().buttons().empty());
    EXPECT_EQ(control().ControlState(), STATE::NORMAL);
    EXPECT_TRUE(menu().homeMenuButtons->gameObject().activeSelf());
}

// Each cycle goes through categories, structures and categories again. If a change took new
// buttons before giving back the old ones, the number made would exceed the largest ring.
TEST_F(SlotMenuTest, TenOpenCloseCyclesMakeNoMoreButtonsThanTheLargestRing)
{
    const int index = emptySlot();
    std::size_t largest = 0;
    for (int cycle = 0; cycle < 10; ++cycle) {
        openCategories(index);
        largest = std::max(largest, menu().buttons().size());
        tap(*button(BUTTON::MENU_HABITATION));
        settle();
        largest = std::max(largest, menu().buttons().size());
        tap(*button(BUTTON::BACK));
        settle();
        largest = std::max(largest, menu().buttons().size());
        menu().hideMenu();
        settle();
        ASSERT_TRUE(menu().buttons().empty());
    }
    EXPECT_LE(menu().buttonsMade(), static_cast<int>(largest));
    // With the menu closed, each button ever made has to be back in the pool; a smaller number
    // would mean that one was lost on the way.
    EXPECT_EQ(menu().pooledButtons().size(), static_cast<std::size_t>(menu().buttonsMade()));
}

TEST_F(SlotMenuTest, APooledButtonReusedFirstInANewRingShowsItsDescriptionAndCursor)
{
    // A structure ring at least as large as the category ring takes every button made so far, so a tap on
    // another slot hands the ring's own buttons out again in order: the selected one comes first.
    game().setAscensionLevel(10);
    const int first = emptySlot();
    const int second = emptySlot(first + 1);
    openCategories(first);
    const std::size_t categoryRing = menu().buttons().size();
    // BACK is not a category's button, so it serves as the mark for none found.
    BUTTON large = BUTTON::BACK;
    for (const SlotMenu::Category& category : SlotMenu::categories()) {
        const auto& rows = GoogleSheetDatabase::Instance->getStructures(category.type);
        const auto open =
            std::ranges::count_if(rows, [](const auto& pRow) { return game().CanHaveAccessToThisStructure(pRow); });
        // The one added is the ring's back button. A category ring of 6 buttons, for example,
        // needs a category with at least 5 open structures.
        if (static_cast<std::size_t>(open) + 1 >= categoryRing) {
            large = category.button;
            break;
        }
    }
    ASSERT_NE(large, BUTTON::BACK) << "a category with a ring as large as the categories'";
    tap(*button(large));
    settle();
    // The pointer is kept across the ring change, since a button goes to the pool and comes out
    // again as the same object.
    CircleMenuButton* selected = menu().buttons().front();
    ASSERT_EQ(menu().selectedButton(), selected);
    // An empty pool shows that the ring holds every button, so the next ring can only be made from
    // these.
    ASSERT_TRUE(menu().pooledButtons().empty());

    menu().selectSlot(slotView(second));
    settle();
    ASSERT_EQ(menu().buttons().front(), selected) << "reused first from the pool";
    EXPECT_EQ(menu().selectedButton(), selected);
    // The old and the new selection are the same object, so comparing pointers cannot tell them
    // apart. The description and the cursor show that the button was selected anew after its
    // return from the pool.
    EXPECT_TRUE(menu().descriptionInfo->gameObject().activeSelf());
    EXPECT_TRUE(menu().selectedButtonCursor->gameObject().activeSelf());
    EXPECT_FALSE(menu().descriptionInfo->nameText->text().empty());
}

TEST_F(SlotMenuTest, EscapeGoesBackFromAFocusedSlotAndClosesTheBuildMenu)
{
    const int index = emptySlot();
    openCategories(index);
    // Down and up are a frame apart so that the press is seen by a frame. One press is enough to
    // leave the category ring.
    key(engine::InputEvent::Type::KeyDown, engine::Key::Back);
    frame();
    key(engine::InputEvent::Type::KeyUp, engine::Key::Back);
    settle();
    EXPECT_FALSE(menu().isDisplayed());
    EXPECT_EQ(control().ControlState(), STATE::NORMAL);
}

TEST_F(SlotMenuTest, AResourceLinkTappedInTheRingsDescriptionOpensTheEncyclopediaOverTheRing)
{
    const int index = emptySlot();
    openStructures(index, BUTTON::MENU_HABITATION);
    CircleMenuButton* house = button(BUTTON::BUILD_STRUCTURE);
    ASSERT_NE(house, nullptr);
    tap(*house);
    settle();
    ASSERT_EQ(menu().selectedButton(), house);
    engine::Label& price = *menu().descriptionInfo->priceText->resourceText;
    // Each entry carries the link's rectangle in its second part. Without a link there would be
    // nothing to tap, so the price's text is given with the failure.
    const auto links = price.linkRects();
    ASSERT_FALSE(links.empty()) << price.text();
    const engine::Rect link = links.front().second;
    const engine::Canvas* canvas = price.rectTransform().canvas();
    ASSERT_NE(canvas, nullptr);
    // The rectangle is in the label's own space. Its middle is taken through the label's world
    // transform and then the canvas's to reach screen coordinates, which is what an injected touch
    // needs.
    const engine::Vec2 at = canvas->worldToScreen(engine::Screen::size())
                                .then(engine::Affine2D::world(price.transform()))
                                .apply({link.x + link.width / 2, link.y + link.height / 2});
    ASSERT_TRUE(price.linkAt(at).has_value()) << "the middle of the link";
    // Asks for the object the touch would really hit. Something lying over the price would take
    // the tap even though the point is within the link.
    const engine::GameObject* hit = engine::UiEventSystem::raycast(at);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit, &price.gameObject()) << "the finger reaches the price, not " << hit->name();

    const std::uint32_t before = game().time;
    engine::Input::inject(engine::InputEvent::down(1, at));
    frame();
    engine::Input::inject(engine::InputEvent::up(1, at));
    frame();
    EXPECT_EQ(control().ControlState(), STATE::ENCYCLOPEDIA);
    // One second of frames, in which the game's time must not move at all.
    frames(static_cast<int>(1 / STEP));
    EXPECT_EQ(game().time, before) << "the clock stops under the encyclopedia";
    GameManager::Instance->displayEncyclopedia(false);
    frames(static_cast<int>(2 / STEP));
    // Closing the encyclopedia leads back to the build menu it was opened from and not to NORMAL,
    // and the ring is still there.
    EXPECT_EQ(control().ControlState(), STATE::BUILD_MENU);
    EXPECT_TRUE(menu().isDisplayed());
    {
        // The same tap, with screens that have an encyclopedia, opens the link: the finger did reach it.
        fakes::FakeScreens screens;
        engine::Input::inject(engine::InputEvent::down(1, at));
        frame();
        engine::Input::inject(engine::InputEvent::up(1, at));
        frame();
        ASSERT_EQ(screens.log.calls.size(), 1U);
        // Searching backwards from position 0 finds the text only at the very start, so this is a
        // test for a prefix. The resource at the end of the id is left open.
        EXPECT_EQ(screens.log.calls.front().rfind("OpenEncyclopedia \"ENCYCLOPEDIA-RESOURCES-", 0), 0U);
        // Leaves the encyclopedia through the control, so that the Escape below meets the ring
        // again.
        control().hideEncyclopedia();
    }
    key(engine::InputEvent::Type::KeyDown, engine::Key::Back);
    frame();
    key(engine::InputEvent::Type::KeyUp, engine::Key::Back);
    settle();
    EXPECT_EQ(control().ControlState(), STATE::NORMAL) << "and the ring still closes";
}

TEST_F(SlotMenuTest, ABuiltSlotsFocusIsLeftByThePanelsCloseAndKeptByEscapeAndTaps)
{
    // A deposit: its focus opens the structure panel, whose close is the way out.
    int deposit = -1;
    for (const auto& slot : planet().slots) {
        // The cast gives null for an empty slot as well as for another kind of structure, so both
        // are passed over.
        if (slot->isVisibleByPlayer && dynamic_cast<const NaturalStructure*>(slot->structure.get())) {
            deposit = slot->indexInPlanet;
            break;
        }
    }
    ASSERT_GE(deposit, 0);
    // Wraps round the planet: with 12 slots, the neighbour of slot 11 is slot 0.
    const int neighbour = (deposit + 1) % static_cast<int>(planet().slots.size());
    // Works out the slot's place when the action runs, not when the cases are listed, because by
    // then the camera has turned towards the focused slot and the places have moved.
    const auto onScreen = [](SlotView& pSlot) {
        return engine::Camera::main()->worldToScreenPoint(pSlot.transform().find(SlotView::COLLIDER_NAME)->position(),
                                                          {720, 1280});
    };
    const auto tapAt = [](engine::Vec2 pScreen) {
        engine::Input::inject(engine::InputEvent::down(1, pScreen));
        frame();
        engine::Input::inject(engine::InputEvent::up(1, pScreen));
        frame();
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        bool leaves;
    };
    const Case cases[] = {
        {"Escape goes back one level, to the same panel",
         [] {
             key(engine::InputEvent::Type::KeyDown, engine::Key::Back);
             frame();
             key(engine::InputEvent::Type::KeyUp, engine::Key::Back);
         },
         false},
        {"a tap on empty space",
         [&] {
             tapAt({40, 160});
         },
         false},
        {"a tap on the next slot", [&] { tapAt(onScreen(slotView(neighbour))); }, false},
        {"a tap on the focused slot", [&] { tapAt(onScreen(slotView(deposit))); }, false},
        {"the panel's close",
         [] {
             engine::Transform* close = ScreenUI::Instance->infoUI->transform().find("Close");
             // A fatal assertion returns only from this lambda. The checks after the action still
             // run, and report that the focus was not left.
             ASSERT_NE(close, nullptr);
             driver::SceneDriver::tap(*close->gameObject().getComponent<engine::RectTransform>());
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case focuses the deposit afresh. The assertions that follow make sure that there is
        // a focus to lose, with the panel open and the camera following.
        menu().selectSlot(slotView(deposit));
        settle();
        ASSERT_EQ(control().ControlState(), STATE::SLOT_FOCUS);
        ASSERT_TRUE(ScreenUI::Instance->isDisplayingInfo()) << "the structure panel is open";
        ASSERT_EQ(camera().state, MainCamera::STATE::FOLLOW);
        // The point used for empty space must not lie over the UI, or that case would be tapping a
        // panel instead.
        ASSERT_FALSE(engine::Input::isPointerOverUi({40, 160}));
        // The remainder brings the angle into -180 to 180, so full turns count as none: 350 reads
        // as -10. The same form is used below to check that the camera is upright.
        ASSERT_GT(std::abs(std::remainder(camera().transform().rotationZ(), 360.f)), 1) << "turned to the slot";
        c.act();
        settle();
        if (!c.leaves) {
            EXPECT_EQ(control().ControlState(), STATE::SLOT_FOCUS);
            EXPECT_TRUE(ScreenUI::Instance->isDisplayingInfo());
            EXPECT_TRUE(ScreenUI::Instance->infoUI->gameObject().activeSelf()) << "the panel and its close are up";
            EXPECT_EQ(menu().CurrentSlotView(), &slotView(deposit));
            // The focus was kept, so it is ended by hand; the next case would otherwise select the
            // slot that is already open.
            menu().hideMenu();
            settle();
            continue;
        }
        EXPECT_FALSE(menu().isDisplayed());
        EXPECT_EQ(control().ControlState(), STATE::NORMAL);
        EXPECT_FALSE(ScreenUI::Instance->isDisplayingInfo());
        EXPECT_EQ(camera().slotTarget, nullptr);
        const engine::Vec3 at = camera().transform().position();
        EXPECT_NEAR(at.x, 0, 1e-3f) << "the camera is back out";
        EXPECT_NEAR(at.y, 0, 1e-3f);
        EXPECT_NEAR(camera().orthographicSize(), MainCamera::defaultOrthographicSize, 0.05f);
        EXPECT_NEAR(std::remainder(camera().transform().rotationZ(), 360.f), 0, 1e-3f) << "upright again";
        EXPECT_TRUE(menu().homeMenuButtons->gameObject().activeSelf()) << "the HUD is back";
        EXPECT_TRUE(UIManager::Instance->bottomPlanetUI->gameObject().activeSelf());
        EXPECT_TRUE(UIManager::Instance->communUI->activeSelf());

        // Nothing refuses the slot afterwards.
        menu().selectSlot(slotView(deposit));
        // Read without a frame in between: the slot must be accepted at once, with nothing left
        // over from the close that would make the menu ignore it.
        EXPECT_EQ(control().ControlState(), STATE::SLOT_FOCUS);
        menu().hideMenu();
        settle();
    }
}

}  // namespace
}  // namespace ringtest
