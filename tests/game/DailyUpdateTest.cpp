/*
 * Plays single days by calling UpdateSimulation and checks what each does to the stock, the day
 * count, the tutorial hints and the notices. The clock fixture supplies the world and the
 * controller; a test colonises the planet, adds settlers and sets the stock as it needs, then
 * reads the game or the log of the fake HUD. The last two tests leave the day aside and call the
 * food history directly, which keeps samples by second for the current day and for the day before.
 */
#include "game/GameManager.h"

#include "ClockFixture.h"
#include "model/DelegatesAndEvents.h"
#include "support/FakeHud.h"
#include "support/FakePlanetScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace clocktest;

namespace {

class DailyUpdateTest : public WithClock {
protected:
    // The planet's food and ascension count in the day once it is listed here; without a colonised
    // planet the stock stays as it was.
    void colonise() { game->addAColonizedPlanet(*planet); }
    int stock(RES pType) const { return game->allResources.getResourceQuantity(pType); }
    void hold(RES pType, int pQuantity) { game->allResources.getResource(pType)->setQuantity(pQuantity); }
    std::shared_ptr<Scenario> tutorial()
    {
        auto made = std::make_shared<Scenario>();
        made->isTutorial = true;
        game->setCurrentVictoryScenario(made);
        return made;
    }
};

}  // namespace

// The steps of a day happen in one order: the day counted and shown, the hint, the planets, the end of the game,
// then the ascension and the food of the day.
TEST_F(DailyUpdateTest, TheStepsOfADayRunInTheirOrder)
{
    tutorial();
    colonise();
    settler();
    species(CIV::BEAR).food = 4;
    species(CIV::BEAR).ascensionSpeed = 3;
    settler();
    // No civ counted ends the game, while the two residents still eat and ascend, so a single day
    // shows each step.
    game->nbCiv = 0;
    // The day counted next is the fifth, which has the SURVIVE hint; the HUD shows elapsed days
    // plus one, hence 6.
    game->nbDaysElapsed = 4;
    fakes::FakeHud hud;
    // Stock changes go into the HUD's own log, so one list holds the order of both.
    Subscription stockChanges = DelegatesAndEvents::onResourceUpdated.subscribe(
        [&](Resource& pResource) { hud.log.add("resource", pResource.PrimaryType()); });
    game->allResources.foodCurrentTurnPerSeconds[1] = 42;

    controller->UpdateSimulation();
    EXPECT_EQ(game->nbDaysElapsed, 5);
    EXPECT_EQ(game->allResources.foodLastTurnPerSeconds[1], 42);
    EXPECT_EQ(hud.log.calls,
              (std::vector<std::string>{"updateDay 6", "DisplayTuto SURVIVE", "displayEvent EVENT_GAME_OVER",
                                        "resource ASCENSION", "resource FOOD"}));
}

// Each planet weighs the stock before the day's food is taken: a stock of exactly what it eats is no starvation.
TEST_F(DailyUpdateTest, APlanetSeesTheStockBeforeTheDaysFoodIsEaten)
{
    colonise();
    settler();
    settler();
    const int eaten = planet->getFoodEatenByPeriod();
    // A planet that eats nothing could not run short, and the checks below would prove nothing.
    ASSERT_GT(eaten, 0);
    hold(RES::FOOD, eaten);
    controller->UpdateSimulation();
    EXPECT_FALSE(planet->IsInDanger());
    EXPECT_EQ(stock(RES::FOOD), 0);
    // The next day the stock is short: that planet is in danger afterwards.
    controller->UpdateSimulation();
    EXPECT_TRUE(planet->IsInDanger());
}

TEST_F(DailyUpdateTest, TheDaysAscensionIsAddedAndItsFoodTakenDownToNothing)
{
    colonise();
    species(CIV::BEAR).food = 3;
    species(CIV::BEAR).ascensionSpeed = 2;
    settler();
    settler();
    hold(RES::FOOD, 4);
    // Two bears at 3 food and 2 ascension each make 6 and 4. The stock of 4 is short by 2 and ends
    // at 0, not at -2.
    EXPECT_EQ(controller->getNbFoodEatenByPeriod(), 6);
    EXPECT_EQ(controller->getAscentionByPeriod(), 4);
    controller->UpdateSimulation();
    EXPECT_EQ(stock(RES::FOOD), 0);
    EXPECT_EQ(stock(RES::ASCENSION), 4);
}

TEST_F(DailyUpdateTest, WithNoColonisedPlanetTheDayStillCountsAndChangesNoStock)
{
    hold(RES::FOOD, 9);
    fakes::FakeHud hud;
    controller->UpdateSimulation();
    EXPECT_EQ(game->nbDaysElapsed, 1);
    EXPECT_EQ(stock(RES::FOOD), 9);
    EXPECT_EQ(stock(RES::ASCENSION), 0);
    // No game over is posted either, although no settler was added: that takes a colonised planet,
    // as in the next test.
    EXPECT_EQ(hud.notices.size(), 0u);
}

