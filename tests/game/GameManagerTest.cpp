/*
 * Drives a GameManager one tick or one frame at a time and checks what it does to the game's
 * clock, the production schedule, the save count, the services panels and a new game's first
 * planet. Most production tests follow one path: a structure is put on a slot, a civ is seated so
 * that it gets a key in the schedule, the clock is moved, and the key and the count of productions
 * are read back. A bucket is handled on the tick after its key, which is why so many tests advance
 * by a period plus one. The fake scene, HUD and screens record calls as text, so what the player
 * would see is checked as logged lines. The controller, the current game and the engine's time
 * scale are shared by every step of a test, so the order of the steps matters.
 */
#include "game/GameManager.h"

#include "ClockFixture.h"
#include "game/ServicesPanels.h"
#include "model/SolarSystem.h"
#include "model/StarshipStructure.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/services/LocalGameServices.h"
#include "platform/tween/Tweens.h"
#include "support/FakeGameServices.h"
#include "support/FakeHud.h"
#include "support/FakePlanetScene.h"
#include "support/FakeScreens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace clocktest;

namespace {

using CONTROL = PlanetScenePort::CONTROL_STATE;

class GameManagerTest : public WithClock {};

}  // namespace

// The clock.

TEST_F(GameManagerTest, TheClockRunsOnlyInPlayWithNoPopupOrEncyclopediaOpen)
{
    // One row sets both inputs of the clock's gate; ticks says whether a single tick must then
    // move the game's time.
    struct Case {
        const char* name;
        STATE state;
        CONTROL control;
        bool ticks;
    };
    // Each row departs from PLAY with NORMAL in one respect, so a failing row names the condition
    // at fault. A transition and a launch let the clock run although they block saving, as the
    // table of the saving test shows.
    const Case cases[] = {
        {"pause", STATE::PAUSE, CONTROL::NORMAL, false},
        {"menu", STATE::MENU, CONTROL::NORMAL, false},
        {"game over", STATE::GAMEOVER, CONTROL::NORMAL, false},
        {"play", STATE::PLAY, CONTROL::NORMAL, true},
        {"fast forward", STATE::FAST_FORWARD, CONTROL::NORMAL, true},
        {"popup open", STATE::PLAY, CONTROL::DURING_POPUP, false},
        {"encyclopedia open", STATE::PLAY, CONTROL::ENCYCLOPEDIA, false},
        {"during a transition", STATE::PLAY, CONTROL::DURING_TRANSITION, true},
        {"dragging a civ", STATE::PLAY, CONTROL::DRAG_CIV, true},
        {"launching a ship", STATE::PLAY, CONTROL::LAUNCH_SHIP, true},
    };
    fakes::FakePlanetScene scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller->gameState = c.state;
        scene.controlStateValue = c.control;
        // Read anew for each row, because the rows share one game and its time keeps the ticks of
        // the rows before.
        const std::uint32_t before = game->time;
        tick();
        EXPECT_EQ(game->time, before + (c.ticks ? 1 : 0));
    }
}

TEST_F(GameManagerTest, EachTenthOfAScaledSecondIsOneTickEvenWhenManyFallInOneFrame)
{
    // Ten whole tenths and half a tenth more: the margin keeps float rounding from losing the
    // tenth tick.
    engine::Engine::frame(1.05f);
    EXPECT_EQ(game->time, 10u);
    // At the top spin speed one frame of a tenth of a second holds a hundred ticks, each run in turn.
    engine::Time::setTimeScale(100.f);
    // 0.1 s at scale 100 is 10 scaled seconds, so 100 ticks on top of the 10 already counted.
    engine::Engine::frame(0.1f);
    EXPECT_EQ(game->time, 110u);
}

