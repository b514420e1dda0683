// Research, ascension and the bonus operations of the game record.
#include "model/GameInfo.h"

#include "model/GameRecordFixture.h"
#include "model/NaturalStructure.h"
#include "model/Planet.h"
#include "platform/core/Log.h"
#include "support/FakeHud.h"
#include "support/FakePlanetScene.h"
#include "support/FakeScreens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

using namespace recordtest;
using EV = EventManager::EVENT_TYPE;
using VO = Constants::VICTORY_OPTION;

namespace {

// Each test starts from a running game whose two victory thresholds stand at 99, out of reach, so
// that levels and researches can be gained without ending the game. A test about winning lowers
// the threshold it needs.
class ResearchTest : public WithGameRecord {
protected:
    void SetUp() override
    {
        WithGameRecord::SetUp();
        game->StartNewGame(scenario(VO::DOMINATION | VO::NB_RESEARCH));
        // The thresholds are written after StartNewGame(), because they belong to the scenario
        // that the started game holds.
        game->CurrentVictoryScenario()->thresholdDomination = 99;
        game->CurrentVictoryScenario()->thresholdNbResearch = 99;
    }
    // Makes a resource known while leaving its stock at 0. The first unit of a new type brings an
    // ascension reward, so a test that checks the ascension stock calls this first and sets that
    // stock with hold() afterwards.
    void discover(RES pType)
    {
        game->allResources.addPrimaryResource(static_cast<int>(pType), 1);
        hold(pType, 0);
    }
};

// Each row runs on a record of its own with a research table of one row, so a research acquired
// for one case can't add to the next.
TEST_F(ResearchTest, EveryBonusFollowsItsResearchParameter)
{
    struct Case {
        const char* name;
        RT research;
        // nullopt: the research is not acquired, whatever the table says.
        std::optional<float> param;
        // Returning double lets int and float bonuses share one table. A double holds every 32-bit
        // int exactly, so the row near the largest int is compared without rounding.
        std::function<double(const GameInfo&)> bonus;
        double expected;
    };
    // The inner lambda is called long after time() has returned, so it must capture pTime by
    // value; a reference would dangle.
    const auto time = [](int pTime) {
        return [pTime](const GameInfo& pGame) { return pGame.getTimeForConstructionWithBonus(pTime); };
    };
    // In the share bonuses the floor falls on the share, not on the result. Construction time 10
    // at 0.25 saves 2.5, floored to 2, which leaves 8, where flooring the result would give 7.
    // Weapon damage 15 at 0.5 adds 7.5, floored to 7, for 22. A critical chance of 0.05 at 0.5
    // gains 0.025, floored to 0, so it stays as it was. Exploration, resistance and diplomacy use
    // the whole part of the parameter itself: 1.9 reveals 3 + 1 = 4 slots.
    const Case cases[] = {
        {"construction time, not acquired", RT::CONSTRUCTION, std::nullopt, time(100), 100},
        {"construction time floors the saving", RT::CONSTRUCTION, 0.25f, time(10), 8},
        {"construction time of 0", RT::CONSTRUCTION, 0.5f, time(0), 0},
        {"ascension per day", RT::EVOLUTION, 0.5f, [](const GameInfo& g) { return g.getAscentionWithResearch(7); }, 10},
        {"ascension per day, not acquired", RT::EVOLUTION, std::nullopt,
         [](const GameInfo& g) { return g.getAscentionWithResearch(7); }, 7},
        {"food eaten", RT::RATIONING, 0.3f, [](const GameInfo& g) { return g.getFoodEatenWithResearch(10); }, 7},
        // 10 x 0.7f is 7 in floats, where doubles would floor 6.99999988 to 6.
        {"food eaten, a share that floats round up", RT::RATIONING, 0.7f,
         [](const GameInfo& g) { return g.getFoodEatenWithResearch(10); }, 3},
        {"slots revealed, not acquired", RT::EXPLORATION, std::nullopt,
         [](const GameInfo& g) { return g.getNbslotReveal(); }, 3},
        {"slots revealed drop the fraction", RT::EXPLORATION, 1.9f,
         [](const GameInfo& g) { return g.getNbslotReveal(); }, 4},
        {"critical chance floors the share alone", RT::TRANSANIMALI, 0.5f,
         [](const GameInfo& g) { return g.getCriticalRessourceBonus(0.05f); }, 0.05f},
        {"critical chance", RT::TRANSANIMALI, 2.0f, [](const GameInfo& g) { return g.getCriticalRessourceBonus(1.5f); },
         4.5},
        {"housing", RT::POPULATION, 0.2f, [](const GameInfo& g) { return g.getNbWorkerWithResearchBonus(12); }, 14},
        {"weapon range", RT::WEAPON_RANGE, 0.5f, [](const GameInfo& g) { return g.getWeaponRange(5.0f); }, 7},
        {"resistance drops the fraction", RT::RESISTANCE, 2.9f,
         [](const GameInfo& g) { return g.getCivResistenceWithResearch(10); }, 12},
        {"diplomacy", RT::DIPLOMACY, 3.99f, [](const GameInfo& g) { return g.getDiplomacyBonus(); }, 3},
        {"diplomacy, not acquired", RT::DIPLOMACY, std::nullopt,
         [](const GameInfo& g) { return g.getDiplomacyBonus(); }, 0},
        {"energy", RT::ENERGY, 0.25f, [](const GameInfo& g) { return g.getEnergieWithResearchBonus(9); }, 11},
        {"planet range adds the whole parameter", RT::ASTRONOMY, 0.5f,
         [](const GameInfo& g) { return g.getPlanetRangeWithBonus(2.0f); }, 2.5},
        {"speed on the preferred ground", RT::TRANSANIMALII, 0.25f,
         [](const GameInfo& g) { return g.getSpeedOnPrefGroundBonus(1.0f); }, 1.25},
        {"weapon damage", RT::WEAPON_DAMAGE, 0.5f, [](const GameInfo& g) { return g.getWeaponDamage(15); }, 22},
        {"trade", RT::COMMERCE, 0.1f, [](const GameInfo& g) { return g.getTradeBonus(25); }, 27},
        {"shield charge", RT::SHIELD_CHARGE, 1.0f, [](const GameInfo& g) { return g.getShieldChargeWithBonus(8); }, 16},
        {"pollution has no research", RT::ECOLOGY, 0.5f,
         [](const GameInfo& g) { return g.getPollutionWithResearchBonus(8); }, 8},
        {"a bonus near the largest int stays an int", RT::ENERGY, 1.0f,
         [](const GameInfo& g) { return g.getEnergieWithResearchBonus(std::numeric_limits<int>::max()); },
         std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameInfo& record = GameInfo::create();
        // The row is in the table even when the research is not acquired, with 0.75 as its
        // parameter. A bonus that read the table without checking the acquired level would turn
        // the construction time of 100 into 25.
        setResearchRows({researchRow(c.research, 1, c.param.value_or(0.75f))});
        if (c.param) {
            record.AcquiredFreeResearch(c.research);
        }
        // The tolerance is four steps of a double, far finer than a float. That is why the
        // critical chance row expects 0.05f: a plain 0.05 differs from the widened float and would
        // fail.
        EXPECT_DOUBLE_EQ(c.bonus(record), c.expected);
    }
}

TEST_F(ResearchTest, TheCivPriceFollowsCulture)
{
    hub().constantsSo->CIV_ASCENTION_PRICE = 300;
    EXPECT_EQ(game->getCivCostInAscention(), 300);
    // A quarter of 300 is 75, and the research takes it off the price: 300 - 75 = 225.
    acquire(RT::CULTURE, 0.25f);
    EXPECT_EQ(game->getCivCostInAscention(), 225);
}

TEST_F(ResearchTest, ARefundKeepsTheFlooredShareOfEachPriceEntry)
{
    StructureSO::ArtificialStructureStruct row;
    row.listOfResourcesPrices = {Resource(RES::WOOD, 3), Resource(RES::STONE, 1)};
    EXPECT_TRUE(game->getPriceForDestructStructure(row).empty());

    acquire(RT::RECYCLING, 0.5f);
    // Half of 3 wood is 1.5, floored to 1. Half of 1 stone is 0.5, floored to 0, and an entry of 0
    // is left out of the refund, hence a single entry.
    const auto refund = game->getPriceForDestructStructure(row);
    ASSERT_EQ(refund.size(), 1u);
    EXPECT_EQ(refund[0].PrimaryType(), RES::WOOD);
    EXPECT_EQ(refund[0].Quantity(), 1);

    // A deposit's refund follows its own research.
    NaturalStructure forest;
    forest.listOfExternalResources = {Resource(RES::WOOD, 9)};
    // Recycling is already acquired at this point, so the empty refund shows that it has no say
    // over deposits.
    EXPECT_TRUE(game->getPriceForDestructStructure(forest).empty());
    // 9 x 0.34 is 3.06, floored to 3.
    acquire(RT::TERRAFORMATIONI, 0.34f);
    ASSERT_EQ(game->getPriceForDestructStructure(forest).size(), 1u);
    EXPECT_EQ(game->getPriceForDestructStructure(forest)[0].Quantity(), 3);
}

// Leaving level n costs 500 x 2^(n - 1), so level 11 asks 500 x 1024 = 512000. The minimum of a
// level is the maximum of the one before it, and level 1 starts at 0.
TEST_F(ResearchTest, AscensionPricesDoubleFromLevelToLevel)
{
    EXPECT_EQ(game->getAscensionPrice().PrimaryType(), RES::ASCENSION);
    EXPECT_EQ(game->getAscensionPrice().Quantity(), 500);
    game->setAscensionLevel(11);
    EXPECT_EQ(game->getAscensionPrice().Quantity(), 512000);
    EXPECT_EQ(game->getMaxXpForLevel(0), 0);
    EXPECT_EQ(game->getMaxXpForLevel(3), 2000);
    EXPECT_EQ(game->getMinXpForLevel(1), 0);
    EXPECT_EQ(game->getMinXpForLevel(3), 1000);
    // A stock equal to a price already counts as the next level: 499 is level 1 and 500 is level
    // 2. Level 3 runs from 1000 up to 1999.
    EXPECT_EQ(game->calculateAscensionLevel(499), 1);
    EXPECT_EQ(game->calculateAscensionLevel(500), 2);
    EXPECT_EQ(game->calculateAscensionLevel(1999), 3);
}

TEST_F(ResearchTest, ThePriceTableKeepsRisingWhereThirtyTwoBitsWouldWrap)
{
    const auto& entries = game->xpForLevel.entries();
    for (std::size_t i = 1; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i], 2 * entries[i - 1]) << "entry " << i;
    }
    // The largest stock still finds a level: the search never runs off the table.
    EXPECT_EQ(game->calculateAscensionLevel(std::numeric_limits<int>::max()), 24);
    // Prices read past entry 22 are capped, yet out of reach of any stock.
    for (int level = 23; level <= 31; ++level) {
        EXPECT_GT(game->getMaxXpForLevel(level), Constants::RESSOURCE_QUANTITY_MAX) << "level " << level;
    }
}

