/*
 * The tests put probe structures, deposits and civs on the planet made anew by the fixture, call
 * one step such as UpdateMainResources, updateSimulation, checkTag or init, then compare the
 * planet's fields with values worked out by hand. Notices come back through the fixture's HUD,
 * while view calls are read from the text logs of the fake scene and map. The tests share rows in
 * the hub's tables and counters in the game record, so a test that needs other numbers writes them
 * before the call that reads them. Totals such as energy and shield maximum follow the probes
 * after UpdateMainResources, so changing a probe alone is not enough.
 */
#include "model/Planet.h"

#include "PlanetFixture.h"
#include "model/DelegatesAndEvents.h"
#include "platform/core/Log.h"
#include "support/FakeMap.h"
#include "support/FakePlanetScene.h"

#include <gtest/gtest.h>

#include <set>

using namespace planettest;

namespace {

// Adds two shortcuts to the fixture for state it leaves unset: the current scenario and the tag
// table.
class PlanetTest : public WithPlanet {
protected:
    // The scenario is shared with the game record, so a test can still change it through the
    // returned pointer, as the capsule test does with isTutorial. A second call replaces the
    // scenario of the first.
    std::shared_ptr<Scenario> playing(Constants::VICTORY_OPTION pOptions = {})
    {
        auto scenario = std::make_shared<Scenario>();
        scenario->victoryOption = pOptions;
        game->setCurrentVictoryScenario(scenario);
        return scenario;
    }
    // The tag table holds these rows only.
    void setTags(std::vector<TagsSO::TagStruct> pRows) { hub().tagsSo->listOfTags = std::move(pRows); }
};

}  // namespace

// Energy.

TEST_F(PlanetTest, EnergyEqualToUseKeepsEverythingOnAndOneShortShutsTheConsumersDown)
{
    fakes::FakePlanetScene scene(planet.get());
    // OWL is listed ahead of BEAR on purpose: the notice must still name BEAR, which shows that
    // the order of insertion plays no part.
    planet->listOfCivTypesAvailables = {CIV::OWL, CIV::BEAR};
    PlanetProbe& plant = place(0);
    plant.energyMade = 4;
    PlanetProbe& factory = place(1);
    factory.energyCost = 4;
    PlanetProbe& house = place(2);
    house.capacity = 2;
    // 4 made against 4 used: equality is not a shortage, so nothing is switched off.
    planet->UpdateMainResources();
    EXPECT_FALSE(planet->isShutDown);
    EXPECT_TRUE(factory.active);
    EXPECT_EQ(noticesOf(EVENT::EVENT_SHUTDOWN), 0u);

    // Use rises to 5 against 4 made, the smallest possible shortage.
    PlanetProbe& second = place(3);
    second.energyCost = 1;
    planet->UpdateMainResources();
    EXPECT_TRUE(planet->isShutDown);
    EXPECT_FALSE(factory.active);
    EXPECT_FALSE(second.active);
    EXPECT_TRUE(plant.active) << "producers stay on";
    EXPECT_TRUE(house.active) << "and so does what uses no energy";
    ASSERT_EQ(noticesOf(EVENT::EVENT_SHUTDOWN), 1u);
    EXPECT_EQ(hud.notices.back().civType, CIV::BEAR) << "the first species in enumeration order";
    EXPECT_FALSE(hud.notices.back().isAnAlert);
    // Two bubbles for the two consumers, on slots 1 and 3; the plant and the house get none.
    EXPECT_EQ(scene.log.count("displayBubble"), 2u);
    EXPECT_TRUE(scene.log.contains("displayBubble 1 NO_MORE_ENERGY"));

    // 5 made against 5 used ends the shutdown. This works because the plant stayed active, since a
    // probe that is off reports 0 energy made, and the planet could then not recover. Coming back
    // on posts no second notice.
    plant.energyMade = 5;
    planet->UpdateMainResources();
    EXPECT_FALSE(planet->isShutDown);
    EXPECT_TRUE(factory.active);
    EXPECT_TRUE(second.active);
    EXPECT_EQ(noticesOf(EVENT::EVENT_SHUTDOWN), 1u);
}

