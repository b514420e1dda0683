// The gauges: a starship's cargo slider against the stock, the pie's counts, the held button released early,
// the day ring and the level ring on an empty range.

#include "hud/AllResourcesText.h"
#include "hud/CamembertGauge.h"
#include "hud/CircleGauge.h"
#include "hud/CircleResourceGauge.h"
#include "hud/GaugeButton.h"
#include "hud/ResourceGauge.h"
#include "hud/ScreenUI.h"
#include "hud/SlotMenu.h"
#include "model/StarshipStructure.h"
#include "planet/SlotViewFixture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiFactory.h"
#include "screens/InfoUI.h"

#include <gtest/gtest.h>

namespace planettest {
namespace {

using SN = Constants::STRUCTURE_NAMES;
using RES = Constants::RESOURCE_TYPES;

// Checks the game's gauges one by one, with values fed in directly and the result read from fill
// amounts, labels and stock. The cargo slider and the pie come from the scene's own panels, while
// the held button and the level ring are built on bare objects with just the images they draw. For
// the slider, ship, gauge and stock must agree at the start, because each move shifts the
// difference between the ship and the stock.
class GaugesTest : public SlotViewFixture {
protected:
    static InfoUI& panel() { return *ScreenUI::Instance->infoUI; }
    static void setStock(RES pType, int pQuantity)
    {
        // The stock offers a change and not a total, so the difference is added: from 15 to 40 it
        // adds 25, and from 40 to 15 it takes 25 away.
        stock().addPrimaryResource(static_cast<int>(pType), pQuantity - stock().getResourceQuantity(pType), false);
    }
};

TEST_F(GaugesTest, ACargoSliderLoadsWhatTheStockHoldsAndUnloadsBackIntoIt)
{
    const int index = build(SN::SHIP, true);
    // A cast to a reference throws if the slot holds something else, so a failed build ends the
    // test here.
    auto& ship = dynamic_cast<StarshipStructure&>(*slot(index).structure);
    panel().Open(ship);
    ResourceGauge* gauge = panel().getResourceGauge();
    ASSERT_NE(gauge, nullptr);
    ship.addResource(Resource(RES::WOOD, 10));
    // Starts the gauge at the 10 wood the ship already carries, out of 100, so the first move is
    // measured from the true cargo.
    gauge->init(Resource(RES::WOOD, 10), 100);
    setStock(RES::WOOD, 40);

    // Going from 10 to 70 asks for 60 more, but the stock has 40: the cargo stops at 10 + 40 = 50,
    // and the label falls back to 50 as well.
    gauge->OnResourceGaugeChangeOnSpaceShip(70);
    EXPECT_EQ(ship.getResourceInCargo(Resource(RES::WOOD, 0)).Quantity(), 50) << "only what the stock held";
    EXPECT_EQ(stock().getResourceQuantity(RES::WOOD), 0);
    EXPECT_EQ(gauge->value->text(), "50");

    // From 50 down to 20, the 30 taken off return to the stock, which was empty.
    gauge->OnResourceGaugeChangeOnSpaceShip(20);
    EXPECT_EQ(ship.getResourceInCargo(Resource(RES::WOOD, 0)).Quantity(), 20);
    EXPECT_EQ(stock().getResourceQuantity(RES::WOOD), 30);
}

TEST_F(GaugesTest, ThePieCountsUpTo998ThenReadsPlus999AndRedAtZero)
{
    CamembertGauge& pie = *SlotMenu::Instance->slotResourcePieChart;
    // The pie has two parts, so the checks below pass two values; a list of another length is
    // refused whole.
    ASSERT_EQ(pie.quantitiesText.size(), 2U);
    pie.UpdateChart({1000, 1}, 1000);
    EXPECT_EQ(pie.quantitiesText[0]->text(), "+999");
    EXPECT_EQ(pie.quantitiesText[1]->text(), "1");
    pie.UpdateChart({998, 0}, 1000);
    EXPECT_EQ(pie.quantitiesText[0]->text(), "998");
    EXPECT_EQ(pie.quantitiesText[1]->color(), AllResourcesText::RED);
    pie.UpdateChart({1, 2, 3}, 1000);
    EXPECT_EQ(pie.quantitiesText[0]->text(), "998") << "three values for two parts change nothing";
}

TEST_F(GaugesTest, AHeldButtonReleasedAtNineTenthsRunsNothingAndDrainsBack)
{
    engine::GameObject& object = engine::GameObject::create("Held");
    GaugeButton& button = object.addComponent<GaugeButton>();
    button.gaugeImage = &object.addComponent<engine::Image>();
    int runs = 0;
    button.actionEvent = [&runs] { ++runs; };
    frame();
    button.OnButtonDown();
    // 0.45 s fills nine tenths, which puts a full hold at about half a second.
    seconds(0.45f);
    EXPECT_NEAR(button.fill(), 0.9f, 0.05f);
    button.OnButtonUp();
    EXPECT_EQ(runs, 0);
    // The gauge sinks over time after the release instead of dropping to zero at once.
    seconds(1);
    EXPECT_LT(button.fill(), 0.2f);

    button.OnButtonDown();
    // Longer than the full half second, so the gauge is complete whatever little was left in it.
    seconds(0.6f);
    button.OnButtonUp();
    EXPECT_EQ(runs, 1) << "a full hold runs it on release";
}

TEST_F(GaugesTest, TheDayRingAndAnEmptyLevelRing)
{
    // Both values fit a turn of 360, twice the second argument: 450 leaves 90, a quarter of a
    // turn, and 1800 is five whole turns, which leaves nothing.
    EXPECT_FLOAT_EQ(CircleGauge::dayShare(450, 180), 0.25f);
    EXPECT_FLOAT_EQ(CircleGauge::dayShare(1800, 180), 0.f);

    engine::GameObject& object = engine::GameObject::create("Ring");
    CircleResourceGauge& ring = object.addComponent<CircleResourceGauge>();
    ring.xpCircleGauge = &object.addComponent<engine::Image>();
    ring.fullGaugeImage = &engine::GameObject::create("Full", &object.transform()).addComponent<engine::Image>();
    // Equal bounds make a range of zero, which has no share to work out; the ring is then drawn
    // full, with its full image on.
    ring.minXpValue = 5;
    ring.maxXpValue = 5;
    ring.UpdateInfos(Resource(RES::ASCENSION, 0));
    EXPECT_FLOAT_EQ(ring.xpCircleGauge->fillAmount(), 1.f) << "an empty range is drawn full";
    EXPECT_TRUE(ring.fullGaugeImage->gameObject().activeSelf());
    // The range is now 100 wide and starts at 5, so 30 stands at (30 - 5) / 100 = 0.25.
    ring.maxXpValue = 105;
    ring.UpdateInfos(Resource(RES::ASCENSION, 30));
    EXPECT_FLOAT_EQ(ring.xpCircleGauge->fillAmount(), 0.25f);
    EXPECT_FALSE(ring.fullGaugeImage->gameObject().activeSelf());
}

}  // namespace
}  // namespace planettest