// The stock is exactly the price of the first level, 500, which must be enough. Both cases pay the
// same; they differ in whether the granted science units are a discovery, whose reward lands in
// the ascension stock after the payment.
TEST_F(ResearchTest, BuyingALevelPaysExactlyItsPriceAndGrantsScienceUnits)
{
    struct Case {
        const char* name;
        bool scienceDiscovered;
        int ascensionAfter;
    };
    // The first science units ever gained bring the discovery reward.
    const Case cases[] = {{"science units already known", true, 0},
                          {"science units new", false, AllResources::DISCOVERY_ASCENSION_REWARD}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameInfo& record = GameInfo::create();
        record.StartNewGame(scenario());
        // discover() works through the fixture's pointer, so it has to follow the new record
        // before the helpers are used.
        game = &record;
        if (c.scienceDiscovered) {
            discover(RES::SCIENCE_UNIT);
        }
        // Set after discover(), so the reward for that discovery is overwritten and doesn't
        // distort the amount left at the end.
        hold(RES::ASCENSION, 500);
        // Day 6 sets the purchase apart from the point that StartNewGame() records on day 0, so
        // the history has to grow by one.
        record.nbDaysElapsed = 6;
        const std::size_t points = record.ascentionLevelByCycle.size();

        EXPECT_TRUE(record.canBuyAscentionLevel(record.allResources));
        EXPECT_TRUE(record.BuyAscensionLevel(record.allResources));

        EXPECT_EQ(record.AscensionLevel(), 2);
        EXPECT_EQ(stock(RES::ASCENSION), c.ascensionAfter);
        EXPECT_EQ(stock(RES::SCIENCE_UNIT), GameInfo::SCIENCE_UNIT_PER_LEVEL);
        ASSERT_EQ(record.ascentionLevelByCycle.size(), points + 1);
        EXPECT_EQ(record.ascentionLevelByCycle.back(), (engine::Vec2{6, 2}));
    }
}