TEST_F(GameManagerTest, TheTickReachingTheDayLengthStartsTheDayAndAClockAheadCatchesUpOneDayPerTick)
{
    // One tick short of the day's length, so the next assertion pins the boundary: the day starts
    // when time equals dayTicks(), not one tick later.
    tick(dayTicks() - 1);
    EXPECT_EQ(game->nbDaysElapsed, 0);
    tick();
    EXPECT_EQ(game->time, static_cast<std::uint32_t>(dayTicks()));
    EXPECT_EQ(game->nbDaysElapsed, 1);
    tick(dayTicks() - 1);
    EXPECT_EQ(game->nbDaysElapsed, 1);
    tick();
    EXPECT_EQ(game->nbDaysElapsed, 2);

    // A loaded game three days ahead of its day count.
    game->time = 5 * dayTicks();
    // The count stands at 2 and the clock is worth 5 days. A tick adds one day at most, giving 3,
    // 4 and 5, and the fourth tick adds none because the count has caught up.
    tick();
    EXPECT_EQ(game->nbDaysElapsed, 3);
    tick();
    EXPECT_EQ(game->nbDaysElapsed, 4);
    tick();
    EXPECT_EQ(game->nbDaysElapsed, 5);
    tick();
    EXPECT_EQ(game->nbDaysElapsed, 5);
}

TEST_F(GameManagerTest, TheDayClockIsToldOfEachNewDay)
{
    fakes::FakeHud hud;
    tick(dayTicks());
    // The HUD numbers days from 1, so the first elapsed day is shown as day 2.
    EXPECT_TRUE(hud.log.contains("updateDay 2"));
    EXPECT_EQ(hud.log.count("ReinitTime"), 1u);
}

// The production schedule.

TEST_F(GameManagerTest, WithNothingScheduledATickOnlyMovesTheProcessedTick)
{
    tick(7);
    // The processed tick must follow the clock even when there is no bucket to handle.
    EXPECT_EQ(controller->LastTimeProd(), 7u);
    EXPECT_EQ(schedule().bucketCount(), 0u);
}

TEST_F(GameManagerTest, AStructureProducesOncePerPeriodWhileItsCivsWork)
{
    ProbeStructure& mine = probe(0, 10);
    seat(0);
    // Seated at tick 0 with a period of 10, hence key 10.
    ASSERT_EQ(schedule().tickOf(mine), 10u);
    // A bucket is handled on the first tick that passes it.
    tick(10);
    EXPECT_EQ(produced[&mine], 0);
    tick();
    EXPECT_EQ(produced[&mine], 1);
    // The production is dated by the tick that handled it, 11, and not by its key, 10. The next
    // key is therefore 11 + 10 = 21, and a structure in steady work produces every 11 ticks.
    EXPECT_EQ(mine.oldProductionTime(), 11u);
    EXPECT_EQ(schedule().tickOf(mine), 21u);
    // Takes the clock from 11 to 41. Key 21 is handled at 22 and key 32 at 33, which makes three
    // productions in all; the next key, 43, is still ahead.
    tick(30);
    EXPECT_EQ(produced[&mine], 3);
}

TEST_F(GameManagerTest, AProductionTimeOfZeroIsNeverScheduled)
{
    ProbeStructure& idle = probe(0, 0);
    seat(0);
    // Two civs at work, so only the zero period can be what keeps the structure out of the
    // schedule.
    seat(0);
    EXPECT_FALSE(schedule().contains(idle));
    tick(50);
    EXPECT_EQ(produced[&idle], 0);
    EXPECT_EQ(schedule().size(), 0u);
}

TEST_F(GameManagerTest, ABuiltStructureWhoseCivsLeftIsDroppedAndComesBackFromItsLastProduction)
{
    ProbeStructure& mine = probe(0, 10);
    Civ& worker = seat(0);
    tick(11);
    ASSERT_EQ(produced[&mine], 1);
    worker.desaffect();
    // Runs to tick 22, the one that handles key 21. With nobody at work the structure yields
    // nothing and must not be given a new key.
    tick(11);
    EXPECT_EQ(produced[&mine], 1);
    EXPECT_FALSE(schedule().contains(mine));

    // Back from its last production at tick 11: due at 21, long past, so it produces on the next tick.
    tick(9);
    // The clock is at 31 and the key is 11 + 10 = 21, counted from the last production rather than
    // from the civ's return. A key already in the past must still be picked up by the next tick.
    planet->addACiv(slot(0), worker);
    EXPECT_EQ(schedule().tickOf(mine), 21u);
    tick();
    EXPECT_EQ(produced[&mine], 2);
}