TEST_F(PlanetTest, APlanetShutDownWithNothingToPowerStaysShutDown)
{
    // The flag is set by hand on a planet with no structures. Use and production are both 0, which
    // counts as enough energy elsewhere, yet with no consumer to switch back on the flag is left
    // as it was.
    planet->isShutDown = true;
    planet->UpdateMainResources();
    EXPECT_TRUE(planet->isShutDown);
    EXPECT_EQ(noticesOf(EVENT::EVENT_SHUTDOWN), 0u) << "a planet without species posts no notice either";
}

TEST_F(PlanetTest, TheTotalsCountOnlyBuiltStructuresAndEnergyUseCountsSwitchedOffOnesToo)
{
    PlanetProbe& built = place(0);
    built.pollution = 3;
    built.shield = 20;
    built.regen = 2;
    // An unbuilt site with large numbers: if it were counted, pollution would be 53 rather than 3
    // and energy use 52 rather than 2.
    PlanetProbe& site = place(1, false);
    site.pollution = 50;
    site.energyCost = 50;
    // A built structure that is off still counts its use of 2, but its 9 energy made is lost
    // because the probe returns 0 while inactive. The 2 made therefore comes from slot 3 alone.
    PlanetProbe& off = place(2);
    off.active = false;
    off.energyCost = 2;
    off.energyMade = 9;
    place(3).energyMade = 2;
    planet->UpdateMainResources();
    EXPECT_EQ(planet->nbPollution, 3);
    EXPECT_EQ(planet->MaxShieldValue(), 20);
    EXPECT_EQ(planet->nbEnergie, 2);
    EXPECT_EQ(planet->nbEnergieCapacity, 2);
    // 2 from the built probe, plus the FERTILE regeneration value for each of the 24 slots.
    EXPECT_EQ(planet->nbRegenNatural, 2 + 24 * hub().biomeSo->getBiomeStruct(GROUND::FERTILE).regenValue);
}

// The day.

TEST_F(PlanetTest, StarvationAtOneFoodShort)
{
    // The argument is the food needed for the day. With 10 in stock a need of 10 is still met, and
    // a need of 11 is the first to starve the planet.
    game->allResources.getResource(RES::FOOD)->setQuantity(10);
    planet->updateSimulation(10);
    EXPECT_FALSE(planet->starvation);
    EXPECT_FALSE(planet->IsInDanger());
    planet->updateSimulation(11);
    EXPECT_TRUE(planet->starvation);
    EXPECT_TRUE(planet->IsInDanger());
}

TEST_F(PlanetTest, EveryPlanetIsInDangerOnceTheDayLimitIsReached)
{
    // Plenty of food rules out starvation, so any danger seen below comes from the day count.
    game->allResources.getResource(RES::FOOD)->setQuantity(1000);
    game->initDays = 30;
    game->nbDaysElapsed = 29;
    planet->updateSimulation(1);
    EXPECT_FALSE(planet->IsInDanger());
    // No simulation step runs between this change and the checks, so IsInDanger has to read the
    // day count itself. That is also why a planet that was never simulated reports danger.
    game->nbDaysElapsed = 30;
    Planet other("Other");
    EXPECT_TRUE(planet->IsInDanger());
    EXPECT_TRUE(other.IsInDanger()) << "plenty of food or not";

    // The row is reached with the enum value as its index, which relies on SetUp adding the
    // species in enumeration order. A survival base of 0 takes the luck out of the deaths that
    // follow: one free civ and one on slot 4, so two notices.
    hub().animalsSo->listOfAnimalStruct[static_cast<std::size_t>(CIV::BEAR)].survivalBase = 0;
    resident();
    seat(4);
    planet->updateSimulation(1);
    EXPECT_TRUE(planet->listOfCiv.empty()) << "free and seated civs die off";
    EXPECT_EQ(noticesOf(EVENT::EVENT_CIV_KILLED), 2u);
}