TEST_F(ResearchTest, AShortStockBuysNoLevelAndChangesNothing)
{
    // One unit below the price of 500. The refusal must come before any change: a payment, a grant
    // or a history point made ahead of the check would show in the values below.
    hold(RES::ASCENSION, 499);
    const std::size_t points = game->ascentionLevelByCycle.size();
    EXPECT_FALSE(game->canBuyAscentionLevel(game->allResources));
    EXPECT_FALSE(game->BuyAscensionLevel(game->allResources));
    EXPECT_EQ(game->AscensionLevel(), 1);
    EXPECT_EQ(stock(RES::ASCENSION), 499);
    EXPECT_EQ(stock(RES::SCIENCE_UNIT), 0);
    EXPECT_EQ(game->ascentionLevelByCycle.size(), points);
}

// The same purchase with no view registered, and with the HUD and the screens faked: the model ends alike, and
// only the fakes see the calls the views are owed.
TEST_F(ResearchTest, ALevelBoughtWithOrWithoutViewsEndsAlike)
{
    struct Outcome {
        int level;
        int ascension;
        int science;
        bool operator==(const Outcome&) const = default;
    };
    // Builds a new record for each run, so both purchases start from the same state and a
    // difference can come only from the registered views. The expected outcome is level 2, 700 -
    // 500 = 200 ascension and 500 science units.
    const auto buy = [this] {
        GameInfo& record = GameInfo::create();
        record.StartNewGame(scenario(VO::DOMINATION));
        // With 99 as threshold, level 2 posts progress toward domination but no victory, so
        // exactly one notice is expected.
        record.CurrentVictoryScenario()->thresholdDomination = 99;
        game = &record;
        discover(RES::SCIENCE_UNIT);
        hold(RES::ASCENSION, 700);
        record.BuyAscensionLevel(record.allResources);
        return Outcome{record.AscensionLevel(), stock(RES::ASCENSION), stock(RES::SCIENCE_UNIT)};
    };

    const Outcome alone = buy();
    // Declared outside the block so that the outcome outlives the fakes, which exist just for the
    // second purchase.
    std::optional<Outcome> withViews;
    {
        fakes::FakeHud hud;
        fakes::FakeScreens screens;
        withViews = buy();
        EXPECT_TRUE(screens.displayNewLevel());
        ASSERT_EQ(hud.notices.size(), 1u);
        EXPECT_EQ(hud.notices.front().eventType, EV::EVENT_DOMINATION);
        EXPECT_TRUE(hud.notices.front().isAnAlert);
    }
    EXPECT_EQ(alone, (Outcome{2, 200, 500}));
    EXPECT_EQ(withViews, alone);
}

