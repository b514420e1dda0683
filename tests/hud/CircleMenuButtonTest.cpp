// Ring buttons: the buy state of the selected structure, building by holding, acting on release, and the tint
// that follows the stock.
#include "RingMenuTest.h"
#include "data/LocalisationDatabase.h"
#include "hud/AllResourcesText.h"
#include "hud/StructureInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace ringtest {
namespace {

// Drives the ring's buttons by their press and release handlers, with frames run in between to
// stand for the length of the hold. Each test works on an empty slot found at the start, opens
// either the categories or the house ring there, and sets the stock to make the hut affordable or
// not. Structure buttons need a full hold on the selected structure, while category and close
// buttons act on release, and none acts while the ring is in transition. The stock, the ground
// flag and the menu's buy state together decide the tint, the price line and the buy button.
class CircleMenuButtonTest : public RingMenuTest {
protected:
    void SetUp() override
    {
        RingMenuTest::SetUp();
        index = emptySlot();
        // A negative index means no free slot was found; stopping here keeps the tests from
        // opening a ring on a slot that does not exist.
        ASSERT_GE(index, 0);
    }
    // The house ring, its first button (the hut) selected.
    CircleMenuButton& openHouses()
    {
        openStructures(index, BUTTON::MENU_HABITATION);
        CircleMenuButton* first = menu().buttons().front();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot
        // be used in a function that returns a reference.
        EXPECT_EQ(first->structName, Constants::STRUCTURE_NAMES::HOUSE);
        EXPECT_EQ(menu().selectedButton(), first);
        return *first;
    }
    static float alpha(const CircleMenuButton& pButton) { return pButton.structureSprite->color().a; }
    int buildings() const
    {
        // A slot counts only if it holds a structure and that structure is a house, so a name left
        // on an empty slot adds nothing.
        return static_cast<int>(std::ranges::count_if(planet().slots, [](const auto& pSlot) {
            return pSlot->hasStructure() && pSlot->structureName == Constants::STRUCTURE_NAMES::HOUSE;
        }));
    }
    int index = -1;
};

TEST_F(CircleMenuButtonTest, TheBuyStateOfTheSelectedStructureFollowsItsPriceAndGround)
{
    struct Case {
        const char* name;
        bool affordable;
        bool compatible;
        bool canBuy;
        // "price" for the price list, "incompatible" for the ground's text, "unchanged" for what it was.
        const char* priceLine;
        bool red;
    };
    // Buying needs both the stock and the ground. The ground's text wins over the price whether or
    // not the stock is enough, while a structure that is merely too dear leaves the price line
    // alone and shows itself only by the red cursor.
    const Case cases[] = {
        {"affordable on its ground", true, true, true, "price", false},
        {"affordable on forbidden ground", true, false, false, "incompatible", true},
        {"unaffordable on forbidden ground", false, false, false, "incompatible", true},
        {"unaffordable on its ground", false, true, false, "unchanged", true},
    };
    CircleMenuButton& hut = openHouses();
    AllResourcesText& price = *menu().descriptionInfo->priceText;
    // Built by the same label that will show it and kept before the loop, which overwrites the
    // label's text in each row.
    const std::string list = price.getStringFromResource(&*hut.resourcesPricesList);
    const std::string incompatible = LocalisationDatabase::Instance().getString(StructureInfo::NOT_COMPATIBLE_KEY);
    // Should the lookup hand back the key itself for a missing entry, the comparison in the loop
    // would pass on a text no player should see.
    ASSERT_NE(incompatible, StructureInfo::NOT_COMPATIBLE_KEY) << "the text exists";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A known text and colour before each row, so that "unchanged" can be told from a text
        // left by the row before.
        price.setText("before");
        price.resourceText->setColor(engine::Color::white());
        // Set before setCanBuyStructure, which combines this flag with the affordability passed to
        // it.
        hut.onCompatibleGround = c.compatible;
        menu().setCanBuyStructure(hut, c.affordable);
        EXPECT_EQ(menu().canBuyStructure(), c.canBuy);
        const std::string expected = std::string(c.priceLine) == "price"          ? list
                                     : std::string(c.priceLine) == "incompatible" ? incompatible
                                                                                  : std::string("before");
        EXPECT_EQ(price.getText(), expected);
        // The row that writes no price line makes no promise about its colour either, so only its
        // cursor is checked for red.
        if (std::string(c.priceLine) != "unchanged") {
            EXPECT_EQ(price.resourceText->color(), c.red ? AllResourcesText::RED : engine::Color::white());
        }
        EXPECT_EQ(menu().selectedButtonCursor->color(), c.red ? AllResourcesText::RED : engine::Color::white());
        EXPECT_EQ(menu().buyButton->activeSelf(), c.canBuy);
    }
    EXPECT_EQ(menu().buyButton->getComponent<engine::Image>()->sprite().name, "hud/ring/home_build")
        << "what it stands for, not an empty ring";
}

TEST_F(CircleMenuButtonTest, AThreeSecondHoldBuildsOnceAndPaysOnce)
{
    // Given before the ring opens, so the hut is already affordable when it is selected and the
    // press can start the gauge.
    give(RES::WOOD, 500);
    give(RES::STONE, 500);
    CircleMenuButton& hut = openHouses();
    ASSERT_TRUE(menu().canBuyStructure());
    const int wood = stock().getResourceQuantity(RES::WOOD);
    const int stone = stock().getResourceQuantity(RES::STONE);
    const int before = buildings();
    hut.OnButtonPress();
    frames(static_cast<int>(0.25f / STEP));
    // A quarter of a second should fill about half the gauge; the wide bounds allow for the frame
    // step.
    EXPECT_GT(hut.gaugeImage->fillAmount(), 0.3f);
    EXPECT_LT(hut.gaugeImage->fillAmount(), 0.7f);
    EXPECT_EQ(buildings(), before) << "not yet at half the hold";
    // Three seconds in all, several times the length of the hold, so a gauge that began again
    // while still pressed would build or charge a second time.
    frames(static_cast<int>(2.75f / STEP));
    hut.OnButtonUp();
    EXPECT_EQ(buildings(), before + 1);
    // The hut's shipped price: 25 wood.
    EXPECT_EQ(stock().getResourceQuantity(RES::WOOD), wood - 25);
    EXPECT_EQ(stock().getResourceQuantity(RES::STONE), stone);
    EXPECT_TRUE(slotAt(index).hasStructure());
    settle();
    EXPECT_FALSE(menu().isDisplayed()) << "building closes the menu";
}