TEST_F(PlanetTest, TheDayRegrowsDepositsByTheRegenerationLessPollution)
{
    NaturalStructure& forest = deposit(5, [] {
        auto row = depositRow(NAMES::NAT_FOREST, 10, 11);
        row.qteMax = 100;
        row.canRegen = true;
        return row;
    }());
    // With qteMax raised to 100 the drawn quantity can be anything from 10 to 99, so it is fixed
    // at 10 to make the sums below exact.
    forest.listOfExternalResources.front().setQuantity(10);
    fakes::FakePlanetScene scene(planet.get());
    // Both totals are written directly and UpdateMainResources is not called, as it would work
    // them out again from the slots. The day adds 7 - 3 = 4, taking the deposit from 10 to 14.
    planet->nbRegenNatural = 7;
    planet->nbPollution = 3;
    planet->updateSimulation(0);
    EXPECT_EQ(forest.getExternalResourceQty(), 14);
    EXPECT_TRUE(scene.log.contains("DisplayRegenerate 5"));
    // Without an atmosphere the full 7 is added, 14 to 21, although the pollution of 3 is still
    // set.
    planet->planetCycle = Constants::PLANET_CYCLE::NONE;
    planet->updateSimulation(0);
    EXPECT_EQ(forest.getExternalResourceQty(), 21) << "no pollution counts without air";
    // 7 - 30 is negative, and the deposit must not shrink by the difference.
    planet->nbPollution = 30;
    planet->planetCycle = Constants::PLANET_CYCLE::WATER;
    planet->updateSimulation(0);
    EXPECT_EQ(forest.getExternalResourceQty(), 21) << "nothing regrows once pollution outweighs regeneration";
}

// Life and shield.

TEST_F(PlanetTest, LifeIsCappedAndThePlanetIsKilledOnce)
{
    // Declared before the subscription, so the counter outlives the callback that holds a
    // reference to it.
    int destroyed = 0;
    const auto subscription = DelegatesAndEvents::onPlanetDestroyed.subscribe([&destroyed](Planet&) { ++destroyed; });
    // Life has an upper limit but no lower one: 300 is cut to the initial life, while -20 is kept
    // as it is.
    planet->setLife(300);
    EXPECT_EQ(planet->Life(), Constants::INIT_PLANET_LIFE);
    planet->setLife(-20);
    EXPECT_EQ(planet->Life(), -20);
    EXPECT_TRUE(planet->isDead());
    EXPECT_EQ(destroyed, 1);
    // Life can still be written after death, but these two writes must not raise the event again.
    planet->setLife(-40);
    planet->setLife(0);
    EXPECT_EQ(planet->Life(), 0);
    EXPECT_EQ(destroyed, 1) << "a dead planet is not killed again";

    // Exactly 0 is already death, and the guard against a second kill belongs to each planet, so
    // this one raises its own event.
    Planet other("Other");
    other.setLife(0);
    EXPECT_EQ(destroyed, 2);
}