TEST_F(GameManagerTest, ABuildingWithTwoCivsAndFiveHitsLeftCompletesOnItsThirdDueTimeAndAsksForOneSave)
{
    // Saving is refused on day 0, so without this the completed building could not raise the save
    // count.
    game->nbDaysElapsed = 1;
    ArtificialStructure& house = site(0, 5);
    seat(0);
    seat(0);
    ASSERT_EQ(schedule().tickOf(house), GameManager::CONSTRUCTION_HIT_PERIOD);

    // Each due time takes one hit per seated civ: 5 becomes 3, then 1, and the third finishes the
    // building although only one hit is left for two civs.
    const int hitsAfter[] = {3, 1};
    for (const int hits : hitsAfter) {
        // The extra tick is the one that handles the bucket. The next key is counted from there,
        // so the same step reaches each due time in turn.
        tick(static_cast<int>(GameManager::CONSTRUCTION_HIT_PERIOD) + 1);
        EXPECT_EQ(house.NbHitBeforeBuildDone(), hits);
        EXPECT_FALSE(house.IsConstruct());
    }
    EXPECT_EQ(controller->getNbSaves(), 0);
    tick(static_cast<int>(GameManager::CONSTRUCTION_HIT_PERIOD) + 1);
    EXPECT_TRUE(house.IsConstruct());
    EXPECT_EQ(controller->getNbSaves(), 1);
}

TEST_F(GameManagerTest, BuildingsCompletingOnTheSameTickAskForOneSave)
{
    game->nbDaysElapsed = 1;
    ArtificialStructure& first = site(0, 1);
    ArtificialStructure& second = site(1, 1);
    seat(0);
    seat(1);
    tick(static_cast<int>(GameManager::CONSTRUCTION_HIT_PERIOD) + 1);
    EXPECT_TRUE(first.IsConstruct());
    EXPECT_TRUE(second.IsConstruct());
    // Both buildings share one key and finish within one tick; the save is asked for once per
    // tick, not once per building.
    EXPECT_EQ(controller->getNbSaves(), 1);
}

// A production may change the very bucket being walked: it removes a structure due at the same tick, adds one,
// or removes itself. The structures it did not touch still produce; the one that left is not touched again.
TEST_F(GameManagerTest, AProductionThatChangesItsOwnBucketDropsNothingElseOfIt)
{
    ProbeStructure& first = probe(0, 10);
    ProbeStructure& removed = probe(1, 10);
    ProbeStructure& selfRemoving = probe(2, 10);
    ProbeStructure& last = probe(3, 10);
    // The flags live outside the structures, since two of these are destroyed during the test and
    // their references must not be read afterwards.
    bool removedFreed = false;
    bool selfFreed = false;
    removed.freed = &removedFreed;
    selfRemoving.freed = &selfFreed;
    for (int index = 0; index < 4; ++index) {
        seat(index);
    }
    ProbeStructure* added = nullptr;
    // Runs in the middle of the bucket's walk. It takes out a structure due at the same key and
    // seats a new one, so both the bucket and the schedule change under the loop.
    whenProducing(first, [&] {
        slot(1).removeStructure();
        // A building dropped on a free slot during the walk, by a civ seated at once.
        added = &probe(5, 10);
        seat(5);
        // Still alive: freed only when the tick's work is done.
        EXPECT_FALSE(removedFreed);
    });
    whenProducing(selfRemoving, [&] { slot(2).removeStructure(); });
    // The test proves something only if all four share bucket 10 before the tick.
    ASSERT_EQ(schedule().bucketAt(10)->size(), 4u);

    tick(11);
    EXPECT_EQ(produced[&first], 1);
    EXPECT_TRUE(removedFreed);
    EXPECT_TRUE(selfFreed);
    EXPECT_EQ(produced[&last], 1);
    EXPECT_EQ(schedule().tickOf(first), 21u);
    EXPECT_EQ(schedule().tickOf(last), 21u);
    // Also shows that the callback ran, as nothing else sets this pointer.
    ASSERT_NE(added, nullptr);
    // Seated during tick 11 with a period of 10, so it is due at 21 and does not join the walk
    // under way.
    EXPECT_EQ(schedule().tickOf(*added), 21u);
    // The first, the last and the added one; the two that were removed must leave no entry behind.
    EXPECT_EQ(schedule().size(), 3u);
    for (const auto& [structure, buckets] : bucketsPerStructure()) {
        EXPECT_EQ(buckets, 1);
    }
}

