/*
 * Checks a rival faction's rules: its mood towards the player, its purchases, growth, attacks,
 * colonising and end. The fixture starts a real seeded game and puts one faction in it; a test
 * then edits fields or data table rows to force a case and calls one step. Results are read from
 * the faction, the game and the fakes, which record the calls and notices they receive. Random
 * draws are handled by setting a chance to an extreme, seeding the generator again, or repeating a
 * step many times.
 */
#include "model/Faction.h"

#include "data/LocalisationDatabase.h"
#include "game/SoundBank.h"
#include "game/SoundManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/EffectSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/SilentAudioDevice.h"

#include "support/FakeHud.h"
#include "support/FakeMap.h"
#include "support/FakePlanetScene.h"
#include "support/FakeScreens.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using ACTION = Constants::FACTION_ACTIONS;
using CIV = Constants::CIV_TYPES;
using EVENT = EventManager::EVENT_TYPE;
using RELATIONSHIP = Faction::RELATIONSHIP;

// A MEDIUM game (the classic mode) with one rival faction on a planet in sight of the player.
class FactionTest : public ::testing::Test {
protected:
    // The fixed default seed gives each test the same generated system.
    explicit FactionTest(std::uint32_t pSeed = 7) : run(pSeed)
    {
        run.newGame(Constants::SCENARIO_NAME::CLASSIC);
        // The generated system's own factions leave: each test watches its one faction.
        run.removeFactions();
        // The system owns the faction through a unique_ptr; this pointer only borrows it and must
        // not be used once the faction has been abandoned.
        faction = &run.addFaction(CIV::LION);
    }

    // These are the live tables the game reads, so what a test writes here changes how the faction
    // behaves.
    GameDataAssets& hub() const { return *ScriptableObjectManager::Instance; }
    SolarSystem& system() const { return *run.game().CurrentSolarSystem(); }
    // Needs a faction that still holds a planet: front() on an empty list is undefined. A test
    // that clears the list has to fetch the planet first.
    Planet& home() const { return *faction->listOfPlanets.front(); }
    // The species row of the table itself, to author a case.
    AnimalsSO::AnimalStruct& speciesRow(CIV pSpecies) const
    {
        // The enum value is the row's index. The reference lets a test change the row itself;
        // tests that only compare take a copy.
        return hub().animalsSo->listOfAnimalStruct[static_cast<std::size_t>(pSpecies)];
    }
    // Draws no decision: the decision draw is out of 20 against the difficulty.
    void noDecisions() const
    {
        run.game().CurrentVictoryScenario()->startingDifficulty = Constants::DIFFICULTY::EASY;
        // The draw alone may still let a decision through, so the two actions are also priced at
        // 32767, out of reach for any smaller purse.
        hub().factionActionSo->listOfFactionAction[static_cast<std::size_t>(ACTION::CHANGE_RESOURCE_NEEDED)].cost =
            std::numeric_limits<std::int16_t>::max();
        hub().factionActionSo->listOfFactionAction[static_cast<std::size_t>(ACTION::COLONIZE)].cost =
            std::numeric_limits<std::int16_t>::max();
    }

    driver::GameDriver run;
    Faction* faction = nullptr;
};

}  // namespace

TEST_F(FactionTest, ANewFactionStartsAtLevelOneWithItsSpeciesStrengthAndHoldsItsPlanet)
{
    const AnimalsSO::AnimalStruct lion = speciesRow(CIV::LION);
    EXPECT_EQ(faction->level, 1);
    EXPECT_EQ(faction->population, 2);
    EXPECT_EQ(faction->techno, lion.techno);
    EXPECT_EQ(faction->military, lion.military);
    EXPECT_EQ(faction->Satisfaction(), 0);
    EXPECT_FALSE(faction->hasEncounterPlayer);
    // The link runs both ways: the faction lists the planet, and the planet points back at its
    // faction.
    EXPECT_EQ(home().faction, faction);
    EXPECT_TRUE(home().hasFaction);
    EXPECT_EQ(faction->getStringName(), LocalisationDatabase::Instance().getString("FACTION_9"));
    // A default-constructed faction starts at zero rather than at level 1 with a population of 2,
    // yet it has an id of its own.
    const Faction loaded;
    EXPECT_EQ(loaded.level, 0);
    EXPECT_EQ(loaded.population, 0);
    EXPECT_NE(loaded.Id(), faction->Id());
}