TEST_F(ResearchTest, ReachingTheDominationLevelWins)
{
    // The game starts at level 1, so the first upgrade reaches 2, one short of the threshold, and
    // the second reaches 3 and wins.
    game->CurrentVictoryScenario()->thresholdDomination = 3;
    game->UpgradeAscentionLevel();
    EXPECT_FALSE(game->hasReachedVictory());
    game->UpgradeAscentionLevel();
    EXPECT_TRUE(game->hasReachedVictory());
    EXPECT_EQ(GameManager::Instance->victoryConditionReached, VO::DOMINATION);
}

// The price starts at 500 and doubles with the count of researches bought. The fundamental
// research takes its share off that: 500 x 0.75 = 375, then 1000 x 0.75 = 750.
TEST_F(ResearchTest, ResearchPricesFollowTheCountAndTheFundamentalDiscount)
{
    setResearchRows({researchRow(RT::FONDAMENTAL_RESEARCH, 1, 0.25f), researchRow(RT::ENERGY, 1, 0.5f)});
    EXPECT_EQ(game->getPriceForNextResearch(), 500);
    game->nbResearchAcquired = 1;
    EXPECT_EQ(game->getPriceForNextResearch(), 1000);

    game->AcquiredFreeResearch(RT::FONDAMENTAL_RESEARCH);
    game->nbResearchAcquired = 0;
    EXPECT_EQ(game->getPriceForNextResearch(), 375);
    game->nbResearchAcquired = 1;
    EXPECT_EQ(game->getPriceForNextResearch(), 750);
}

