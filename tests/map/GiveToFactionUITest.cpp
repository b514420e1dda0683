/*
 * Checks the gift panel from choosing a quantity to the faction's thanks. Each test sets the
 * wanted resource and the stock, calls init() with the faction, picks a quantity and then gives
 * it. The quantity, the slider and the text have to agree after each change, and the stock is
 * checked again at the moment of giving.
 */
#include "FactionDealTest.h"

#include "map/GiveToFactionUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

#include <functional>

namespace maptest {
namespace {

using GiveToFactionUITest = FactionDealTest;

// A gift raises the faction's satisfaction by its score over 100, truncated, plus the diplomacy bonus, and is
// thanked by how much it gained; giving nothing costs one point.
TEST_F(GiveToFactionUITest, AGiftGainsItsWorthAndTheDiplomacyBonus)
{
    struct Case {
        const char* name;
        int diplomacy, quantity, score, gain;
        const char* thanks;
    };
    // The first row is 30 * 4 / 100 = 1.2, cut to 1, plus 2 for diplomacy, so 3. In the last row
    // the diplomacy bonus does not soften the lost point.
    const Case cases[] = {
        {"worth 1.2 with diplomacy 2", 2, 30, 4, 3, "thanks_2"},
        {"worth 7", 0, 100, 7, 7, "thanks_3"},
        {"worth half a point", 0, 50, 1, 0, "thanks_1"},
        {"worth 2.5", 0, 50, 5, 2, "thanks_2"},
        {"worth 6", 0, 100, 6, 6, "thanks_3"},
        {"nothing given", 2, 0, 7, -1, "thanks_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Satisfaction starts at 0, so the value read after the gift is the gain itself.
        Faction& faction = trader(0);
        faction.wantedResourceType = RES::IRON;
        // The stock of 200 covers the largest gift of 100, so no case is cut down by the limit.
        holdOnly({{RES::IRON, 200}});
        setScore(RES::IRON, c.score);
        setResearchParam(Constants::RESEARCH_TYPES::DIPLOMACY, static_cast<float>(c.diplomacy));
        openMap();
        ASSERT_TRUE(map().Select(mini(*faction.listOfPlanets.front())));
        auto& gift = panelOnItsOwn<GiveToFactionUI>();
        gift.init(faction);
        gift.addResources(c.quantity);
        gift.giveButton->press();
        frame();
        EXPECT_EQ(faction.Satisfaction(), c.gain);
        EXPECT_EQ(held(RES::IRON), 200 - c.quantity);
        EXPECT_EQ(bubbleOf(*faction.listOfPlanets.front()), text(c.thanks));
        TearDown();
    }
}

// The quantity stays within 0 .. the stock, from the buttons and the slider alike, and the panel shows it over the
// stock.
TEST_F(GiveToFactionUITest, TheQuantityGivenIsHeldWithinTheStock)
{
    Faction& faction = trader(0);
    faction.wantedResourceType = RES::COAL;
    holdOnly({{RES::COAL, 40}});
    auto& gift = panelOnItsOwn<GiveToFactionUI>();
    gift.init(faction);
    const Resource unit(RES::COAL, 1);
    EXPECT_EQ(gift.descriptionTxt->getText(),
              TextUtilsPG::replaceText(text("GIFT_TO_FACTION_DESCRIPTION"),
                                       {gift.descriptionTxt->getStringFromResource(&unit)}));
    struct Step {
        const char* name;
        std::function<void()> act;
        int given;
    };
    // The steps share one panel and run in order, each starting from the quantity the last one
    // left. The second minus finds 0 and stays there. Dragging the slider to 12.6 ends at 13,
    // while 7.9 handed straight to onValueChange() is cut to 7.
    const Step steps[] = {
        {"opened", [] {}, 0},
        {"plus", [&] { gift.plusButton->press(); }, 1},
        {"minus twice", [&] { gift.minusButton->press(), gift.minusButton->press(); }, 0},
        {"100 over a stock of 40", [&] { gift.addResources(100); }, 40},
        {"the slider dragged to 12.6", [&] { gift.giveSlider->setValue(12.6f); }, 13},
        {"a slider value of 7.9", [&] { gift.onValueChange(7.9f); }, 7},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(gift.quantityGiven, step.given);
        // The slider must follow the quantity even when a button or a direct call changed it.
        EXPECT_FLOAT_EQ(gift.giveSlider->value(), static_cast<float>(step.given));
        EXPECT_FLOAT_EQ(gift.giveSlider->maxValue(), 40);
        EXPECT_EQ(gift.giveResourceTxt->text(),
                  std::to_string(step.given) + "/" +
                      AllResourcesText::getBasicStringFromResource(Resource(RES::COAL, 40)));
    }
}

// A gift the stock no longer covers gives nothing and gains nothing; a faction gone meanwhile takes nothing.
TEST_F(GiveToFactionUITest, AGiftThatCannotBePaidGainsNothing)
{
    Faction& faction = trader(0);
    faction.wantedResourceType = RES::IRON;
    // At a score of 100 each unit is worth a full point, so a gift wrongly counted would show
    // clearly.
    setScore(RES::IRON, 100);
    holdOnly({{RES::IRON, 30}});
    auto& gift = panelOnItsOwn<GiveToFactionUI>();
    gift.init(faction);
    gift.addResources(20);
    // The stock drops behind the panel's back, after 20 were chosen, so only Give() can notice it.
    game().allResources.getResource(RES::IRON)->setQuantity(10);
    gift.Give();
    EXPECT_EQ(faction.Satisfaction(), 0);
    EXPECT_EQ(held(RES::IRON), 10);
    EXPECT_EQ(gift.quantityGiven, 10) << "held to the stock left";

    // The id is read first because the faction is not to be used once it has left the system's
    // list.
    const std::uint32_t id = faction.Id();
    faction.listOfPlanets.front()->faction = nullptr;
    std::erase_if(system().factions, [id](const auto& pHeld) { return pHeld->Id() == id; });
    // The 10 chosen are now covered by the 10 in stock, so only the missing faction can stop this
    // gift.
    gift.Give();
    EXPECT_EQ(held(RES::IRON), 10);
}

}  // namespace
}  // namespace maptest