TEST_F(GameManagerTest, AStructureStandsInOneBucketWhateverReschedulesIt)
{
    ProbeStructure& mine = probe(0, 10);
    seat(0);
    // Moves the clock off 0 so that the rescheduling below happens while time is running.
    tick(3);
    // Re-seating and re-registering move it; they never copy it.
    controller->AddStructureForProduction(mine);
    controller->UpdateStructureByTime(mine, 30);
    seat(0);
    EXPECT_EQ(bucketsPerStructure().at(&mine), 1);
    EXPECT_EQ(schedule().size(), 1u);
    // Removal needs the right key: with another one it reports false and leaves the structure
    // where it stands.
    EXPECT_FALSE(controller->RemoveStructureForProductionAt(mine, 7));
    EXPECT_TRUE(controller->RemoveStructureForProductionAt(mine, *schedule().tickOf(mine)));
    EXPECT_FALSE(schedule().contains(mine));
    // Taking the last structure out of a bucket drops the bucket too, so no empty one stays in the
    // schedule.
    EXPECT_EQ(schedule().bucketCount(), 0u);
}

TEST_F(GameManagerTest, AKeyThatWrapsIsReportedAndStillScheduled)
{
    ProbeStructure& mine = probe(0, 10);
    seat(0);
    tick(8);
    engine::LogCapture logs;
    // The shift is added to the key the structure already holds: 10 + 4294967292 passes 2^32 and
    // wraps to 6.
    controller->UpdateStructureByTime(mine, UINT32_MAX - 3);
    EXPECT_TRUE(logs.contains("ALERT"));
    EXPECT_EQ(schedule().tickOf(mine), 6u);
    // The wrapped key lies behind the clock's 8, and the processed tick comes back to it.
    EXPECT_EQ(controller->LastTimeProd(), 6u);
}

TEST_F(GameManagerTest, TheListingShowsEachBucketWithItsStructures)
{
    probe(0, 10);
    seat(0);
    // The 4 in the heading is the argument, not the clock, which has not moved yet; the bucket's
    // line shows its own key, 10.
    EXPECT_EQ(controller->printDictionnaryOfStructuresByProductionTime(4), "time 4 nb : 1\ntime : 10 BASIC_MINE");
}

// What a production shows.

TEST_F(GameManagerTest, AProductionOnScreenShowsItsBurstOnlyAtSpeedsTheEyeCanFollow)
{
    struct Case {
        const char* name;
        float timeScale;
        bool panelShowsIt;
        bool burst;
    };
    // The fast row must drop the burst yet still refresh the panel, so the speed limit applies to
    // the burst alone.
    const Case cases[] = {
        {"normal speed, panel elsewhere", 1.f, false, true},
        {"spinning fast, panel on it", 20.f, true, false},
    };
    ProbeStructure& mine = probe(3);
    // What the callback puts in the list is what the burst shows: slot 3, quantity 2, STONE.
    mine.onProduction = [](ProbeStructure&, std::vector<Resource>& pList, AllResources&, int) {
        pList.emplace_back(RES::STONE, 2);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built on the planet, so that planet counts as on screen. Fresh fakes for each row keep
        // one row's calls out of the next one's log.
        fakes::FakePlanetScene scene(planet.get());
        fakes::FakeScreens screens;
        screens.panelStructure = c.panelShowsIt ? &mine : nullptr;
        engine::Time::setTimeScale(c.timeScale);
        std::vector<Resource> produced;
        controller->ProductFromStructure(mine, planet.get(), 1, produced);
        EXPECT_TRUE(scene.log.contains("updateNewProductionPeriod 3 1"));
        EXPECT_EQ(scene.log.contains("DisplayResourceBlocExtract 3 2 STONE"), c.burst);
        EXPECT_EQ(screens.log.contains("newProductionDisplay"), c.panelShowsIt);
    }
    // Off screen nothing is shown, and the stock is what changed.
    fakes::FakePlanetScene elsewhere;
    std::vector<Resource> produced;
    controller->ProductFromStructure(mine, planet.get(), 1, produced);
    EXPECT_TRUE(elsewhere.log.calls.empty());
}

