// The pace of the rival factions on the shipped species rows and faction actions, in a MEDIUM game: each
// species levels up within its first 60 days, makes its first offer within 20 days of meeting the player, never
// attacks a player who pays its offers, and is made an enemy only by refusals, never by the first two.

#include "support/FakeMap.h"
#include "support/FakeScreens.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CIV = Constants::CIV_TYPES;

constexpr int DAYS = 90;
constexpr int LEVEL_UP_BY = 60;
constexpr int OFFER_WITHIN = 20;
constexpr std::uint32_t SEEDS[] = {1, 2, 3};

// A classic game whose player meets one faction of pSpecies, in sight on the map.
struct Meeting {
    Meeting(CIV pSpecies, std::uint32_t pSeed) : run(pSeed)
    {
        run.newGame(Constants::SCENARIO_NAME::CLASSIC);
        faction = &run.addFaction(pSpecies);
        map.mapShown = true;
    }

    driver::GameDriver run;
    fakes::FakeMap map;
    fakes::FakeScreens screens;
    Faction* faction = nullptr;
};

std::string nameOf(CIV pSpecies, std::uint32_t pSeed)
{
    return std::string(Constants::toName(pSpecies)) + " seed " + std::to_string(pSeed);
}

}  // namespace

TEST(FactionPaceTest, APayingPlayerSeesEveryFactionLevelUpAndTradeSoonAndIsNeverAttacked)
{
    for (int species = 0; species < Constants::NUMBER_OF_CIV_TYPE; ++species) {
        for (const std::uint32_t seed : SEEDS) {
            SCOPED_TRACE(nameOf(static_cast<CIV>(species), seed));
            Meeting meeting(static_cast<CIV>(species), seed);
            driver::GameDriver& run = meeting.run;
            for (Resource& held : run.game().allResources.PrimaryResources()) {
                held.setQuantity(driver::GameDriver::MID_GAME_STOCK);
            }
            int levelUp = -1;
            int contact = -1;
            int offer = -1;
            for (int day = 1; day <= DAYS; ++day) {
                if (std::unique_ptr<Task> waiting = run.tasks().getNextTaskToDisplayed()) {
                    offer = offer < 0 ? day : offer;
                    EXPECT_TRUE(run.tasks().ReclaimTask(*waiting));
                }
                run.days(1);
                levelUp = levelUp < 0 && meeting.faction->level > 1 ? day : levelUp;
                contact = contact < 0 && meeting.faction->hasEncounterPlayer ? day : contact;
                offer = offer < 0 && run.tasks().hasATaskToDisplayed() ? day : offer;
            }
            EXPECT_GT(levelUp, 0);
            EXPECT_LE(levelUp, LEVEL_UP_BY);
            ASSERT_GT(contact, 0);
            ASSERT_GT(offer, 0);
            EXPECT_LE(offer - contact, OFFER_WITHIN);
            EXPECT_EQ(meeting.map.log.count("FactionAttack"), 0u);
            EXPECT_EQ(meeting.screens.log.count("displayFactionAttack"), 0u);
            EXPECT_NE(meeting.faction->getRelationship(), Faction::RELATIONSHIP::WORST_ENEMY);
        }
    }
}

TEST(FactionPaceTest, OnlyThirdAndLaterRefusalsInARowCanTurnAFactionToWar)
{
    for (int species = 0; species < Constants::NUMBER_OF_CIV_TYPE; ++species) {
        for (const std::uint32_t seed : SEEDS) {
            SCOPED_TRACE(nameOf(static_cast<CIV>(species), seed));
            Meeting meeting(static_cast<CIV>(species), seed);
            driver::GameDriver& run = meeting.run;
            int refusals = 0;
            for (int day = 1; day <= DAYS; ++day) {
                if (std::unique_ptr<Task> waiting = run.tasks().getNextTaskToDisplayed()) {
                    ++refusals;
                    run.tasks().AbordTask(waiting.get());
                    if (refusals <= 2) {
                        EXPECT_NE(meeting.faction->getRelationship(), Faction::RELATIONSHIP::WORST_ENEMY);
                        EXPECT_EQ(meeting.map.log.count("FactionAttack"), 0u);
                    }
                }
                run.days(1);
            }
        }
    }
}