TEST_F(PlanetTest, TheShieldStaysWithinItsMaximumAndRechargesEachDay)
{
    // The maximum has to be set first, because setShieldValue cuts its argument to the range from
    // 0 to the maximum.
    planet->setMaxShieldValue(30);
    planet->setShieldValue(-5);
    EXPECT_EQ(planet->ShieldValue(), 0);
    planet->setShieldValue(50);
    EXPECT_EQ(planet->ShieldValue(), 30);
    planet->setShieldValue(0);
    planet->updateSimulation(0);
    EXPECT_EQ(planet->ShieldValue(), Planet::SHIELD_CHARGE_PER_DAY) << "a planet nobody colonised";

    acquire(Constants::RESEARCH_TYPES::SHIELD_CHARGE, 0.0f);
    // The parameter is overwritten after the research is acquired, so the bonus comes from this 1
    // and not from the 0 passed above.
    game->researchParamOne[static_cast<std::size_t>(Constants::RESEARCH_TYPES::SHIELD_CHARGE)] = 1.0f;
    planet->isColonized = true;
    planet->setShieldValue(0);
    planet->updateSimulation(0);
    EXPECT_EQ(planet->ShieldValue(), game->getShieldChargeWithBonus(Planet::SHIELD_CHARGE_PER_DAY));
    // The line above takes its expected value from the game's own formula, so it would also pass
    // if the research added nothing. This check makes sure that the bonus is real.
    EXPECT_GT(planet->ShieldValue(), Planet::SHIELD_CHARGE_PER_DAY);

    // The only shield structure destroyed: the maximum falls, the shield holds until the day's recharge.
    PlanetProbe& generator = place(0);
    generator.shield = 30;
    // Takes the maximum of 30 from the built generator, which leaves room for a shield of 25.
    planet->UpdateMainResources();
    planet->setShieldValue(25);
    slot(0).removeStructure();
    // Removing the structure updates the maximum at once, without a call to UpdateMainResources
    // here. The shield is then 25 over a maximum of 0, and the day's step cuts it back.
    EXPECT_EQ(planet->MaxShieldValue(), 0);
    EXPECT_EQ(planet->ShieldValue(), 25);
    planet->updateSimulation(0);
    EXPECT_EQ(planet->ShieldValue(), 0);
}

// Tags.

TEST_F(PlanetTest, PollutionMakesAPlanetWithAirPollutedThenToxic)
{
    // The pollution given is what remains after reduction. From 1 the planet is polluted, 5 is the
    // last value that is not toxic, and 6 is the first that is. Without an atmosphere even 9 gives
    // neither tag.
    struct Case {
        int pollution;
        bool atmosphere;
        bool polluted, toxic;
    } cases[] = {{1, true, true, false},
                 {6, true, true, true},
                 {5, true, true, false},
                 {0, true, false, false},
                 {9, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pollution);
        // Both tags are set before each case, so a case that expects false proves that the tag is
        // taken away and not merely left out.
        planet->planetTag = TAG::TOXIC | TAG::POLLUTED;
        planet->planetCycle = c.atmosphere ? Constants::PLANET_CYCLE::WATER : Constants::PLANET_CYCLE::NONE;
        // The reduction of 2 is added on top and must be subtracted again: for the case of 6, 8 -
        // 2 = 6. A check on the raw 8 would put the boundary in the wrong place.
        planet->nbPollution = c.pollution + 2;
        planet->nbPollutionReduce = 2;
        // Asking for POLLUTED settles TOXIC as well, as the two checks below show.
        planet->checkTag(TAG::POLLUTED);
        EXPECT_EQ(planet->hasTag(TAG::POLLUTED), c.polluted);
        EXPECT_EQ(planet->hasTag(TAG::TOXIC), c.toxic);
    }
}

TEST_F(PlanetTest, TagsAreAddedAndRemovedOnce)
{
    EXPECT_TRUE(planet->AddTag(TAG::WINDY));
    EXPECT_FALSE(planet->AddTag(TAG::WINDY));
    EXPECT_TRUE(planet->hasOneTag());
    EXPECT_TRUE(planet->RemoveTag(TAG::WINDY));
    EXPECT_FALSE(planet->RemoveTag(TAG::WINDY));
    EXPECT_FALSE(planet->hasOneTag());
    // Four calls but two refreshes: adding a tag already held or removing one that is absent does
    // not touch the HUD.
    EXPECT_EQ(hud.log.count("UpdateTags"), 2u);
}