// Until the player answers the notice the game is not over; one notice is enough for it.
TEST_F(DailyUpdateTest, TheGameOverNoticeIsPostedOnceWhileThePlayerHasNotAnswered)
{
    colonise();
    fakes::FakeHud hud;
    controller->UpdateSimulation();
    controller->UpdateSimulation();
    EXPECT_EQ(hud.log.count("displayEvent"), 1u);
    EXPECT_EQ(hud.notices.at(0).eventType, EventManager::EVENT_TYPE::EVENT_GAME_OVER);
}

TEST_F(DailyUpdateTest, TheTutorialShowsAtMostOneHintOnItsDays)
{
    struct Case {
        const char* name;
        int day;
        bool civAtWork;
        int buildings;
        const char* hint;  // null: none
    };
    // Day 1 hints while no civ works, day 3 while there are fewer than two buildings. Both have a
    // row on either side of the condition.
    const Case cases[] = {
        {"day 1, every civ free", 1, false, 0, "DisplayTuto AFFECT_CIV"},
        {"day 1, a civ at work", 1, true, 0, nullptr},
        {"day 2", 2, false, 0, nullptr},
        {"day 3, one building", 3, false, 1, "DisplayTuto BUILD"},
        {"day 3, two buildings", 3, false, 2, nullptr},
        {"day 5", 5, false, 2, "DisplayTuto SURVIVE"},
        {"day 7", 7, true, 2, "DisplayTuto ACCELERATE"},
        {"day 9", 9, false, 0, nullptr},
    };
    tutorial();
    fakes::FakePlanetScene scene(planet.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller->StartNewGame();
        planet = std::make_unique<Planet>("Kepler");
        // The line above destroys the planet the scene was showing, so the scene must be pointed
        // at the new one.
        scene.shownPlanet = planet.get();
        Civ& civ = settler();
        for (int index = 0; index < c.buildings; ++index) {
            // A site with no hits left can be finished right away.
            site(index, 0).construct();
        }
        if (c.civAtWork) {
            probe(10);
            planet->addACiv(slot(10), civ);
        }
        // UpdateSimulation counts the day before it picks the hint, so the start is one day short.
        game->nbDaysElapsed = c.day - 1;
        fakes::FakeHud hud;
        controller->UpdateSimulation();
        EXPECT_EQ(hud.log.count("DisplayTuto"), c.hint ? 1u : 0u);
        if (c.hint) {
            EXPECT_TRUE(hud.log.contains(c.hint));
        }
    }
}

TEST_F(DailyUpdateTest, TheDayClockCountsUpInAFreeGameAndDownInATimedOne)
{
    struct Case {
        const char* name;
        GameInfo::GameModeType mode;
        const char* before;
        const char* after;
    };
    // A free game shows elapsed days plus one; a timed one shows what is left of initDays, 30 - 0
    // and then 30 - 1.
    const Case cases[] = {
        {"free", GameInfo::GameModeType::FREE, "updateDay 1", "updateDay 2"},
        {"timed", GameInfo::GameModeType::TIME_ATTACK, "updateDay 30 30", "updateDay 29 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->gameMode = c.mode;
        game->initDays = 30;
        game->nbDaysElapsed = 0;
        fakes::FakeHud hud;
        controller->UpdateDaysDisplay();
        controller->UpdateSimulation();
        EXPECT_EQ(hud.log.calls.at(0), c.before);
        EXPECT_EQ(hud.log.calls.at(1), c.after);
    }
}

TEST_F(DailyUpdateTest, TheFoodTrendComparesWithTheSameSecondOfTheDayBefore)
{
    EXPECT_FLOAT_EQ(controller->getFoodVariabilty(), 0.f);
    // Sampled each second of play: at second 1 of the first day the stock held 100.
    game->time = 10;
    hold(RES::FOOD, 100);
    controller->updateFoodHistory();
    // Time 10 is slot 1 of the samples. This call moves the current day's samples to the day
    // before, so 150 is then measured against 100.
    controller->UpdateFoodHistoryAfterOnTurn();
    hold(RES::FOOD, 150);
    EXPECT_FLOAT_EQ(controller->getFoodVariabilty(), 50.f);
    // A second without a sample the day before shows no trend.
    game->time = 0;
    EXPECT_FLOAT_EQ(controller->getFoodVariabilty(), 0.f);
}

TEST_F(DailyUpdateTest, FoodIsSampledOnlyWhileTheGameRunsWithNoPopup)
{
    fakes::FakePlanetScene scene;
    game->time = 10;
    hold(RES::FOOD, 7);
    // First a popup while the game plays, then a pause without a popup: either alone stops the
    // sampling.
    scene.controlStateValue = PlanetScenePort::CONTROL_STATE::DURING_POPUP;
    controller->updateFoodHistory();
    controller->gameState = STATE::PAUSE;
    scene.controlStateValue = PlanetScenePort::CONTROL_STATE::ENCYCLOPEDIA;
    controller->updateFoodHistory();
    EXPECT_EQ(game->allResources.foodCurrentTurnPerSeconds[1], 0);
    // The encyclopedia stops the clock but not the samples.
    controller->gameState = STATE::PLAY;
    controller->updateFoodHistory();
    EXPECT_EQ(game->allResources.foodCurrentTurnPerSeconds[1], 7);
}