// The structure panel's forced production may empty a deposit, which then leaves its slot at once.
TEST_F(GameManagerTest, AStructureRemovedByAForcedProductionOutlivesItsDisplay)
{
    ProbeStructure& deposit = probe(3);
    bool freed = false;
    // Starts as true so that the test fails if the callback never runs.
    bool freedDuringProduction = true;
    deposit.freed = &freed;
    deposit.onProduction = [&](ProbeStructure&, std::vector<Resource>& pList, AllResources&, int) {
        pList.emplace_back(RES::WOOD, 1);
        slot(3).removeStructure();
        // Sampled just after the slot let go of the structure, while its own production is still
        // on the stack. Freeing it here would leave the rest of the production working on a
        // destroyed object.
        freedDuringProduction = freed;
    };
    fakes::FakePlanetScene scene(planet.get());
    fakes::FakeScreens screens;
    screens.panelStructure = &deposit;
    std::vector<Resource> produced;
    controller->ProductFromStructure(deposit, planet.get(), 1, produced);
    EXPECT_FALSE(freedDuringProduction);
    EXPECT_TRUE(freed);
    // The display still names slot 3 although the structure had left it by then.
    EXPECT_TRUE(scene.log.contains("updateNewProductionPeriod 3 1"));
}

// Saving.

TEST_F(GameManagerTest, SavingWaitsForTheFirstDayAndIsSkippedWhileAShipOrATransitionIsUnderWay)
{
    struct Case {
        const char* name;
        int day;
        STATE state;
        CONTROL control;
        bool pendingShip;
        bool saved;
    };
    // The clock and the save have separate gates: a paused game may be saved while its clock
    // stands still, and a transition does the reverse.
    const Case cases[] = {
        {"before the first day", 0, STATE::PLAY, CONTROL::NORMAL, false, false},
        {"a day played", 1, STATE::PLAY, CONTROL::NORMAL, false, true},
        {"paused", 3, STATE::PAUSE, CONTROL::NORMAL, false, true},
        {"in the menu", 3, STATE::MENU, CONTROL::NORMAL, false, false},
        {"a starship pending", 3, STATE::PLAY, CONTROL::NORMAL, true, false},
        {"during a transition", 3, STATE::PLAY, CONTROL::DURING_TRANSITION, false, false},
        {"during a launch", 3, STATE::PLAY, CONTROL::LAUNCH_SHIP, false, false},
        {"a ship to land", 3, STATE::PLAY, CONTROL::MUST_LAND_A_SHIP, false, false},
        {"dragging a civ", 3, STATE::PLAY, CONTROL::DRAG_CIV, false, true},
    };
    fakes::FakePlanetScene scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->nbDaysElapsed = c.day;
        controller->gameState = c.state;
        scene.controlStateValue = c.control;
        // A local of the loop body, lent to the controller by address. The pointer is cleared at
        // the end of each pass, before the ship goes out of scope.
        StarshipStructure ship;
        controller->starshipStructure = c.pendingShip ? &ship : nullptr;
        const int before = controller->getNbSaves();
        controller->Save();
        EXPECT_EQ(controller->getNbSaves(), before + (c.saved ? 1 : 0));
        controller->starshipStructure = nullptr;
    }
}

TEST_F(GameManagerTest, TheSaveIconTurnsThenPulsesAndHidesOnUnscaledTimeEvenWithTheGameStopped)
{
    engine::Tweens::install();
    engine::GameObject& icon = engine::SceneManager::activeScene()->createObject("SaveIcon");
    // Hidden first, so that finding it active proves Save showed it.
    icon.setActive(false);
    controller->saveIcon = engine::Ref<engine::GameObject>(icon);
    game->nbDaysElapsed = 2;
    // Stops scaled time altogether; an icon animated on game time would never finish and hide.
    engine::Time::setTimeScale(0);
    controller->Save();
    EXPECT_TRUE(icon.activeSelf()) << "shown at once";
    // One tween for the turn and one for the pulse, both registered at once.
    EXPECT_EQ(engine::Tweens::count(icon), 2);
    // Its turn and its pulse take 1.3 s of real time; the game's time stands still meanwhile.
    for (int frame = 0; frame < 12; ++frame) {
        engine::Engine::frame(0.1f);
    }
    EXPECT_TRUE(icon.activeSelf()) << "still turning";
    for (int frame = 0; frame < 4; ++frame) {
        // The first loop ends at 1.2 s, just before the 1.3 s mark, and these frames reach 1.6 s,
        // so both sides of the end are checked.
        engine::Engine::frame(0.1f);
    }
    EXPECT_FALSE(icon.activeSelf()) << "hidden once the pulse ends";

    // A save skipped by its conditions shows nothing.
    game->nbDaysElapsed = 0;
    controller->Save();
    EXPECT_FALSE(icon.activeSelf());
    // Clears the tween state installed above so that it does not reach later tests.
    engine::Tweens::reset();
}