TEST_F(PlanetTest, StructureTagsNeedEveryThresholdMet)
{
    TagsSO::TagStruct capital;
    capital.tagName = TAG::CAPITAL;
    // The row asks for two HOUSE structures of level 2 or more.
    capital.thresholdStructureValue = {{2, NAMES::HOUSE, 2}};
    setTags({capital});
    const auto house = [this](int pSlot, int pLevel) {
        PlanetProbe& built = place(pSlot);
        built.name = NAMES::HOUSE;
        built.level = pLevel;
        // place() puts the probe on the slot while it still has its default name, so the slot's
        // own name is brought into line by hand.
        slot(pSlot).structureName = NAMES::HOUSE;
        return &built;
    };
    // Levels are not added up: 3 and 1 make 4, but one house alone reaches level 2. The third
    // house gives levels 3 and 2, which is enough.
    house(0, 3);
    house(1, 1);
    planet->UpdateStructureTag();
    EXPECT_FALSE(planet->hasTag(TAG::CAPITAL)) << "one house of level 3 and one of level 1";
    PlanetProbe* second = house(2, 2);
    planet->UpdateStructureTag();
    EXPECT_TRUE(planet->hasTag(TAG::CAPITAL));
    second->active = false;
    planet->UpdateStructureTag();
    EXPECT_FALSE(planet->hasTag(TAG::CAPITAL)) << "only active structures count";
}

// Residents.

TEST_F(PlanetTest, TheNewCivNoticeOnlyPastTwoCivsUnderThePopulationOption)
{
    playing(Constants::VICTORY_OPTION::POPULATION);
    resident();
    resident();
    EXPECT_EQ(noticesOf(EVENT::EVENT_NEW_CIV), 0u);
    // The third civ is the first to post the notice. With the plain species row of 1 food and 2
    // ascension, three civs eat 3 and give 3 * 2 = 6.
    resident();
    ASSERT_EQ(noticesOf(EVENT::EVENT_NEW_CIV), 1u);
    EXPECT_TRUE(hud.notices.back().isAnAlert);
    EXPECT_EQ(game->nbCiv, 3);
    EXPECT_EQ(planet->nbHuman, 3);
    EXPECT_EQ(planet->getFoodEatenByPeriod(), 3);
    EXPECT_EQ(planet->ascentionPerPeriod, 6);

    // A fourth civ is past the limit too, so the missing notice shows that the victory option
    // decides as well as the count.
    playing(Constants::VICTORY_OPTION::SCORE);
    resident();
    EXPECT_EQ(noticesOf(EVENT::EVENT_NEW_CIV), 1u);
}

TEST_F(PlanetTest, ACivDyingOnASlotWithoutAStructureLeavesIt)
{
    // The slot holds a plain pointer to a civ that the planet's list owns. Both lists and the slot
    // must let go of it together, or the slot would keep a pointer to a civ that is gone.
    Civ& civ = seat(7);
    ASSERT_FALSE(slot(7).hasStructure());
    ASSERT_EQ(slot(7).listOfAffectedCiv.size(), 1u);
    planet->KillACiv(civ);
    EXPECT_TRUE(slot(7).listOfAffectedCiv.empty());
    EXPECT_TRUE(planet->listOfCiv.empty());
    EXPECT_TRUE(planet->listOfFreeCiv.empty());
    EXPECT_EQ(noticesOf(EVENT::EVENT_CIV_KILLED), 1u);
}

TEST_F(PlanetTest, ACivBoardingAStarshipLeavesTheGameCountAloneAndShowsNoDeath)
{
    fakes::FakePlanetScene scene(planet.get());
    place(2);
    Civ& civ = seat(2);
    const int counted = game->nbCiv;
    // With both flags false the civ leaves the planet without being counted out of the game or
    // shown as dead. Ownership passes to the caller, which keeps the reference valid for the
    // comparison below.
    const std::unique_ptr<Civ> aboard = planet->removeCiv(civ, false, false);
    ASSERT_EQ(aboard.get(), &civ);
    EXPECT_EQ(game->nbCiv, counted);
    EXPECT_EQ(planet->nbHuman, 0);
    EXPECT_EQ(scene.log.count("displayDeath"), 0u);
    EXPECT_TRUE(scene.log.contains("removeACivView"));
    EXPECT_TRUE(slot(2).listOfAffectedCiv.empty());
    EXPECT_EQ(noticesOf(EVENT::EVENT_CIV_KILLED), 0u);
}