TEST_F(ResearchTest, BuyingAResearchPaysItsPriceAndCountsIt)
{
    setResearchRows({researchRow(RT::ENERGY, 2, 0.5f)});
    discover(RES::SCIENCE_UNIT);
    // The first price is 500, so 120 remain. The next research costs 1000, which is why nothing
    // more can be bought at the end.
    hold(RES::SCIENCE_UNIT, 620);
    game->nbDaysElapsed = 5;
    ASSERT_TRUE(game->canBuyNextResearch());

    EXPECT_TRUE(game->AcquiredResearch(hub().researchSo->listOfResearchStruct[0], game->getPriceForNextResearch()));

    EXPECT_EQ(stock(RES::SCIENCE_UNIT), 120);
    EXPECT_EQ(game->getResearchLevel(RT::ENERGY), 1);
    EXPECT_FLOAT_EQ(game->getResearchParam(RT::ENERGY), 0.5f);
    EXPECT_EQ(game->nbResearchAcquired, 1);
    // The point carries the count before this purchase.
    ASSERT_FALSE(game->nbResearchByCycle.empty());
    EXPECT_EQ(game->nbResearchByCycle.back(), (engine::Vec2{5, 0}));
    EXPECT_TRUE(PlayerInfo::Instance().IsUnlockResearch(RT::ENERGY));
    EXPECT_FALSE(game->canBuyNextResearch());
}

TEST_F(ResearchTest, TheResearchCountTowardItsVictoryPostsEachStep)
{
    setResearchRows({researchRow(RT::ENERGY, 2, 0.5f), researchRow(RT::GEOLOGY, 2, 0)});
    game->CurrentVictoryScenario()->thresholdNbResearch = 2;
    // Built after the game has started, so it collects the notices of the two purchases alone. A
    // price of 0 spares the test any stock.
    fakes::FakeHud hud;
    game->AcquiredResearch(hub().researchSo->listOfResearchStruct[0], 0);
    EXPECT_FALSE(game->hasReachedVictory());
    game->AcquiredResearch(hub().researchSo->listOfResearchStruct[1], 0);
    EXPECT_TRUE(game->hasReachedVictory());
    // The first purchase posts its step; the second posts its own step and then the victory, which
    // therefore comes last.
    ASSERT_EQ(hud.notices.size(), 3u);
    EXPECT_EQ(hud.notices[0].eventType, EV::EVENT_RESEARCH_ADDED);
    EXPECT_EQ(hud.notices[2].eventType, EV::EVENT_VICTORY);
}

TEST_F(ResearchTest, AResearchRowOfNoTypeIsRefusedBeforeAnythingIsPaid)
{
    discover(RES::SCIENCE_UNIT);
    hold(RES::SCIENCE_UNIT, 900);
    // The capture has to exist before the refused call in order to see its log line.
    engine::LogCapture logs;
    EXPECT_FALSE(game->AcquiredResearch(researchRow(RT::NONE, 1, 0.5f), 500));
    EXPECT_EQ(stock(RES::SCIENCE_UNIT), 900);
    EXPECT_EQ(game->nbResearchAcquired, 0);
    EXPECT_TRUE(game->nbResearchByCycle.empty());
    EXPECT_TRUE(logs.contains("cannot be bought"));
}

TEST_F(ResearchTest, PastTheEndOfThePriceTableNoResearchIsBuyable)
{
    discover(RES::SCIENCE_UNIT);
    hold(RES::SCIENCE_UNIT, Constants::RESSOURCE_QUANTITY_MAX);
    // With 23 bought, the price would be 500 x 2^23 = 4194304000, more than an int can hold. It
    // must read as too expensive rather than wrap to a small or negative amount that the full
    // stock could pay.
    for (int count : {23, 29}) {
        game->nbResearchAcquired = count;
        EXPECT_GT(game->getPriceForNextResearch(), Constants::RESSOURCE_QUANTITY_MAX) << count;
        EXPECT_FALSE(game->canBuyNextResearch()) << count;
    }
    // Even with a discount the entries beyond 32 bits stay out of reach.
    acquire(RT::FONDAMENTAL_RESEARCH, 0.9f);
    game->nbResearchAcquired = 23;
    EXPECT_GT(game->getPriceForNextResearch(), Constants::RESSOURCE_QUANTITY_MAX);
    // These counts have no price entry, and -1 would index before the table. The answer is the
    // largest int, undiscounted although the fundamental research is still in force.
    for (int count : {30, 31, -1}) {
        game->nbResearchAcquired = count;
        EXPECT_FALSE(game->canBuyNextResearch()) << count;
        EXPECT_EQ(game->getPriceForNextResearch(), std::numeric_limits<int>::max()) << count;
    }
}