TEST_F(GameManagerTest, TheMenusButtonsOpenTheServicesPanelsAndTheGamesListThroughTheScreens)
{
    fakes::FakeScreens screens;
    engine::LocalGameServices services("Save/TestServices.json");
    // Connects the local services to the panels code, which is how a request made to the services
    // ends as a call on the fake screens.
    services.setViewer(&ServicesPanels::show);
    engine::GameServices::install(&services);
    services.reportScore("board", 12, {});

    // Not signed in: the sign-in comes first, then the panel.
    controller->DisplayAchievements();
    EXPECT_TRUE(services.isSignedIn());
    EXPECT_EQ(screens.log.count("displayAchievements"), 1u);
    services.reportScore("board", 12, {});
    controller->DisplayHighscore(Constants::SCENARIO_NAME::CLASSIC);
    EXPECT_TRUE(screens.log.contains("displayLeaderboards 1"));
    controller->DiscoverOurGame();
    EXPECT_TRUE(screens.log.contains("displayMoreGames"));

    // A sign-in that fails opens nothing.
    test::FakeGameServices refusing(false);
    // From here the controller's requests reach this fake, as its counter shows, and no longer the
    // local services.
    refusing.signInSucceeds = false;
    controller->DisplayAchievements();
    EXPECT_EQ(refusing.achievementsShown, 0);
    refusing.signInSucceeds = true;
    // The same request again: an earlier failed sign-in must not stop a later one.
    controller->DisplayAchievements();
    EXPECT_EQ(refusing.achievementsShown, 1);
}

// A new game's first planet.