TEST_F(PlanetTest, KillingOnAPlanetWithoutCivsDoesNothing)
{
    // With nobody to choose from, the call must return without a notice.
    planet->killACiv();
    EXPECT_EQ(noticesOf(EVENT::EVENT_CIV_KILLED), 0u);
    place(1);
    // The seated civ joins first and so stands at the front of the list. Killing the free one
    // therefore shows a real preference and not just the order of the list.
    Civ& seated = seat(1);
    Civ& free = resident();
    planet->killACiv();
    EXPECT_EQ(planet->listOfCiv.size(), 1u);
    EXPECT_EQ(planet->listOfCiv.front().get(), &seated) << "the free civ first";
    planet->killACiv();
    EXPECT_TRUE(planet->listOfCiv.empty());
    (void)free;
}

TEST_F(PlanetTest, SpeciesComeAndGoWithTheirCivsAndThreeMakeAPlanetMulticultural)
{
    for (const CIV type : {CIV::BEAR, CIV::OWL, CIV::LION}) {
        planet->addAnAvailableCivType(type);
    }
    Civ& lion = resident(CIV::LION);
    resident(CIV::BEAR);
    resident(CIV::BEAR);
    resident(CIV::OWL);
    EXPECT_TRUE(planet->hasTag(TAG::MULTICULTURAL));
    // Two bears were added, so the species stays available after one death. The lion was the only
    // one of its kind: its death removes the species and leaves two, below the three that the tag
    // needs.
    planet->KillACiv(*planet->getAFreeCiv(CIV::BEAR));
    EXPECT_TRUE(planet->listOfCivTypesAvailables.contains(CIV::BEAR)) << "one bear is left";
    planet->KillACiv(lion);
    EXPECT_FALSE(planet->listOfCivTypesAvailables.contains(CIV::LION));
    EXPECT_FALSE(planet->hasTag(TAG::MULTICULTURAL));

    planet->listOfCivTypesAvailables.clear();
    // The capture has to exist before the draw, because an empty set of species is reported in the
    // log and answered with CHICKEN.
    engine::LogCapture log;
    EXPECT_EQ(planet->getRandomCivTypes(), CIV::CHICKEN);
    EXPECT_TRUE(log.contains("ATTENTION ON A PLUS DESPECE DE DISPO ICI"));
    // PANDA is now the single species in the emptied set, so the draw made by addAResident without
    // arguments is certain.
    planet->setAvailableCivType(CIV::PANDA);
    EXPECT_EQ(planet->addAResident().CivType(), CIV::PANDA);
}

// The first visit.

TEST_F(PlanetTest, TheGroundComesFromTheBiomeThenFromTheDepositsAround)
{
    std::string lines;
    for (const auto& member : Constants::members<NAMES>()) {
        if (member.name == "NONE" || member.name.starts_with("NAT_")) {
            // One tab for each primary resource gives a row of empty cells, so these structures
            // carry no weight.
            lines += std::string(member.name) + std::string(Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES, '\t') + "\n";
        }
    }
    // Around a forest: wood (weight 40) and stone (20); nothing anywhere else.
    lines += "NAT_FOREST\t40\t20" + std::string(Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES - 2, '\t') + "\n";
    ResourcesRepartitionDataBase::setInstance(
        std::make_unique<ResourcesRepartitionDataBase>(TextUtilsPG::parseTable(lines)));
    // A preferred resource draws from half its weight up to one less than the weight: 40 gives 20
    // to 39, and 1 gives 0, since half of 1 is 0 in whole numbers.
    hub().biomeSo->listOfBiomeStruct = {{GROUND::FERTILE, {RES::CLAY, RES::STONE}, {40, 1}, {}, 0}};
    setDeposits({depositRow(NAMES::NAT_FOREST, 5, 6)});
    slot(1).addNaturalStructure(NAMES::NAT_FOREST, false);
    // The draw is random, so it is repeated to check that the bounds hold over many results.
    for (int run = 0; run < 50; ++run) {
        const auto ground = planet->getRandomResource(slot(2));
        ASSERT_GE(ground.size(), 2u);
        EXPECT_EQ(ground[0].PrimaryType(), RES::CLAY);
        EXPECT_GE(ground[0].Quantity(), 20);
        EXPECT_LE(ground[0].Quantity(), 39);
        EXPECT_EQ(ground[1].PrimaryType(), RES::STONE);
        EXPECT_EQ(ground[1].Quantity(), 0) << "a preferred resource is there even with nothing in it";
        std::set<RES> types;
        for (const Resource& entry : ground) {
            EXPECT_TRUE(types.insert(entry.PrimaryType()).second) << "never twice";
        }
        // The forest on slot 1 next door can add one entry at most: its stone is already there
        // from the biome, which leaves wood. Wood may also be missing, hence the condition below.
        ASSERT_LE(ground.size(), 3u);
        if (ground.size() == 3) {
            EXPECT_EQ(ground[2].PrimaryType(), RES::WOOD);
            EXPECT_LT(ground[2].Quantity(), 40);
        }
    }
    EXPECT_EQ(planet->getRandomResource(slot(10)).size(), 2u) << "nothing around: the biome's resources only";
}