TEST_F(ResearchTest, FreeResearchesNeitherCountNorUnlockNorGoBack)
{
    setResearchRows({researchRow(RT::SPY, 1, 0.5f), researchRow(RT::SPY, 2, 0.9f)});
    game->AcquiredFreeResearch(RT::SPY);
    EXPECT_TRUE(game->hasAcquiredResearch(RT::SPY));
    EXPECT_EQ(game->nbResearchAcquired, 0);
    EXPECT_FALSE(PlayerInfo::Instance().IsUnlockResearch(RT::SPY));

    // Two methods with nearly the same name behave differently. AcquireFreeResearch() raises a
    // research to the given level and leaves a higher one alone, so asking for 2 after 3 changes
    // nothing. AcquiredFreeResearch() writes level 1 whatever was there.
    game->AcquireFreeResearch(RT::SPY, 3);
    EXPECT_EQ(game->getResearchLevel(RT::SPY), 3);
    EXPECT_TRUE(game->hasAcquiredResearch(RT::SPY, 3));
    game->AcquireFreeResearch(RT::SPY, 2);
    EXPECT_EQ(game->getResearchLevel(RT::SPY), 3);
    // A granted research is set to level 1, not raised by one.
    game->AcquiredFreeResearch(RT::SPY);
    EXPECT_EQ(game->getResearchLevel(RT::SPY), 1);

    // Neither call may record anything for NONE, which is no research.
    game->AcquiredFreeResearch(RT::NONE);
    game->AcquireFreeResearch(RT::NONE, 2);
    EXPECT_FALSE(game->hasAcquiredResearch(RT::NONE));
    EXPECT_FALSE(game->hasOneOfTheseResearch({}));
    // One match is enough: SPY is held and ENERGY is not. An empty list matches nothing.
    EXPECT_TRUE(game->hasOneOfTheseResearch({RT::ENERGY, RT::SPY}));
}

TEST_F(ResearchTest, AStructureNeedsItsLevelItsResearchAndAnAtmosphereWhenAsked)
{
    // The last argument names the structure that this research opens. The farm is named by no row,
    // so its level is enough.
    setResearchRows({researchRow(RT::SOLAR_ENERGY, 2, 0, Constants::STRUCTURE_NAMES::SOLAR_ENERGY)});
    StructureSO::ArtificialStructureStruct solar;
    solar.structureName = Constants::STRUCTURE_NAMES::SOLAR_ENERGY;
    solar.unlock = 2;
    StructureSO::ArtificialStructureStruct farm;
    farm.structureName = Constants::STRUCTURE_NAMES::BASIC_FARM;
    farm.unlock = 3;
    farm.atmosphereMandatory = true;

    // A research row names the solar plant: the level alone does not open it.
    game->setAscensionLevel(5);
    EXPECT_FALSE(game->CanHaveAccessToThisStructure(solar));
    // The farm demands an atmosphere, yet passes here because no planet is on screen to be
    // checked.
    EXPECT_TRUE(game->CanHaveAccessToThisStructure(farm));
    game->AcquiredFreeResearch(RT::SOLAR_ENERGY);
    EXPECT_TRUE(game->CanHaveAccessToThisStructure(solar));
    game->setAscensionLevel(2);
    EXPECT_FALSE(game->CanHaveAccessToThisStructure(farm));

    // On screen, a planet without atmosphere refuses what needs one.
    game->setAscensionLevel(5);
    Planet airless("Rock");
    airless.planetCycle = Constants::PLANET_CYCLE::NONE;
    {
        // The scene points at the planet declared before it and lasts for this block, so the
        // atmosphere check applies here and not to the lines after it.
        fakes::FakePlanetScene scene(&airless);
        EXPECT_FALSE(game->CanHaveAccessToThisStructure(farm));
        EXPECT_TRUE(game->CanHaveAccessToThisStructure(solar));
        // Changing the cycle of the same planet changes the next answer, so the atmosphere has to
        // be read at each call and not remembered.
        airless.planetCycle = Constants::PLANET_CYCLE::WATER;
        EXPECT_TRUE(game->CanHaveAccessToThisStructure(farm));
    }

    // The switch overrides the level: the farm needs 3 and the game is set to 1. It is shared by
    // the whole program, so it must be turned off again or later tests would find structures open.
    // EXPECT_TRUE carries on after a failure, so the reset still runs.
    Constants::DEBUG_ALL_STRUCTURES_UNLOCK = true;
    game->setAscensionLevel(1);
    EXPECT_TRUE(game->CanHaveAccessToThisStructure(farm));
    Constants::DEBUG_ALL_STRUCTURES_UNLOCK = false;
}

}  // namespace