TEST_F(GameManagerTest, TheStartingShipCarriesOneCivPerSpeciesAndNeverFewerThanTwo)
{
    struct Case {
        const char* name;
        std::set<CIV> offered;
        std::vector<CIV> aboard;
        CIV player;
    };
    // A lone species is doubled to make up the minimum of two. In both rows the player's species
    // is that of the last civ aboard.
    const Case cases[] = {
        {"one species", {CIV::PANDA}, {CIV::PANDA, CIV::PANDA}, CIV::PANDA},
        {"three species, the last one the player's",
         {CIV::PANDA, CIV::CHICKEN, CIV::BEAR},
         {CIV::CHICKEN, CIV::BEAR, CIV::PANDA},
         CIV::PANDA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->StartNewGame(nullptr);
        Planet& first = *game->CurrentSolarSystem()->planets.front();
        // Replaces whatever species the new game gave this planet, so the crew depends on the row
        // alone.
        first.listOfCivTypesAvailables = c.offered;
        controller->StartNewGame();
        controller->InitFirstPlanet(first);

        ASSERT_NE(controller->starshipStructure, nullptr);
        // The public pointer and the ship held in flight must be the same object.
        EXPECT_EQ(controller->starshipStructure, controller->shipInFlight());
        std::vector<CIV> aboard;
        for (const auto& civ : controller->shipInFlight()->ListOfAstroCiv()) {
            aboard.push_back(civ->CivType());
        }
        EXPECT_EQ(aboard, c.aboard);
        EXPECT_EQ(game->playerFaction, c.player);
        const auto& rivals = game->listOfCivTypesAvailableForFaction;
        // The player's species is taken off the list open to rival factions, so no rival can share
        // it.
        EXPECT_EQ(std::find(rivals.begin(), rivals.end(), c.player), rivals.end());
    }
}

TEST_F(GameManagerTest, TheFirstPlanetGetsTheLoadoutsAndTheStartingResourcesAndTheShipLandsWithItsCivs)
{
    species(CIV::BEAR).loadoutResoures = {Resource(RES::WOOD, 10)};
    species(CIV::PANDA).loadoutResoures = {Resource(RES::WOOD, 5)};
    auto scenario = std::make_shared<Scenario>();
    scenario->startingResourcesList = {Resource(RES::STONE, 7)};
    game->StartNewGame(scenario);
    Planet& first = *game->CurrentSolarSystem()->planets.front();
    first.listOfCivTypesAvailables = {CIV::BEAR, CIV::PANDA};
    fakes::FakeHud hud;
    controller->StartNewGame();
    controller->InitFirstPlanet(first);
    // The loadouts of the species aboard add up, 10 + 5 = 15; the stone comes from the scenario's
    // own list.
    EXPECT_EQ(game->allResources.getResourceQuantity(RES::WOOD), 15);
    EXPECT_EQ(game->allResources.getResourceQuantity(RES::STONE), 7);
    // The planet counts as colonised as soon as it is set up, before the ship has landed.
    EXPECT_TRUE(game->isColonized(first));
    EXPECT_TRUE(hud.log.contains("setCinematicMode true"));
    EXPECT_EQ(game->time, 0u);

    controller->landPendingShip(*first.slots[4]);
    // Landing must clear the pending ship, because saving is refused for as long as one is set.
    EXPECT_EQ(controller->starshipStructure, nullptr);
    EXPECT_EQ(controller->shipInFlight(), nullptr);
    ASSERT_TRUE(first.slots[4]->hasStructure());
    EXPECT_EQ(first.slots[4]->structure->getName(), NAMES::SHIP);
    EXPECT_TRUE(first.slots[4]->structure->IsActive());
    EXPECT_EQ(first.listOfCiv.size(), 2u);
    EXPECT_EQ(game->nbCiv, 2);
    EXPECT_TRUE(hud.log.contains("displayEvent EVENT_HELLO"));
}

// A controller made while a game is loaded rebuilds the schedule from the worked structures.
TEST_F(GameManagerTest, ANewControllerSchedulesTheWorkedStructuresOfTheLoadedGameAndKeepsTheTimeScale)
{
    game->StartNewGame(nullptr);
    Planet& first = *game->CurrentSolarSystem()->planets.front();
    auto made = std::make_unique<ProbeStructure>();
    made->setIsConstruct(true);
    // Taken before the move below; the slot owns the structure from then on, and the reference
    // stays valid because the object itself does not move.
    ProbeStructure& worked = *made;
    first.slots[2]->addStructure(std::move(made));
    first.listOfCiv.push_back(std::make_unique<Civ>(CIV::BEAR));
    first.addACiv(*first.slots[2], *first.listOfCiv.back());
    ProbeStructure& idle = probe(5);
    game->time = 40;
    engine::Time::setTimeScale(20.f);

    // Made while the first controller still exists: the newer one must become the Instance and
    // fill its own schedule.
    GameManager& newer = engine::SceneManager::activeScene()->createObject("GameManager").addComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance, &newer);
    EXPECT_TRUE(newer.DictionnaryOfStructuresByProductionTime().contains(worked));
    // It has no civ at work, so rebuilding must leave it out.
    EXPECT_FALSE(newer.DictionnaryOfStructuresByProductionTime().contains(idle));
    // A value other than the normal 1 shows that a new controller does not reset the speed.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 20.f);
}

TEST_F(GameManagerTest, TheColonisedPlanetsAreAViewOfTheCurrentGamesListAndEmptyWithoutAGame)
{
    game->StartNewGame(nullptr);
    // Equal addresses prove that the list is viewed, not copied.
    EXPECT_EQ(GameManager::ColonizedPlanets().data(), game->colonizedPlanets.data());
    Planet& second = game->CurrentSolarSystem()->addAPlanet(std::make_unique<Planet>("Nova"));
    game->addAColonizedPlanet(second);
    // Asked for again after the addition, since a growing list may move its storage and leave an
    // older view dangling.
    const auto planets = GameManager::ColonizedPlanets();
    ASSERT_EQ(planets.size(), 2u);
    EXPECT_EQ(planets.back(), &second);

    // Without a current game the call must give an empty view instead of reaching through a null
    // instance.
    GameInfo::setInstance(nullptr);
    EXPECT_TRUE(GameManager::ColonizedPlanets().empty());
}