TEST_F(PlanetTest, TheFirstVisitDrawsEveryGroundAndAtMostOneCapsule)
{
    setDeposits({depositRow(NAMES::NAT_CAPSULE, 3, 4)});
    int capsules = 0;
    for (int run = 0; run < 40; ++run) {
        Planet visited("Visited");
        visited.init();
        EXPECT_TRUE(visited.isInitialised);
        const int here = static_cast<int>(std::ranges::count_if(
            visited.slots, [](const auto& pSlot) { return pSlot->structureName == NAMES::NAT_CAPSULE; }));
        EXPECT_LE(here, 1);
        if (here == 1) {
            EXPECT_EQ(visited.slots[0]->structureName, NAMES::NAT_CAPSULE) << "on the first free slot";
        }
        capsules += here;
        EXPECT_FALSE(visited.slots[5]->listOfMinableRessources.empty());
    }
    // About 20 of the 40 planets should have a capsule. The bounds are wide enough for chance but
    // still rule out a capsule on none or on all.
    EXPECT_GT(capsules, 8) << "one planet in two";
    EXPECT_LT(capsules, 32);

    struct Case {
        const char* name;
        bool tutorial;
        bool first;
    } never[] = {{"a tutorial planet", true, false}, {"the first planet", false, true}};
    for (const auto& c : never) {
        SCOPED_TRACE(c.name);
        // A new scenario for each case, so the tutorial flag of the first does not carry over into
        // the second.
        playing()->isTutorial = c.tutorial;
        // At one chance in two, twenty empty planets in a row would come up by luck about once in
        // a million.
        for (int run = 0; run < 20; ++run) {
            Planet visited("Visited");
            visited.isFirstPlanet = c.first;
            visited.init();
            EXPECT_TRUE(std::ranges::none_of(visited.slots, [](const auto& pSlot) { return pSlot->hasStructure(); }));
        }
    }
}

// Range, temperature, slots and history.

TEST_F(PlanetTest, TemperatureTextAndAscensionPerDay)
{
    // 250 - 273.15 = -23.15 and 300 - 273.15 = 26.85, which is 80.33 in Fahrenheit. The prefix 26
    // also shows that the value is not rounded up to 27.
    planet->temperature = 250;
    EXPECT_TRUE(planet->getTemperature(Constants::TEMPERATURE_MODE::CELSIUS).starts_with("-23"));
    planet->temperature = 300;
    EXPECT_TRUE(planet->getTemperature(Constants::TEMPERATURE_MODE::CELSIUS).starts_with("26"));
    EXPECT_TRUE(planet->getTemperature(Constants::TEMPERATURE_MODE::FAHRENHEIT).starts_with("80"));
    EXPECT_TRUE(planet->getTemperature(Constants::TEMPERATURE_MODE::KELVIN).starts_with("300"));

    planet->ascentionPerPeriod = 100;
    planet->nbPollution = 2;
    EXPECT_EQ(planet->getAscentionPerPeriod(), 90);
    // Pollution is cleared first, so that the bonus is measured against the full 100.
    planet->nbPollution = 0;
    planet->nbAscentionBonusPerTurn = 50;
    EXPECT_EQ(planet->getAscentionPerPeriod(), 150);
}