TEST_F(FactionTest, SatisfactionIsClampedAndGivesTheRelationship)
{
    // Each threshold is tried on both sides: 40 is an ally and 39 a friend, 10 a friend and 9 a
    // neighbor, -39 a neighbor and -40 a worst enemy. The last two rows go past the limits and are
    // stored as 50 and -50.
    const struct {
        int set;
        int stored;
        RELATIONSHIP relationship;
    } cases[] = {
        {40, 40, RELATIONSHIP::ALLY},   {39, 39, RELATIONSHIP::FRIEND},         {10, 10, RELATIONSHIP::FRIEND},
        {9, 9, RELATIONSHIP::NEIGHBOR}, {-39, -39, RELATIONSHIP::NEIGHBOR},     {-40, -40, RELATIONSHIP::WORST_ENEMY},
        {500, 50, RELATIONSHIP::ALLY},  {-500, -50, RELATIONSHIP::WORST_ENEMY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        faction->setSatisfaction(c.set);
        EXPECT_EQ(faction->Satisfaction(), c.stored);
        EXPECT_EQ(faction->getRelationship(), c.relationship);
    }
}

// A new ally gives its species' two researches once, with a notice for each; the map redraws its ranges on a
// change of relationship only, and the victory checker hears of an alliance in a scenario that counts allies.
TEST_F(FactionTest, BecomingAnAllyGivesTheSpeciesResearchesOnceAndMayWinTheAllyScenario)
{
    fakes::FakeHud hud;
    fakes::FakeMap map;
    const AnimalsSO::AnimalStruct lion = speciesRow(CIV::LION);
    // Without this the gift below would prove nothing, since the research could have been there
    // from the start.
    ASSERT_FALSE(run.game().hasAcquiredResearch(lion.researchTypes[0]));
    // From 0 to 20 the neighbor becomes a friend, which redraws the ranges once; 25 is still a
    // friend, and 45 makes an ally, the second redraw.
    faction->setSatisfaction(20);
    EXPECT_EQ(map.log.count("UpdateAllFactionRange"), 1u);
    faction->setSatisfaction(25);
    EXPECT_EQ(map.log.count("UpdateAllFactionRange"), 1u);
    faction->setSatisfaction(45);
    EXPECT_EQ(map.log.count("UpdateAllFactionRange"), 2u);
    EXPECT_TRUE(run.game().hasAcquiredResearch(lion.researchTypes[0]));
    EXPECT_TRUE(run.game().hasAcquiredResearch(lion.researchTypes[1]));
    const auto allied = [&hud] {
        return std::ranges::count_if(
            hud.notices, [](const auto& pNotice) { return pNotice.eventType == EVENT::EVENT_FACTION_ALLIED; });
    };
    // CLASSIC does not count allies: only the two gifts are told.
    EXPECT_EQ(allied(), 2);
    // Down to friend and up to ally again: the researches are already held, so no further notice
    // is sent.
    faction->setSatisfaction(30);
    faction->setSatisfaction(45);
    EXPECT_EQ(allied(), 2);

    // The option is added to a copy, which then replaces the current scenario; the original object
    // stays as it was.
    auto scenario = std::make_shared<Scenario>(*run.game().CurrentVictoryScenario());
    scenario->AddAllyVictoryOption(1);
    run.game().setCurrentVictoryScenario(scenario);
    // The faction is already an ally at 45, so it must first fall back: the victory is checked on
    // becoming an ally, not on staying one.
    faction->setSatisfaction(0);
    faction->setSatisfaction(50);
    EXPECT_EQ(run.controller().victoryConditionReached, Constants::VICTORY_OPTION::ALLY);
}

TEST_F(FactionTest, ASecondPurchaseOfANonConsumableActionFailsWhileAConsumableOneIsListedTwice)
{
    const struct {
        ACTION action;
        bool secondBought;
    } cases[] = {
        {ACTION::LASER, false},
        {ACTION::SHIELD, false},
        {ACTION::CHANGE_RESOURCE_NEEDED, true},
        {ACTION::COLONIZE, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Constants::toName(c.action)));
        faction->listOfActionAcquiered.clear();
        // Enough in both purses for two purchases, so a refusal of the second can only come from
        // the rule and not from a lack of means.
        faction->techno = 10000;
        faction->military = 10000;
        const FactionActionSO::FactionAction row = faction->getAction(c.action);
        // A reference to the faction's own field, so the checks below see the purse after each
        // purchase.
        int& purse =
            row.action_type == Constants::FACTION_ACTIONS_TYPES::MILITARY ? faction->military : faction->techno;
        // The call is more than a question: on success it takes the cost from the purse and adds
        // the action to the list.
        EXPECT_TRUE(faction->canBoughtAction(c.action));
        EXPECT_EQ(purse, 10000 - row.cost);
        EXPECT_EQ(faction->canBoughtAction(c.action), c.secondBought);
        // A refused purchase costs nothing: the row's cost is taken once for the laser and twice
        // for an action that can be repeated.
        EXPECT_EQ(purse, 10000 - row.cost * (c.secondBought ? 2 : 1));
        EXPECT_EQ(std::ranges::count(faction->listOfActionAcquiered, c.action), c.secondBought ? 2 : 1);
    }
    faction->techno = 0;
    faction->listOfActionAcquiered.clear();
    // An empty technology purse refuses the shield, although the military one may still be full,
    // and nothing is listed.
    EXPECT_FALSE(faction->canBoughtAction(ACTION::SHIELD));
    EXPECT_TRUE(faction->listOfActionAcquiered.empty());
}