TEST_F(CircleMenuButtonTest, ReleasingBeforeTheHoldEndsBuildsNothing)
{
    give(RES::WOOD, 500);
    give(RES::STONE, 500);
    CircleMenuButton& hut = openHouses();
    const int before = buildings();
    hut.OnButtonPress();
    // Close to a full hold but short of it, so only the early release can be what stops the
    // building.
    frames(static_cast<int>(0.4f / STEP));
    hut.OnButtonUp();
    // The gauge is emptied and hidden by the release itself, with no frame in between.
    EXPECT_EQ(hut.gaugeImage->fillAmount(), 0);
    EXPECT_FALSE(hut.gaugeImage->gameObject().activeSelf());
    // Waits longer than the rest of the hold would have taken, to catch a building that came late.
    frames(static_cast<int>(1 / STEP));
    EXPECT_EQ(buildings(), before);
}

TEST_F(CircleMenuButtonTest, ASelectedStructureThatCannotBeBoughtNeverFillsItsGauge)
{
    // Emptied before the ring opens, so the hut is selected in a state in which it cannot be
    // bought.
    emptyStock();
    CircleMenuButton& hut = openHouses();
    ASSERT_FALSE(menu().canBuyStructure());
    const int clicks = hut.clicks;
    hut.OnButtonPress();
    frames(static_cast<int>(3 / STEP));
    EXPECT_EQ(hut.gaugeImage->fillAmount(), 0);
    EXPECT_EQ(hut.clicks, clicks);
    hut.OnButtonUp();
    // Zero outright and not a count from before: this planet is expected to start with no house.
    EXPECT_EQ(buildings(), 0);
    EXPECT_TRUE(menu().isDisplayed());
}

TEST_F(CircleMenuButtonTest, ACategoryButtonActsOnceOnRelease)
{
    openCategories(index);
    CircleMenuButton& category = *button(BUTTON::MENU_HABITATION);
    const int clicks = category.clicks;
    category.OnButtonPress();
    frames(static_cast<int>(2 / STEP));
    EXPECT_EQ(category.clicks, clicks) << "holding does nothing";
    // The category must not open during the hold either, however long it lasts; the ring changes
    // only after the release.
    EXPECT_EQ(menu().currentBuildStructureType(), TYPES::NONE);
    category.OnButtonUp();
    EXPECT_EQ(category.clicks, clicks + 1);
    // The click is counted at once, but the new ring comes through a transition that has to end
    // before the type is read.
    settle();
    EXPECT_EQ(menu().currentBuildStructureType(), TYPES::HABITATION);
}

TEST_F(CircleMenuButtonTest, AButtonTappedWhileTheRingScalesDoesNothing)
{
    openCategories(index);
    // Looked up before the tap, while the ring of categories is still the one on show.
    CircleMenuButton& close = *button(BUTTON::CLOSE);
    tap(*button(BUTTON::MENU_HABITATION));
    // Makes sure the transition is really running, as otherwise the close button would act and the
    // test would show nothing about the block.
    ASSERT_TRUE(menu().DuringTransistion());
    const int clicks = close.clicks;
    close.OnButtonUp();
    EXPECT_EQ(close.clicks, clicks);
}

TEST_F(CircleMenuButtonTest, TheTintFollowsARisingStockWithNoTap)
{
    emptyStock();
    CircleMenuButton& hut = openHouses();
    EXPECT_NEAR(alpha(hut), CircleMenuButton::UNAFFORDABLE_ALPHA, 1e-6);
    EXPECT_FALSE(menu().buyButton->activeSelf());
    give(RES::WOOD, 15);
    EXPECT_NEAR(alpha(hut), CircleMenuButton::UNAFFORDABLE_ALPHA, 1e-6) << "ten of the hut's 25 wood still missing";
    // 15 and 10 make exactly the 25 wood of the price, so the tint clears at equality, with no tap
    // or new selection.
    give(RES::WOOD, 10);
    EXPECT_NEAR(alpha(hut), 1, 1e-6);
    EXPECT_TRUE(menu().canBuyStructure());
    EXPECT_TRUE(menu().buyButton->activeSelf());
    hut.onCompatibleGround = false;
    // The hut costs no stone; the single stone is there only to change the stock, which makes the
    // button work out its tint again with the new ground flag.
    give(RES::STONE, 1);
    EXPECT_NEAR(alpha(hut), CircleMenuButton::UNAFFORDABLE_ALPHA, 1e-6) << "forbidden ground stays greyed";
}

TEST_F(CircleMenuButtonTest, CloseClosesTheRingAndTheHomeRingComesBack)
{
    openCategories(index);
    tap(*button(BUTTON::CLOSE));
    settle();
    EXPECT_FALSE(menu().isDisplayed());
    EXPECT_TRUE(menu().homeMenuButtons->gameObject().activeSelf());
    EXPECT_EQ(control().ControlState(), STATE::NORMAL);
}

}  // namespace
}  // namespace ringtest