TEST_F(PlanetTest, TheRingWrapsAndTheHistoryKeepsTheLastSeventeen)
{
    EXPECT_EQ(&planet->getSlotLeft(slot(0)), &slot(23));
    EXPECT_EQ(&planet->getSlotRight(slot(23)), &slot(0));
    EXPECT_EQ(&planet->getSlotRight(slot(4)), &slot(5));

    // The map shows this planet's panel on the solar system screen, the setting in which each
    // addition refreshes the panel.
    fakes::FakeMap map;
    map.panelPlanet = planet.get();
    hud.currentScreen = Constants::SCREEN_TYPES::SOLAR_SYSTEM_SCREEN;
    // Quantities 0 to 17 make 18 entries for 17 places, so the 0 is dropped and 1 comes to the
    // front.
    for (int i = 0; i < 18; ++i) {
        planet->addResourceHistory(Resource(RES::WOOD, i));
    }
    ASSERT_EQ(planet->historicResources.size(), Planet::HISTORIC_RESOURCES_MAX);
    EXPECT_EQ(planet->historicResources.front().Quantity(), 1) << "the first one dropped";
    EXPECT_EQ(map.log.count("UpdateCurrentPlanetResourceProduct"), 18u);
}

TEST_F(PlanetTest, PositionRangeAndPeriod)
{
    planet->sunDistance = 2;
    planet->positionInSolarSystem = 0.25f;
    const auto position = planet->getPositionInSolarSystem();
    EXPECT_NEAR(position.x, 60.0f, 1e-3);
    EXPECT_NEAR(position.y, 0.0f, 1e-3);
    planet->range = 0.1f;
    EXPECT_NEAR(planet->getFactionRange(3), 0.3f + hub().constantsSo->PLANET_RANGE_REAL_BASE, 1e-5);
    // Day 45 is 5 days into a period of 20, which leaves 15. Day 40 is a multiple of 20 and so
    // falls on a period.
    planet->period = 20;
    EXPECT_EQ(planet->getTimeLeftBeforePeriod(45), 15);
    EXPECT_TRUE(planet->isTimeForPeriod(40));
    planet->period = 0;
    EXPECT_EQ(planet->getTimeLeftBeforePeriod(45), 1) << "a damaged day length divides by nothing";
}

TEST_F(PlanetTest, UpdateDependenciesRelinksALoadedPlanet)
{
    Planet loaded;
    Slot& seatedOn = *loaded.slots[3];
    // Puts the planet in the state of a freshly loaded one: the slot has no parent, and the civs
    // are pushed straight into the lists, so no totals or links were made for them.
    seatedOn.parentPlanet = nullptr;
    loaded.listOfCiv.push_back(std::make_unique<Civ>(CIV::BEAR));
    loaded.listOfCiv.push_back(std::make_unique<Civ>(CIV::OWL));
    seatedOn.listOfAffectedCiv.push_back(loaded.listOfCiv[0].get());
    loaded.listOfFreeCiv.push_back(loaded.listOfCiv[1].get());
    // Restores the links from slot to planet and from civ to slot, then the totals: two civs at 1
    // food and 2 ascension give 2 and 4.
    loaded.UpdateDependencies();
    EXPECT_EQ(seatedOn.parentPlanet, &loaded);
    EXPECT_EQ(loaded.listOfCiv[0]->ParentSlot(), &seatedOn);
    EXPECT_EQ(loaded.getFoodEatenByPeriod(), 2);
    EXPECT_EQ(loaded.ascentionPerPeriod, 4);
}