TEST_F(FactionTest, APurchaseIsToldToAPlayerWhoSpiesNamingTheFirstPlanet)
{
    fakes::FakeHud hud;
    faction->techno = 1000;
    EXPECT_TRUE(faction->canBoughtAction(ACTION::SHIELD));
    EXPECT_TRUE(hud.notices.empty());
    run.game().AcquiredFreeResearch(Constants::RESEARCH_TYPES::SPY);
    // A different action from the one before, because the shield is already held and would be
    // refused.
    EXPECT_TRUE(faction->canBoughtAction(ACTION::RESISTENCE));
    ASSERT_EQ(hud.notices.size(), 1u);
    EXPECT_EQ(hud.notices[0].eventType, EVENT::EVENT_FACTION_ACTION_RESISTENCE);
    EXPECT_EQ(hud.notices[0].planetName, home().name);
    EXPECT_EQ(hud.notices[0].params, std::vector<std::string>{faction->getStringName()});
}

// A level's growth and purchase on a known draw: the growth draw is the only one the level makes.
TEST_F(FactionTest, ALevelGrowsThePopulationAndThePursesThenBuysOneAction)
{
    const AnimalsSO::AnimalStruct lion = speciesRow(CIV::LION);
    // The planet's graph type selects the preset whose bonuses enter the growth, the cap and both
    // gains.
    const auto preset = hub().planetMatriceSo->getPlanetMatriceStruct(home().miniPlanetGraphType);
    const struct {
        const char* name;
        int techno;
        int military;
        std::vector<ACTION> held;
        std::vector<ACTION> bought;
        // Extra military expected on top of the level's gain, or 0.
        int militaryGap;
    } cases[] = {
        // Military ahead: the first affordable weapon, in the shopping order.
        {"laser first", 0, 500, {}, {ACTION::LASER}, 0},
        {"aggressivity when the laser is held", 0, 500, {ACTION::LASER}, {ACTION::AGGRESSIVITY}, 0},
        // Nothing affordable: the gap action's bonus once it is held, else the growth action when it can pay.
        {"gap bonus",
         0,
         0,
         {ACTION::AGGRESSIVITY, ACTION::NEVER_GIVE_UP, ACTION::MISSILE, ACTION::ADD_MILITARY_GAP},
         {},
         Faction::GAP_BONUS},
        {"nothing affordable", 0, 0, {ACTION::AGGRESSIVITY, ACTION::NEVER_GIVE_UP, ACTION::MISSILE}, {}, 0},
        // Technology ahead: the shield first.
        {"shield first", 500, 0, {}, {ACTION::SHIELD}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The factor 3 in the figures below is this level, so the two have to change together.
        faction->level = 3;
        faction->population = 2;
        faction->techno = c.techno;
        faction->military = c.military;
        faction->listOfActionAcquiered = c.held;
        // The test draws the growth number itself, then seeds again so that updateLevel draws the
        // same one. This holds only while growth is the first draw of the level. The added 1 lets
        // the maximum itself be drawn.
        engine::Random::seed(99);
        const int drawn = engine::Random::range(Faction::GROWTH_DRAW_MIN, Faction::GROWTH_DRAW_MAX + 1);
        engine::Random::seed(99);
        faction->updateLevel();

        // The division drops the remainder: a food of 2 gives 3 / 2 = 1 before the drawn number is
        // added.
        const int base = 3 / lion.food + drawn;
        // The bonus is a share of the base, cut to a whole number: a base of 5 with a bonus of 0.5
        // grows by 7. The same bonus also sets the cap, 50 in that case, so 2 becomes 9.
        const int growth = static_cast<int>(static_cast<float>(base) + preset.growBonus * static_cast<float>(base));
        EXPECT_EQ(faction->population, std::min(2 + growth, static_cast<int>(preset.growBonus * 100.0f)));
        // The vectors are compared in order, so a purchase has to be appended behind the actions
        // already held.
        std::vector<ACTION> expected = c.held;
        expected.insert(expected.end(), c.bought.begin(), c.bought.end());
        EXPECT_EQ(faction->listOfActionAcquiered, expected);
        // Level times the species' strength, raised by the planet's bonus and cut to a whole
        // number: 3 * 5 * 1.5 = 22.5 gives 22.
        const int technoGain = static_cast<int>(3.0f * lion.techno * (1.0f + preset.technoBonus));
        const int militaryGain = static_cast<int>(3.0f * lion.military * (1.0f + preset.militaryBonus));
        // What was bought is charged to the purse of its own type, so each purse is checked
        // against its own spending.
        int technoSpent = 0;
        int militarySpent = 0;
        for (const ACTION action : c.bought) {
            const auto row = faction->getAction(action);
            (row.action_type == Constants::FACTION_ACTIONS_TYPES::MILITARY ? militarySpent : technoSpent) += row.cost;
        }
        EXPECT_EQ(faction->techno, c.techno + technoGain - technoSpent);
        EXPECT_EQ(faction->military, c.military + militaryGain - militarySpent + c.militaryGap);
    }
}

TEST_F(FactionTest, WithNoGrowthBonusFromItsPlanetsThePopulationFallsToZeroAtTheNextLevel)
{
    // The cap is the bonus times 100, so a bonus of 0 caps the population at 0, whatever it was
    // before. Each preset is changed, so the planet's type does not matter.
    for (auto& preset : hub().planetMatriceSo->listOfPLanetMatriceStruct) {
        preset.growBonus = 0;
    }
    faction->population = 12;
    faction->updateLevel();
    EXPECT_EQ(faction->population, 0);
}

// A species whose food, less the reduction, is below 1 grows by its whole level instead of dividing by zero.
TEST_F(FactionTest, AFoodBelowOneAfterTheReductionDividesByOne)
{
    speciesRow(CIV::LION).food = 1;
    faction->listOfActionAcquiered = {ACTION::REDUCE_FOOD};
    const auto preset = hub().planetMatriceSo->getPlanetMatriceStruct(home().miniPlanetGraphType);
    faction->level = 5;
    // Starting from nothing, the population afterwards is the growth alone, unless the cap is
    // lower.
    faction->population = 0;
    engine::Random::seed(3);
    const int drawn = engine::Random::range(Faction::GROWTH_DRAW_MIN, Faction::GROWTH_DRAW_MAX + 1);
    engine::Random::seed(3);
    faction->updateLevel();
    // The food counts as 1, so the whole level of 5 goes into the base.
    const int base = 5 + drawn;
    EXPECT_EQ(faction->population, std::min(static_cast<int>(static_cast<float>(base) * (1.0f + preset.growBonus)),
                                            static_cast<int>(preset.growBonus * 100.0f)));
}

// Out of sight, a damaged planet never makes its faction give up, and a faction that has met the player
// never offers trade; in sight, both happen.
TEST_F(FactionTest, AFactionWhosePlanetsAreAllOutOfSightNeitherGivesUpNorOffersTrade)
{
    fakes::FakeScreens screens;
    // Set to the bound of the draw, which makes a damaged faction give up on the first day it is
    // allowed to; a single day is enough further down.
    speciesRow(CIV::LION).abandon = Faction::ABANDON_DRAW;
    speciesRow(CIV::LION).contact = 100;
    faction->hasEncounterPlayer = true;
    // Ten below the initial life is enough for the planet to count as damaged.
    home().setLife(Constants::INIT_PLANET_LIFE - 10);
    home().isVisibleByPlayer = false;
    // Fifty days with the chances at their highest: if being out of sight did not block both
    // outcomes, they would show.
    for (int day = 0; day < 50; ++day) {
        faction->updateSimulation();
    }
    EXPECT_EQ(screens.log.count("displayFactionAbandon"), 0u);
    EXPECT_FALSE(run.tasks().hasATaskToDisplayed());

    home().isVisibleByPlayer = true;
    faction->updateSimulation();
    EXPECT_EQ(screens.log.count("displayFactionAbandon"), 1u);
    // The faction that gave up makes no offer that day.
    EXPECT_FALSE(run.tasks().hasATaskToDisplayed());
    // With -1 the faction no longer gives up, so the next day gets as far as the trade offer.
    speciesRow(CIV::LION).abandon = -1;
    faction->updateSimulation();
    EXPECT_TRUE(run.tasks().hasATaskToDisplayed());
}

TEST_F(FactionTest, TheFirstContactMakesNoOfferAndAPopupKeepsADamagedFactionFromGivingUp)
{
    fakes::FakeScreens screens;
    fakes::FakePlanetScene scene;
    speciesRow(CIV::LION).abandon = Faction::ABANDON_DRAW;
    speciesRow(CIV::LION).contact = 100;
    home().setLife(Constants::INIT_PLANET_LIFE - 10);
    // The open popup blocks giving up even though the planet is damaged and the chance is at its
    // highest.
    scene.controlStateValue = PlanetScenePort::CONTROL_STATE::DURING_POPUP;
    // This day is spent on the first contact: it sets the flag and makes no offer. The next day
    // finds the flag set and offers trade.
    faction->updateSimulation();
    EXPECT_TRUE(faction->hasEncounterPlayer);
    EXPECT_FALSE(run.tasks().hasATaskToDisplayed());
    EXPECT_EQ(screens.log.count("displayFactionAbandon"), 0u);
    faction->updateSimulation();
    EXPECT_TRUE(run.tasks().hasATaskToDisplayed());
}

TEST_F(FactionTest, AHitCostsPopulationByItsDamageAndWithdrawsTheFactionsTasks)
{
    // The loss is drawn, so each row lists the complete set of outcomes: a hit of 7 costs nobody,
    // one or two, while 10 and 11 cost one at most.
    const struct {
        int damage;
        std::set<int> losses;
    } cases[] = {{7, {0, 1, 2}}, {10, {0, 1}}, {11, {0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        std::set<int> seen;
        // Repeated so that each possible loss turns up. The population is put back to 100 before
        // each hit, so the difference is the loss of that hit alone.
        for (int hit = 0; hit < 200; ++hit) {
            faction->population = 100;
            faction->isAttackByPlayer(c.damage);
            seen.insert(100 - faction->population);
        }
        EXPECT_EQ(seen, c.losses);
        EXPECT_EQ(faction->Satisfaction(), Faction::SATISFACTION_MIN);
    }
    fakes::FakeScreens screens;
    faction->hasEncounterPlayer = true;
    run.game().allResources.getResource(Constants::RESOURCE_TYPES::WOOD)->setQuantity(100);
    run.tasks().generateCommerceTaskFromFaction(*faction);
    // The task has to exist before the hits, or its absence at the end would prove nothing.
    ASSERT_TRUE(run.tasks().hasATaskForThisFaction(*faction));
    faction->population = 1;
    faction->isAttackByPlayer(7 + 5 * 10000);
    // Whatever the previous draw took, this hit finds nobody left. The population must not go
    // below 0, and the faction's end must be announced; either hit may have done so, hence at
    // least once.
    faction->population = 0;
    faction->isAttackByPlayer(5);
    EXPECT_EQ(faction->population, 0);
    EXPECT_GE(screens.log.count("displayFactionAbandon"), 1u);
    EXPECT_FALSE(run.tasks().hasATaskForThisFaction(*faction));
}

TEST_F(FactionTest, OnlyAWorstEnemyWithMilitaryMayAttack)
{
    // High enough for the hostility draw to succeed, so the rows depend only on satisfaction and
    // military.
    speciesRow(CIV::LION).hostility = 101;
    const struct {
        int satisfaction;
        int military;
        bool attacks;
    } cases[] = {{-40, 1, true}, {-39, 100, false}, {-50, 0, false}, {50, 100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.satisfaction);
        // Written straight to the field: setSatisfaction would also take a decision, which could
        // spend from the purses.
        faction->satisfaction = c.satisfaction;
        faction->military = c.military;
        EXPECT_EQ(faction->canAttackPLayer(), c.attacks);
    }
    // The military is still 100 from the last row and the satisfaction is at its worst, so only
    // the low hostility can refuse here.
    speciesRow(CIV::LION).hostility = 1;
    faction->satisfaction = -50;
    EXPECT_FALSE(faction->canAttackPLayer());
}

// On the map the faction fires from one of its planets at the player's nearest, with the weapons it holds and
// can pay; without ammunition it fires nothing but is an enemy all the same.
TEST_F(FactionTest, AnAttackFiresTheHeldWeaponsItCanPayAtTheNearestPlayerPlanet)
{
    fakes::FakeMap map;
    map.mapShown = true;
    // A purchase made along the way could disturb the military that is compared after each attack.
    noDecisions();
    // The remainders give the prices: 60 pays a laser at 50 and leaves 10; 49 is too little for a
    // laser but pays a missile at 10, leaving 39; 9 is too little for a missile and pays a cannon
    // ball at 1, leaving 8.
    const struct {
        const char* name;
        int military;
        std::vector<ACTION> held;
        Constants::PROJECTILE_TYPES first;
        int left;
    } cases[] = {
        {"laser", 60, {ACTION::LASER, ACTION::MISSILE}, Constants::PROJECTILE_TYPES::LASER, 10},
        {"missile", 49, {ACTION::LASER, ACTION::MISSILE}, Constants::PROJECTILE_TYPES::MISSILE, 39},
        {"cannon ball", 9, {ACTION::MISSILE}, Constants::PROJECTILE_TYPES::CANONBALL, 8},
    };
    faction->level = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        map.log.clear();
        faction->military = c.military;
        faction->listOfActionAcquiered = c.held;
        faction->Attack();
        // One attack is one launch: in the first row the 10 left over would still pay a missile,
        // but none follows.
        ASSERT_EQ(map.log.count("FactionAttack"), 1u);
        // The fake logs the planet of origin first, then the target, both in quotes, then the
        // projectile.
        EXPECT_TRUE(map.log.contains("FactionAttack \"" + home().name + "\" \"" + run.firstPlanet().name + "\" " +
                                     std::string(Constants::toName(c.first)) + " 1"))
            << map.log.calls.back();
        EXPECT_EQ(faction->military, c.left);
        EXPECT_EQ(map.log.count("MoveCameraTo"), 1u);
    }
    map.log.clear();
    faction->military = 0;
    // Starts from a friend, so the drop to the minimum has to come from the attack itself.
    faction->setSatisfaction(30);
    faction->Attack();
    EXPECT_EQ(map.log.count("FactionAttack"), 0u);
    EXPECT_EQ(faction->Satisfaction(), Faction::SATISFACTION_MIN);
}

TEST_F(FactionTest, OnThePlanetScreenAnAttackIsFirstAWarning)
{
    fakes::FakeHud hud;
    fakes::FakeScreens screens;
    faction->Attack();
    EXPECT_EQ(screens.log.count("displayFactionAttack"), 1u);
    // On another screen the same call brings no warning, so the count stays at 1.
    hud.currentScreen = Constants::SCREEN_TYPES::RESEARCH_SCREEN;
    faction->Attack();
    EXPECT_EQ(screens.log.count("displayFactionAttack"), 1u);
}

TEST_F(FactionTest, ADecisionColonisesAFreePlanetInRangeThatNoShipIsBoundFor)
{
    run.game().CurrentVictoryScenario()->startingDifficulty = Constants::DIFFICULTY::HARD;
    // The last planet of the system is the one left free; the assertion guards that assumption.
    Planet& free = *system().planets.back();
    ASSERT_FALSE(free.hasFaction);
    EXPECT_EQ(faction->getPlanetInRange(), std::vector<Planet*>{&free});
    // The reach depends on the level: at 0 nothing is in range, at 1 the free planet is.
    faction->level = 0;
    EXPECT_TRUE(faction->getPlanetInRange().empty());
    faction->level = 1;
    faction->techno = 10000;
    // Whether a decision colonises is left to chance, so up to 200 are taken; the loop stops as
    // soon as a second planet is held.
    for (int day = 0; day < 200 && faction->listOfPlanets.size() < 2; ++day) {
        faction->TakeDecision();
    }
    ASSERT_EQ(faction->listOfPlanets.size(), 2u);
    EXPECT_EQ(free.faction, faction);
    EXPECT_TRUE(faction->getPlanetInRange().empty());
}

TEST_F(FactionTest, ThePlayersPlanetsAndShipDestinationsAreNeverInRange)
{
    Planet& free = *system().planets.back();
    Slot& landing = *run.firstPlanet().slots[static_cast<std::size_t>(run.game().starshipSlotIndex)];
    // The slot holds a general structure, so the cast gives null if something other than the
    // starship stands there.
    auto* ship = dynamic_cast<StarshipStructure*>(landing.structure.get());
    ASSERT_NE(ship, nullptr);
    // A planet some ship is heading for is no longer free to colonise; removing the destination
    // brings it back into range.
    ship->setDestinationPlanet(&free);
    EXPECT_TRUE(GameManager::AStarshipHasThisDestination(free));
    EXPECT_TRUE(faction->getPlanetInRange().empty());
    ship->RemoveDestinationPlanet();
    EXPECT_EQ(faction->getPlanetInRange(), std::vector<Planet*>{&free});
    run.game().addAColonizedPlanet(free);
    EXPECT_TRUE(faction->getPlanetInRange().empty());
}

TEST(SolarSystemDistance, IsTheWorldDistanceInAstronomicUnits)
{
    // One unit is 30 in world coordinates. In the second case 18 and 24 are the short sides of a
    // right triangle: 324 + 576 = 900, whose root is 30.
    EXPECT_FLOAT_EQ(SolarSystem::GetDistanceAstronomicDistanceBetweenTwoElement({0, 30, 0}, {0, 0, 0}), 1.0f);
    EXPECT_FLOAT_EQ(SolarSystem::GetDistanceAstronomicDistanceBetweenTwoElement({-18, 0, 24}, {0, 0, 0}), 1.0f);
}

TEST_F(FactionTest, TheMarketTradesEachPlanetsMainTypesLessTheLastUnlessAllied)
{
    const std::vector<Constants::RESOURCE_TYPES> main = home().getMainResourcesTypeFromMatrice();
    // With fewer than two types, leaving out the last would leave nothing to compare.
    ASSERT_GE(main.size(), 2u);
    faction->satisfaction = 0;
    EXPECT_EQ(faction->getMainResourcesTypeFromPlanets(),
              std::vector<Constants::RESOURCE_TYPES>(main.begin(), main.end() - 1));
    // 45 lies in the ally range, and an ally trades the last type as well.
    faction->satisfaction = 45;
    EXPECT_EQ(faction->getMainResourcesTypeFromPlanets(), main);
}

TEST_F(FactionTest, TheDebugLogIsWrittenOnlyWhileDebugging)
{
    faction->addLogDebug("hidden");
    EXPECT_TRUE(faction->log.empty());
    // A global flag: it is switched off again before the check, so a failure cannot leave
    // debugging on for other tests.
    Constants::IS_DEBUG = true;
    faction->addLogDebug("shown");
    Constants::IS_DEBUG = false;
    EXPECT_EQ(faction->log, "(" + std::to_string(run.game().nbDaysElapsed) + ") shown\n");
}

// The last planet destroyed, the faction waits for the player to confirm its notice: days pass, it attacks,
// decides, buys and is hit without touching a planet list it no longer has, and posts no notice naming a
// planet; once removed, its tasks go with it and the system holds no faction, as the destruction victory asks.
TEST_F(FactionTest, AFactionThatLostItsLastPlanetIsSteppedHarmlesslyUntilItLeaves)
{
    fakes::FakeHud hud;
    fakes::FakeMap map;
    map.mapShown = true;
    // With the spy research, purchases are announced, and such a notice normally names the
    // faction's first planet, which is missing here.
    run.game().AcquiredFreeResearch(Constants::RESEARCH_TYPES::SPY);
    run.game().CurrentVictoryScenario()->startingDifficulty = Constants::DIFFICULTY::HARD;
    run.game().allResources.getResource(Constants::RESOURCE_TYPES::WOOD)->setQuantity(100);
    // The player's civs are fed for the month, so that no notice of their planet comes from hunger.
    run.game().allResources.getResource(Constants::RESOURCE_TYPES::FOOD)->setQuantity(10000);
    faction->hasEncounterPlayer = true;
    run.tasks().generateCommerceTaskFromFaction(*faction);
    ASSERT_TRUE(run.tasks().hasATaskForThisFaction(*faction));

    Planet& lost = home();
    // Both sides of the link are cut by hand, so the faction stays in the system without a planet.
    lost.removeFaction(faction);
    faction->listOfPlanets.clear();
    faction->listOfActionAcquiered = {ACTION::SHIELD};
    // Purses this large keep purchases possible through all thirty days.
    faction->techno = 100000;
    faction->military = 100000;
    // Drops what the preparation posted, so that only notices from the days below are judged.
    hud.notices.clear();
    for (int day = 0; day < 30; ++day) {
        run.days(1);
        faction->Attack();
        faction->isAttackByPlayer(3);
        faction->TakeDecision();
    }
    EXPECT_EQ(map.log.count("FactionAttack"), 0u);
    for (const auto& notice : hud.notices) {
        EXPECT_TRUE(notice.eventType == EVENT::EVENT_FACTION_ACTION_COLONIZE || notice.planetName.empty())
            << Constants::toName(notice.eventType);
    }
    // Nothing in those days has removed the faction by itself; it is still listed exactly once.
    EXPECT_EQ(std::ranges::count(system().factions, faction, &std::unique_ptr<Faction>::get), 1);

    faction->setSatisfaction(0);
    // An accepted task is added to the offered one, so that both task lists have something to
    // lose.
    run.tasks().AcceptTask(Task(Constants::TASK_TYPES::SHIPPING, "task_faction_description", 30, 0,
                                {Resource(Constants::RESOURCE_TYPES::WOOD, 1)}, nullptr, faction));
    // Takes the faction out of the system's owning list, so the pointer is not used again after
    // this call.
    run.controller().AbandonFaction(*faction);
    EXPECT_TRUE(system().factions.empty());
    EXPECT_TRUE(run.tasks().ListOfTasks().empty());
    EXPECT_TRUE(run.tasks().ListOfTaskToDisplayToThePlayer().empty());
    EXPECT_FALSE(lost.hasFaction);
    // Further days must pass without anything reaching for the faction that has left.
    run.days(5);
}

TEST_F(FactionTest, AbandoningReleasesEveryPlanetAndTellsThePlayer)
{
    fakes::FakeHud hud;
    fakes::FakeMap map;
    Planet& first = home();
    Planet& second = *system().planets.back();
    // Two planets, so that the release is shown to cover the whole list and not only the first.
    faction->addAPlanet(second);
    run.controller().AbandonFaction(*faction);
    EXPECT_FALSE(first.hasFaction);
    EXPECT_EQ(second.faction, nullptr);
    // One redraw for each released planet.
    EXPECT_EQ(map.log.count("initMiniPlanet"), 2u);
    EXPECT_EQ(map.log.count("displayNormalMode"), 1u);
    const auto told =
        std::ranges::find(hud.notices, EVENT::EVENT_FACTION_DESTROYED, &fakes::FakeHud::Notice::eventType);
    ASSERT_NE(told, hud.notices.end());
    EXPECT_TRUE(told->isAnAlert);
    // The classic mode is won by destroying every faction: its victory is told after the faction's end.
    EXPECT_EQ(hud.notices.back().eventType, EVENT::EVENT_VICTORY);
}

// Every setting takes a decision, even to the same value; becoming an ally takes none.
TEST_F(FactionTest, SettingTheSatisfactionTakesADecisionUnlessTheFactionJustBecameAnAlly)
{
    run.game().CurrentVictoryScenario()->startingDifficulty = Constants::DIFFICULTY::HARD;
    // At level 0 no planet is in range, so the wealth cannot go into colonising and repeated
    // resource wishes are what gets counted.
    faction->level = 0;
    faction->techno = 100000;
    // The value does not change, yet each call may buy. Whether one does is left to chance, so
    // many calls are made and at least one purchase is expected.
    for (int set = 0; set < 200; ++set) {
        faction->setSatisfaction(0);
    }
    const auto wishes = [this] {
        return std::ranges::count(faction->listOfActionAcquiered, ACTION::CHANGE_RESOURCE_NEEDED);
    };
    EXPECT_GT(wishes(), 0);
    faction->listOfActionAcquiered.clear();
    for (int set = 0; set < 200; ++set) {
        // Written to the field, so the return to 0 takes no decision of its own, and each
        // following call makes a new ally.
        faction->satisfaction = 0;
        faction->setSatisfaction(Faction::SATISFACTION_MAX);
    }
    EXPECT_EQ(wishes(), 0);
}

TEST_F(FactionTest, BecomingAnAllyPlaysTheRelationshipSoundOnlyWithTheMapShown)
{
    engine::SilentAudioDevice device([] { return 0.0; });
    // The audio keeps a pointer to this local device, so it has to be unset before the test ends.
    engine::Audio::setDevice(&device);
    SoundBank bank;
    // Each effect gets a clip, so whichever one the faction asks for has something to play.
    for (auto& effect : bank.effects) {
        effect.clip = std::make_shared<engine::AudioClip>("effect", 22050, std::vector<std::int16_t>(2205, 1000));
    }
    SoundManager& sound =
        engine::SceneManager::activeScene()->createObject("SoundManager").addComponent<SoundManager>();
    sound.useBank(bank);
    fakes::FakeMap map;
    const struct {
        const char* name;
        bool mapShown;
        int from, to;
        std::size_t sounds;
    } cases[] = {
        {"ally with the map shown", true, 0, 50, 1},
        {"ally again: no new relationship", true, 45, 50, 0},
        {"friend only", true, 0, 30, 0},
        {"ally without the map", false, 0, 50, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        map.viewExists = each.mapShown;
        // The starting value is set before the counter is read, so a sound caused by this step is
        // not counted.
        faction->setSatisfaction(each.from);
        const std::size_t before = device.effectsPlayed();
        faction->setSatisfaction(each.to);
        // The device's counter runs on across the rows, so only the difference belongs to this
        // one. From 0 to 50 it is one sound; from 45 to 50 the faction was an ally already, so
        // there is none.
        EXPECT_EQ(device.effectsPlayed() - before, each.sounds);
    }
    engine::Audio::setDevice(nullptr);
}
