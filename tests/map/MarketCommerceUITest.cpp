/*
 * Checks the barter panel: what it lists, how a quantity given becomes a quantity offered, and
 * what a trade takes and adds. Each test sets the player's stock and the resource scores, creates
 * the panel and calls initDropDownLists, which fills both lists for one faction and starts at a
 * quantity of 1. Quantity changes then go through the panel's own controls, and Trade is judged by
 * the stock on both sides. Stock and scores must be in place before the lists are filled.
 */
#include "FactionDealTest.h"

#include "map/GivResourcesButton.h"
#include "map/MarketCommerceUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

#include <functional>
#include <vector>

namespace maptest {
namespace {

using MarketCommerceUITest = FactionDealTest;

// Wood is given for the faction's first offer, stone.
TEST_F(MarketCommerceUITest, TheOfferFollowsTheWorthOfWhatIsGivenAndTheCommerceBonus)
{
    struct Case {
        const char* name;
        int scoreGiven, quantity, scoreTaken;
        float commerce;
        int offer;
    };
    // The offers fit worth given over worth asked, times three quarters, truncated, and then the
    // bonus, truncated again. First row: 3 x 20 / 2 = 30, three quarters is 22.5, so 22, and a
    // quarter more is 27.5, so 27. Truncating only at the end would give 28. Last row: 40 / 5 = 8,
    // then 6, then 9. A score of 0 on either side gives 0, which also covers the division.
    const Case cases[] = {
        {"a quarter more with commerce", 3, 20, 2, 0.25f, 27},
        {"worth less than one unit", 1, 3, 4, 0, 0},
        {"a worthless resource given", 0, 50, 2, 0, 0},
        {"a worthless resource asked for", 5, 50, 0, 0, 0},
        {"three quarters, truncated", 1, 10, 5, 0, 1},
        {"a bonus below one unit", 1, 10, 5, 0.5f, 1},
        {"the bonus floored", 1, 40, 5, 0.5f, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rebuilds the whole scene. The framework already ran SetUp before the body and
        // runs TearDown after it, so both must bear being repeated.
        SetUp();
        Faction& faction = trader(20);
        holdOnly({{RES::WOOD, 200}});
        setScore(RES::WOOD, c.scoreGiven);
        setScore(RES::STONE, c.scoreTaken);
        setResearchParam(Constants::RESEARCH_TYPES::COMMERCE, c.commerce);
        auto& market = panelOnItsOwn<MarketCommerceUI>();
        market.initDropDownLists(faction);
        // The panel opens at 1, so one less than the wanted quantity is added.
        market.addQuantity(c.quantity - 1);
        ASSERT_EQ(market.PlayerResourceList.size(), 1u);
        EXPECT_EQ(market.PlayerResourceList[0].Quantity(), c.quantity);
        ASSERT_FALSE(market.FactionResourceList.empty());
        EXPECT_EQ(market.FactionResourceList[0].PrimaryType(), RES::STONE);
        EXPECT_EQ(market.FactionResourceList[0].Quantity(), c.offer);
        EXPECT_EQ(market.dropDownFaction->caption()->text(),
                  AllResourcesText::getBasicStringFromResource(Resource(RES::STONE, c.offer)));
        const bool on = c.offer > 0;
        EXPECT_EQ(market.canTrade(), on);
        EXPECT_EQ(market.tradeButton->interactable(), on);
        // Called for the refused cases too: Trade has to refuse by itself, not rely on the
        // disabled button.
        market.Trade();
        // In the first case 200 wood become 180 and the stone goes from 0 to 27; a refused trade
        // leaves both as they were.
        EXPECT_EQ(held(RES::WOOD), on ? 200 - c.quantity : 200);
        EXPECT_EQ(held(RES::STONE), c.offer);
        TearDown();
    }
}

// The quantity asked stays within 1 .. the stock, whichever control sets it.
TEST_F(MarketCommerceUITest, TheQuantityGivenIsHeldWithinTheStock)
{
    Faction& faction = trader(20);
    holdOnly({{RES::WOOD, 120}});
    auto& market = panelOnItsOwn<MarketCommerceUI>();
    market.initDropDownLists(faction);
    struct Step {
        const char* name;
        std::function<void()> act;
        int given;
    };
    // The steps build on one another, so their order matters. Taking one off after the 500 must
    // give 119: the excess is dropped at once, not remembered. The slider's fraction is cut, 37.8
    // to 37, and its 0 is raised to 1.
    const Step steps[] = {
        {"opened", [] {}, 1},
        {"500 added over a stock of 120", [&] { market.addQuantity(500); }, 120},
        {"one taken off after that", [&] { market.addQuantity(-1); }, 119},
        {"lowered far below 1", [&] { market.addQuantity(-1000); }, 1},
        {"the slider on 37.8", [&] { market.onValueChange(37.8f); }, 37},
        {"the slider on 0", [&] { market.onValueChange(0.f); }, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(market.PlayerResourceList[0].Quantity(), step.given);
        EXPECT_FLOAT_EQ(market.giveSlider->value(), static_cast<float>(step.given));
        // The upper end stays the stock, whatever quantity is chosen.
        EXPECT_FLOAT_EQ(market.giveSlider->maxValue(), 120);
        EXPECT_EQ(market.dropDownPlayer->caption()->text(),
                  std::to_string(step.given) + "/" +
                      AllResourcesText::getBasicStringFromResource(Resource(RES::WOOD, 120)));
    }
}

// The lists hold the stocked resources that can be given, the first one chosen, and the faction's offer, where only
// an ally's last resource (the one it adds) is green.
TEST_F(MarketCommerceUITest, TheListsHoldWhatCanBeGivenAndWhatIsOffered)
{
    struct Case {
        const char* name;
        int satisfaction;
        std::vector<RES> offered;
    };
    // 20 and 45 lie on either side of the 40 from which the ally's extra resource is expected.
    const Case cases[] = {
        {"a friend", 20, {RES::STONE, RES::IRON, RES::COAL}},
        {"an ally", 45, {RES::STONE, RES::IRON, RES::COAL, RES::SAND}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Faction& faction = trader(c.satisfaction);
        // Science is held in plenty so that its absence from the list comes from its kind and not
        // from an empty stock.
        holdOnly({{RES::STONE, 30}, {RES::IRON, 4}, {RES::SCIENCE_UNIT, 50}});
        setScore(RES::IRON, 10);
        setScore(RES::STONE, 2);
        auto& market = panelOnItsOwn<MarketCommerceUI>();
        market.initDropDownLists(faction);
        std::vector<RES> given;
        for (const Resource& entry : market.PlayerResourceList) {
            given.push_back(entry.PrimaryType());
        }
        // The comparison covers the order too: index 0 is stone and index 1 iron, which the
        // selection further down relies on.
        EXPECT_EQ(given, (std::vector<RES>{RES::STONE, RES::IRON})) << "no wood held, science is abstract";
        EXPECT_EQ(market.dropDownPlayer->value(), 0);
        std::vector<RES> offered;
        for (const Resource& entry : market.FactionResourceList) {
            offered.push_back(entry.PrimaryType());
        }
        EXPECT_EQ(offered, c.offered);
        const auto& options = market.dropDownFaction->options();
        ASSERT_EQ(options.size(), c.offered.size());
        for (std::size_t i = 0; i < options.size(); ++i) {
            // The colour is a tag at the very start of the option's text. For an ally only index
            // 3, the sand, may carry it; for a friend none may.
            const bool green = options[i].text.starts_with("<color=#00DD00>");
            EXPECT_EQ(green, c.satisfaction >= 40 && i + 1 == options.size()) << i;
        }
        // Choosing iron after asking for 20 stone gives the 4 iron held, and the offers follow it.
        market.addQuantity(19);
        // The quantity of 20 chosen for stone cannot carry over, since only 4 iron are held.
        market.dropDownPlayer->setValue(1);
        EXPECT_EQ(market.currentPlayerIndex, 1);
        EXPECT_EQ(market.playerQuantity, 4);
        EXPECT_EQ(market.dropDownPlayer->caption()->text(),
                  "4/" + AllResourcesText::getBasicStringFromResource(Resource(RES::IRON, 4)));
        // 4 x 10 / 2 = 20, of which three quarters are offered.
        EXPECT_EQ(market.FactionResourceList[0].Quantity(), 15) << "4 iron of 10 are worth 20 stone of 2";
        TearDown();
    }
}

// Nothing changes hands while a list is empty, and a payment that fails receives nothing.
TEST_F(MarketCommerceUITest, ATradeThatCannotBePaidReceivesNothing)
{
    // The three blocks share this faction and scene; each resets the stock with holdOnly and makes
    // its own panel.
    Faction& faction = trader(20);
    setScore(RES::WOOD, 4);
    setScore(RES::STONE, 1);
    {
        SCOPED_TRACE("the player holds nothing that can be given");
        holdOnly({});
        auto& market = panelOnItsOwn<MarketCommerceUI>();
        market.initDropDownLists(faction);
        EXPECT_TRUE(market.PlayerResourceList.empty());
        EXPECT_FALSE(market.tradeButton->interactable());
        market.Trade();
        EXPECT_EQ(held(RES::STONE), 0);
    }
    {
        SCOPED_TRACE("the faction offers nothing");
        holdOnly({{RES::WOOD, 50}});
        Faction& bare = addFaction(addPlanet("Bare", 1.3f, 0.2f), 20);
        // With its planets taken away the faction has nothing to offer, while its satisfaction
        // stays that of a partner who trades.
        bare.listOfPlanets.clear();
        auto& market = panelOnItsOwn<MarketCommerceUI>();
        market.initDropDownLists(bare);
        EXPECT_TRUE(market.FactionResourceList.empty());
        EXPECT_FALSE(market.canTrade());
        market.Trade();
        EXPECT_EQ(held(RES::WOOD), 50);
    }
    {
        SCOPED_TRACE("the stock spent since the quantity was chosen");
        holdOnly({{RES::WOOD, 50}});
        auto& market = panelOnItsOwn<MarketCommerceUI>();
        market.initDropDownLists(faction);
        market.addQuantity(19);
        // 20 wood of 4 for stone of 1 is 80, and three quarters of that is 60.
        ASSERT_EQ(market.FactionResourceList[0].Quantity(), 60);
        // The stock falls below the 20 already chosen. The payment must then fail as a whole:
        // neither the 5 wood left nor a part of the stone may move.
        game().allResources.getResource(RES::WOOD)->setQuantity(5);
        market.Trade();
        EXPECT_EQ(held(RES::WOOD), 5);
        EXPECT_EQ(held(RES::STONE), 0);
        EXPECT_EQ(market.PlayerResourceList[0].Quantity(), 5) << "the panel shows the stock left";
    }
}

// A trade with the faction's planet selected on the map ends with its thanks.
TEST_F(MarketCommerceUITest, ATradeEndsWithTheFactionsThanks)
{
    Faction& faction = trader(20);
    holdOnly({{RES::WOOD, 50}});
    setScore(RES::WOOD, 2);
    setScore(RES::STONE, 1);
    openMap();
    // The thanks are spoken by the planet on the map, so the map must be open with that planet
    // selected before the trade.
    ASSERT_TRUE(map().Select(mini(*faction.listOfPlanets.front())));
    auto& market = panelOnItsOwn<MarketCommerceUI>();
    market.initDropDownLists(faction);
    market.Trade();
    frame();
    EXPECT_EQ(bubbleOf(*faction.listOfPlanets.front()), text("thanks"));
    // One wood of 2 for stone of 1 is worth 2, three quarters is 1.5, and 1 is received.
    EXPECT_EQ(held(RES::STONE), 1);
}

// The developers' control is there only while the debug switch is on, and adds 100000 of the chosen resource.
TEST_F(MarketCommerceUITest, TheDebugControlExistsOnlyInDebugRuns)
{
    // The switch is global to the process, so its value is kept here and put back at the end for
    // the tests that follow.
    const bool before = Constants::IS_DEBUG;
    Faction& faction = trader(20);
    holdOnly({});
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "shipped");
        Constants::IS_DEBUG = debug;
        auto& market = panelOnItsOwn<MarketCommerceUI>();
        market.initDropDownLists(faction);
        frame();
        // Checked through the panel's pointer and again through the object tree, so that neither a
        // stale pointer nor an orphaned control goes unnoticed.
        EXPECT_EQ(market.givResourcesButton != nullptr, debug);
        EXPECT_EQ(market.gameObject().getComponentInChildren<GivResourcesButton>() != nullptr, debug);
        if (debug) {
            GivResourcesButton& control = *market.givResourcesButton;
            EXPECT_EQ(control.resourceDropDown->options().size(),
                      static_cast<std::size_t>(Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES));
            // The resource's enum value serves as the option's index, so the options must be in
            // enum order.
            control.resourceDropDown->setValue(static_cast<int>(RES::IRON));
            control.addButton->press();
            // The stock was emptied above, so what is held is exactly the amount added.
            EXPECT_EQ(held(RES::IRON), GivResourcesButton::AMOUNT);
            Constants::IS_DEBUG = false;
            // Hiding and showing the panel makes it look at the switch again; the frame after it
            // lets the removal take effect.
            market.gameObject().setActive(false);
            market.gameObject().setActive(true);
            frame();
            EXPECT_EQ(market.gameObject().getComponentInChildren<GivResourcesButton>(), nullptr)
                << "gone once the switch is off";
        }
    }
    Constants::IS_DEBUG = before;
}

}  // namespace
}  // namespace maptest
