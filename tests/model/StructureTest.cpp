/*
 * Checks the behaviour that structures share, using a probe whose answers and production step the
 * test sets. It follows resources from a deposit through the civs' bonus into the histories or the
 * stock, then workers into the production schedule, the production period, construction and
 * removal. Many results depend on whether a fake planet scene shows the probe's planet, so the
 * point at which a test creates that scene matters. The last tests cover a structure removed while
 * it is still running, which must leave its slot at once but be freed only when the outermost
 * operation ends.
 */
#include "model/Structure.h"

#include "StructureFixture.h"
#include "model/AllResources.h"
#include "model/DelegatesAndEvents.h"
#include "platform/core/Log.h"
#include "support/FakePlanetScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace structuretest;

namespace {

class StructureTest : public WithWorld {};

class StructureWithoutController : public WithWorld {
protected:
    // Set in the constructor because the base SetUp reads the flag when it registers the scene,
    // and the test framework constructs the fixture before calling SetUp.
    StructureWithoutController() { withGameManager = false; }
};

// Adds up all entries of the type, so the answer holds even if a list has several of them; a type
// that is absent gives 0.
int countOf(const std::vector<Resource>& pList, RES pType)
{
    int total = 0;
    for (const auto& entry : pList) {
        if (entry.PrimaryType() == pType) {
            total += entry.Quantity();
        }
    }
    return total;
}

}  // namespace

// Collecting.

TEST_F(StructureTest, CollectionDrawsEntriesInProportionToWhatTheyHold)
{
    ProbeStructure& probe = place(0);
    int wood = 0;
    int stone = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        // Rebuilt for each draw to keep the weights at 30 to 10. With one shared deposit the units
        // taken would shift the odds as the loop ran.
        std::vector<Resource> deposit{Resource(RES::WOOD, 30), Resource(RES::STONE, 10)};
        const auto taken = probe.CollectResources(deposit, 1);
        ASSERT_TRUE(taken.has_value());
        (taken->PrimaryType() == RES::WOOD ? wood : stone) += 1;
    }
    // Weights of 30 and 10 give about 3000 wood to 1000 stone, a ratio near 3; the margin allows
    // for the spread of random draws.
    EXPECT_NEAR(static_cast<double>(wood) / stone, 3.0, 0.3);
}

TEST_F(StructureTest, AnEntryRefusedByTheStructureIsNeverDrawnHoweverLarge)
{
    ProbeStructure& probe = place(0);
    probe.refused = {RES::WATER};
    // The 200 stones match the 200 draws of one unit, so the last draw takes the last stone. If
    // water's 100000 still counted in the draw, stone would come up about once in 500.
    std::vector<Resource> deposit{Resource(RES::WATER, 100000), Resource(RES::STONE, 200)};
    for (int draw = 0; draw < 200; ++draw) {
        const auto taken = probe.CollectResources(deposit, 1);
        ASSERT_TRUE(taken.has_value());
        EXPECT_EQ(taken->PrimaryType(), RES::STONE);
    }
    EXPECT_EQ(countOf(deposit, RES::WATER), 100000);

    std::vector<Resource> onlyRefused{Resource(RES::WATER, 5)};
    // With no entry left that the structure accepts, the answer is empty and the deposit is
    // untouched.
    EXPECT_FALSE(probe.CollectResources(onlyRefused, 1).has_value());
    EXPECT_EQ(countOf(onlyRefused, RES::WATER), 5);
}

TEST_F(StructureTest, CollectingMoreThanAnEntryHoldsYieldsTheWholeRequestAndEmptiesIt)
{
    struct Case {
        const char* name;
        int held;
        int asked;
        int left;  // -1: the entry is gone
    };
    // An entry that runs short doesn't reduce the yield: 3 asked of 2 held still gives 3. An entry
    // that reaches 0 is erased instead of staying in the list with nothing in it, while 5 held
    // less 3 leaves 2.
    const Case cases[] = {
        {"more than held", 2, 3, -1},
        {"exactly what is held", 3, 3, -1},
        {"less than held", 5, 3, 2},
    };
    ProbeStructure& probe = place(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Resource> deposit{Resource(RES::STONE, c.held)};
        const auto taken = probe.CollectResources(deposit, c.asked);
        ASSERT_TRUE(taken.has_value());
        EXPECT_EQ(taken->Quantity(), c.asked);
        if (c.left < 0) {
            EXPECT_TRUE(deposit.empty());
        } else {
            ASSERT_EQ(deposit.size(), 1u);
            EXPECT_EQ(deposit.front().Quantity(), c.left);
        }
    }
}

TEST_F(StructureTest, NothingIsCollectedForAQuantityBelowOneOrFromAnEmptyList)
{
    ProbeStructure& probe = place(0);
    std::vector<Resource> deposit{Resource(RES::STONE, 4)};
    EXPECT_FALSE(probe.CollectResources(deposit, 0).has_value());
    EXPECT_FALSE(probe.CollectResources(deposit, -3).has_value());
    EXPECT_EQ(deposit.front().Quantity(), 4);
    std::vector<Resource> empty;
    EXPECT_FALSE(probe.CollectResources(empty, 2).has_value());
    // A collection that yields nothing must not leave an entry in the history either.
    EXPECT_TRUE(probe.resourceProduceHistory.empty());
}

TEST_F(StructureTest, ADangerousStructureChecksItsCivsOnEveryCollectionWithAQuantity)
{
    // A species that never survives danger: each danger check kills every civ of the slot.
    species(CIV::LION).survivalBase = 0;
    ProbeStructure& probe = place(0);
    probe.dangerous = true;
    seat(0, CIV::LION);
    std::vector<Resource> empty;

    // The list is empty in both calls, so the quantity is the only difference between them: 0
    // returns before the danger check, 1 runs it.
    EXPECT_FALSE(probe.CollectResources(empty, 0).has_value());
    EXPECT_EQ(slot(0).listOfAffectedCiv.size(), 1u) << "a quantity of 0 runs no danger check";

    EXPECT_FALSE(probe.CollectResources(empty, 1).has_value());
    EXPECT_TRUE(slot(0).listOfAffectedCiv.empty()) << "nothing to collect, but the danger check ran";
    // A civ killed by danger leaves the planet as well as the slot.
    EXPECT_TRUE(planet->listOfCiv.empty());
}

// The critical bonus.

class StructureCriticalTest : public StructureTest {
protected:
    // The base SetUp must run first, because it clears and refills the species table; changes made
    // to the koala row before it would be lost.
    void SetUp() override
    {
        StructureTest::SetUp();
        // Koalas always score a critical on wood, worth 4 more.
        species(CIV::KOALA).prefResoures = {Resource(RES::WOOD, 4)};
        // A chance of 1 makes the bonus certain, so the tests can expect exact amounts without
        // averaging over draws.
        species(CIV::KOALA).criticalProd = 1;
        probe = &place(0);
        seat(0, CIV::KOALA);
        seat(0, CIV::KOALA);
        seat(0, CIV::BEAR);
    }
    ProbeStructure* probe = nullptr;
};

TEST_F(StructureCriticalTest, OffScreenEachCivWhoseSpeciesPrefersTheResourceAddsItsBonus)
{
    std::vector<Resource> deposit{Resource(RES::WOOD, 50)};
    const auto taken = probe->CollectResources(deposit, 3);
    ASSERT_TRUE(taken.has_value());
    // The two koalas add 4 each to the 3 collected, giving 11. The bear prefers food in the
    // fixture's table and adds nothing.
    EXPECT_EQ(taken->Quantity(), 3 + 4 + 4);
    EXPECT_EQ(deposit.front().Quantity(), 47) << "the bonus is not taken from the deposit";

    Resource stone(RES::STONE, 3);
    EXPECT_EQ(probe->getResourceWithCivBonusPrefResource(stone).Quantity(), 3) << "no civ prefers stone";
}

TEST_F(StructureCriticalTest, OnScreenTheBonusesBecomeCratesAndTheQuantityStays)
{
    // Creating the scene with the probe's planet puts that planet on screen, which is what
    // switches the bonus from the quantity to crates.
    fakes::FakePlanetScene scene(planet.get());
    Resource wood(RES::WOOD, 3);
    EXPECT_EQ(probe->getResourceWithCivBonusPrefResource(wood).Quantity(), 3);
    EXPECT_EQ(scene.log.count("AddBonusResourceToCollect"), 2u);
    // The logged numbers are the slot and the amount of one koala's bonus; the two koalas make two
    // crates of 4, not one of 8.
    EXPECT_TRUE(scene.log.contains("AddBonusResourceToCollect 0 4 WOOD"));
}

TEST_F(StructureCriticalTest, ACivWithoutCriticalChanceNeverAddsABonus)
{
    // The species still prefers wood, so only the chance of 0 can hold the bonus back; repeating
    // the draw guards against a rare hit at that limit.
    species(CIV::KOALA).criticalProd = 0;
    for (int draw = 0; draw < 100; ++draw) {
        Resource wood(RES::WOOD, 2);
        ASSERT_EQ(probe->getResourceWithCivBonusPrefResource(wood).Quantity(), 2);
    }
}

// Histories.

TEST_F(StructureTest, TheHistoryKeepsOneEntryPerTypeAndThePlanetOneEntryPerUnit)
{
    fakes::FakePlanetScene scene(planet.get());
    ProbeStructure& probe = place(4);
    probe.UpdateResourceToHistory(Resource(RES::WOOD, 5));
    EXPECT_TRUE(scene.log.contains("displayBubble 4 NEW_RESOURCE 5 WOOD")) << "a type never produced before";
    // Drops the bubble of the first wood, so the count that follows covers only the stone and the
    // second wood.
    scene.log.clear();
    probe.UpdateResourceToHistory(Resource(RES::STONE, 2));
    probe.UpdateResourceToHistory(Resource(RES::WOOD, 3));
    EXPECT_EQ(scene.log.count("displayBubble"), 1u) << "only the first stone shows the bubble";

    ASSERT_EQ(probe.resourceProduceHistory.size(), 2u);
    EXPECT_EQ(probe.resourceProduceHistory[0].PrimaryType(), RES::WOOD);
    // The two wood productions merge into one entry, 5 + 3 = 8, which keeps its place ahead of
    // stone.
    EXPECT_EQ(probe.resourceProduceHistory[0].Quantity(), 8);
    EXPECT_EQ(probe.resourceProduceHistory[1].Quantity(), 2);
    // The planet records units instead of totals: 5 + 2 + 3 makes 10 entries of quantity 1.
    ASSERT_EQ(planet->historicResources.size(), 10u);
    for (const auto& unit : planet->historicResources) {
        EXPECT_EQ(unit.Quantity(), 1);
    }
}

TEST_F(StructureTest, AHugeProductionFillsThePlanetsHistoryOnlyAsFarAsItKeeps)
{
    ProbeStructure& probe = place(0);
    probe.UpdateResourceToHistory(Resource(RES::WOOD, 2));
    // The wood goes in first so that its two units are the oldest; the flood of stone must push
    // them out, leaving the planet's list at its limit and all stone.
    probe.UpdateResourceToHistory(Resource(RES::STONE, Constants::RESSOURCE_QUANTITY_MAX));
    ASSERT_EQ(planet->historicResources.size(), Planet::HISTORIC_RESOURCES_MAX);
    for (const auto& unit : planet->historicResources) {
        EXPECT_EQ(unit.PrimaryType(), RES::STONE);
    }
    // The limit applies to the planet's list only; the structure's own entry keeps the full
    // amount.
    EXPECT_EQ(probe.resourceProduceHistory[1].Quantity(), Constants::RESSOURCE_QUANTITY_MAX);
}

TEST_F(StructureTest, AFocusedSlotShowsEachProductionInItsBubble)
{
    fakes::FakePlanetScene scene(planet.get());
    scene.controlStateValue = PlanetScenePort::CONTROL_STATE::SLOT_FOCUS;
    scene.selectedSlot = 2;
    ProbeStructure& probe = place(2);
    // Wood is already in the history, so the bubble for a type's first production can't appear and
    // only the focus on the slot can explain one.
    probe.resourceProduceHistory = {Resource(RES::WOOD, 1)};
    probe.UpdateResourceToHistory(Resource(RES::WOOD, 3));
    EXPECT_TRUE(scene.log.contains("displayBubble 2 NEW_RESOURCE 3 WOOD"));
    // With the focus on another slot, the same production shows nothing.
    scene.selectedSlot = 5;
    scene.log.clear();
    probe.UpdateResourceToHistory(Resource(RES::WOOD, 3));
    EXPECT_EQ(scene.log.count("displayBubble"), 0u);
}

TEST_F(StructureTest, ACrateIsTappedOnScreenAndGoesStraightToTheStockOffScreen)
{
    ProbeStructure& probe = place(3);
    // No scene exists yet, so the planet is off screen and the crate goes directly into the stock
    // and the structure's history.
    probe.DropCrateRessource(RES::TREE_SEED, 2);
    EXPECT_EQ(game->allResources.getResourceQuantity(RES::TREE_SEED), 2);
    EXPECT_EQ(countOf(probe.resourceProduceHistory, RES::TREE_SEED), 2);

    fakes::FakePlanetScene scene(planet.get());
    probe.DropCrateRessource(RES::TREE_SEED, 3);
    EXPECT_TRUE(scene.log.contains("AddBonusResourceToCollect 3 3 TREE_SEED"));
    // The 3 dropped on screen wait in the crate, so the stock stays at the 2 from the first drop.
    EXPECT_EQ(game->allResources.getResourceQuantity(RES::TREE_SEED), 2) << "the tap adds it, not the drop";
}

TEST_F(StructureTest, ViewsAreCalledOnlyForThePlanetOnScreen)
{
    ProbeStructure& probe = place(1);
    // Must outlive the scene that shows it, so it is declared first.
    Planet other("Other");
    fakes::FakePlanetScene scene(&other);
    probe.DisplayBubble(Constants::BUBBLE_INFO_STATES::NO_MORE_ENERGY, nullptr);
    probe.DropCrateRessource(RES::WOOD, 1);
    EXPECT_TRUE(scene.log.calls.empty());
    // The right planet alone isn't enough: its view must be active too, so the call below still
    // reaches nothing.
    scene.shownPlanet = planet.get();
    scene.planetViewActive = false;
    probe.DisplayBubble(Constants::BUBBLE_INFO_STATES::NO_MORE_ENERGY, nullptr);
    EXPECT_TRUE(scene.log.calls.empty());
    scene.planetViewActive = true;
    probe.DisplayBubble(Constants::BUBBLE_INFO_STATES::NO_MORE_ENERGY, nullptr);
    EXPECT_EQ(scene.log.calls, std::vector<std::string>{"displayBubble 1 NO_MORE_ENERGY"});
}

// Workers and the schedule.

TEST_F(StructureTest, OnlyAWriteFromNoWorkerToExactlyOneSchedulesTheStructure)
{
    struct Case {
        const char* name;
        int from;
        int to;
        int stored;
        bool scheduled;
    };
    // The rule looks at the exact step from 0 to 1, so 0 to 2 and 2 to 1 don't schedule. A
    // negative count is stored as 0, as with 3 to -1.
    const Case cases[] = {
        {"0 to 1", 0, 1, 1, true},  {"0 to 2", 0, 2, 2, false},   {"1 to 2", 1, 2, 2, false},
        {"2 to 1", 2, 1, 1, false}, {"0 to -4", 0, -4, 0, false}, {"3 to -1", 3, -1, 0, false},
    };
    ProbeStructure& probe = place(0);
    seat(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::Instance->RemoveStructureForProduction(probe);
        probe.setNbAffectedWorker(c.from);
        // Writing the starting count can itself be a step from 0 to 1, so the schedule is emptied
        // again; what the check finds then comes from the second write alone.
        GameManager::Instance->RemoveStructureForProduction(probe);
        probe.setNbAffectedWorker(c.to);
        EXPECT_EQ(probe.NbAffectedWorker(), c.stored);
        EXPECT_EQ(isScheduled(probe), c.scheduled);
    }
}

TEST_F(StructureWithoutController, AWorkerCountIsStoredEvenWithoutAGameController)
{
    ProbeStructure& probe = place(0);
    // Starts before the write so that it catches the message about the absent controller.
    engine::LogCapture log;
    probe.setNbAffectedWorker(1);
    EXPECT_EQ(probe.NbAffectedWorker(), 1);
    EXPECT_TRUE(log.contains("GameManager est null "));
}

TEST_F(StructureTest, ANeverProducedStructureReadsTheCurrentTickAsItsLastProduction)
{
    ProbeStructure& probe = place(0);
    game->time = 120;
    // Until a production time is set, the answer follows the clock; once 80 is stored, moving the
    // clock to 200 no longer changes it.
    EXPECT_EQ(probe.oldProductionTime(), 120u);
    probe.setOldProductionTime(80);
    game->time = 200;
    EXPECT_EQ(probe.oldProductionTime(), 80u);
}

// The civs' modifier and the production period.

TEST_F(StructureTest, TheCivsModifiersCombineAsAProductOfWhatEachLeaves)
{
    struct Case {
        const char* name;
        std::vector<float> modifiers;
        float combined;
    };
    // Each civ leaves a share of the time and the shares multiply: two at 0.5 leave 0.5 × 0.5 =
    // 0.25, so 0.75 is taken off. Two at 0.2 leave 0.64, giving 0.36, not the sum of 0.4. With no
    // civ nothing is taken off.
    const Case cases[] = {
        {"no civ", {}, 0},
        {"one civ", {0.3f}, 0.3f},
        {"two at 0.5", {0.5f, 0.5f}, 0.75f},
        {"two at 0.2", {0.2f, 0.2f}, 0.36f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new planet for each case drops the civs seated by the case before, which would
        // otherwise enter the product.
        planet = std::make_unique<Planet>("Kepler");
        slot(0).ground_type = Constants::GROUND_TYPE::JUNGLE;
        ProbeStructure& probe = place(0);
        for (std::size_t index = 0; index < c.modifiers.size(); ++index) {
            // Each civ gets a species of its own, because the modifier belongs to the species row
            // and two civs of one species would share it.
            const auto type = static_cast<CIV>(index);
            // Matched to the slot's ground, since a modifier counts only on the preferred ground.
            species(type).groundTypePref = Constants::GROUND_TYPE::JUNGLE;
            species(type).prodTimeModifier = c.modifiers[index];
            seat(0, type);
        }
        probe.UpdateCivDataModifier(true);
        EXPECT_NEAR(probe.CivProdTimeModifier(), c.combined, 1e-6);
    }
}

TEST_F(StructureTest, ACivOffItsPreferredGroundTakesNothingOffThePeriod)
{
    slot(0).ground_type = Constants::GROUND_TYPE::ROCK;
    species(CIV::MOLE).groundTypePref = Constants::GROUND_TYPE::JUNGLE;
    species(CIV::MOLE).prodTimeModifier = 0.5f;
    ProbeStructure& probe = place(0);
    probe.rowPeriod = 100;
    seat(0, CIV::MOLE);
    probe.UpdateCivDataModifier(true);
    EXPECT_FLOAT_EQ(probe.CivProdTimeModifier(), 0);
    // The species' 0.5 would have cut the period to 50 on its preferred ground.
    EXPECT_EQ(probe.getProductionTime(), 100u);
}

TEST_F(StructureTest, ThePeriodFollowsTheModifierAndNeverFallsToNothingOrBelow)
{
    struct Case {
        const char* name;
        double rowPeriod;
        float modifier;
        bool atmosphere;
        bool survival;
        std::uint32_t period;
    };
    // The period is the row's time multiplied by what the modifier leaves, then truncated: 10 ×
    // 0.75 = 7.5 gives 7. A positive row period keeps at least 1 tick, even where a modifier of
    // 1.5 would make it negative, but a row period of 0 or below gives 0. Lack of atmosphere
    // doubles the result, 25 to 50, unless the survival research is acquired.
    const Case cases[] = {
        {"plain", 100, 0, true, false, 100},
        {"three quarters off", 100, 0.75f, true, false, 25},
        {"truncated", 10, 0.25f, true, false, 7},
        {"a period of 0 stays 0", 0, 0.5f, true, false, 0},
        {"a negative period stays 0", -20, 0, true, false, 0},
        {"a short period keeps one tick", 1, 0.75f, true, false, 1},
        {"a modifier past 1 keeps one tick", 100, 1.5f, true, false, 1},
        {"no atmosphere doubles", 100, 0.75f, false, false, 50},
        {"no atmosphere with the survival research", 100, 0.75f, false, true, 25},
        {"no atmosphere and a period of 0", 0, 0, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        planet->planetCycle = c.atmosphere ? Constants::PLANET_CYCLE::WATER : Constants::PLANET_CYCLE::NONE;
        // Clears the research of the previous case; otherwise survival would still hold in the
        // last one.
        game->researchAcquired.assign(static_cast<std::size_t>(Constants::NUMBER_OF_RESEARCH_TYPES), 0);
        if (c.survival) {
            game->AcquireFreeResearch(Constants::RESEARCH_TYPES::SURVIVAL, 1);
        }
        slot(0).removeStructure();
        ProbeStructure& probe = place(0);
        probe.rowPeriod = c.rowPeriod;
        // Set directly, without seating civs, so that a case can use values such as 1.5 whatever
        // the species table says.
        probe.setCivProdTimeModifier(c.modifier);
        EXPECT_EQ(probe.getProductionTime(), c.period);
    }
}

TEST_F(StructureTest, AStructureWithAPeriodOfZeroIsNeverScheduled)
{
    ProbeStructure& probe = place(0);
    probe.rowPeriod = 0;
    probe.UpdateProductionTime();
    seat(0);
    // The worker is counted from 0 to 1, which would normally schedule the structure; the period
    // of 0 is what keeps it out.
    EXPECT_EQ(probe.NbAffectedWorker(), 1);
    EXPECT_FALSE(isScheduled(probe));

    probe.rowPeriod = 30;
    probe.UpdateProductionTime();
    // The worker count is already 1, so no step from 0 to 1 will come to schedule it, and the test
    // adds it by hand once the period is 30.
    GameManager::Instance->AddStructureForProduction(probe);
    EXPECT_TRUE(isScheduled(probe));
}

// Construction and re-seating.

TEST_F(StructureTest, ConstructionStartsWithTheTimeOfItsLevelAndTheBubble)
{
    ScriptableObjectManager::Instance->constantsSo->CONSTRUCTION_TIME_PER_LEVEL = 12;
    fakes::FakePlanetScene scene(planet.get());
    ProbeStructure& probe = place(6);
    // The fixture places the probe as already built, so this call has to turn it back into a site
    // as well as set the 12 hits.
    probe.Appear();
    EXPECT_FALSE(probe.IsConstruct());
    EXPECT_EQ(probe.NbHitBeforeBuildDone(), 12);
    EXPECT_TRUE(scene.log.contains("displayBubble 6 ADD_A_CIV_TO_CONSTRUCT"));
}

TEST_F(StructureTest, ReSeatingABuiltStructureSendsTheCivsBeyondItsLimitBack)
{
    ProbeStructure& probe = place(0, false);
    Civ& first = seat(0);
    Civ& second = seat(0);
    Civ& third = seat(0);
    // Lowered only after three civs are seated, which leaves one more than the limit for
    // re-seating to deal with.
    probe.workerMax = 2;

    probe.ReAffectCivs();
    EXPECT_EQ(slot(0).listOfAffectedCiv.size(), 3u) << "a building site keeps every builder";
    EXPECT_EQ(third.Task(), TASK::BUILD);

    probe.setIsConstruct(true);
    probe.ReAffectCivs();
    // The civs keep their order, so the last one seated is the one sent away.
    EXPECT_EQ(slot(0).listOfAffectedCiv, (std::vector<Civ*>{&first, &second}));
    EXPECT_EQ(probe.NbAffectedWorker(), 2);
    EXPECT_TRUE(isScheduled(probe)) << "its first counted worker scheduled it";
    EXPECT_EQ(third.ParentSlot(), nullptr);
    EXPECT_TRUE(isFree(third));
    EXPECT_FALSE(isFree(first));
    // Re-seating also changes the task of those who stay, from building to the work of the
    // finished structure.
    EXPECT_EQ(first.Task(), TASK::MINE);
}

TEST_F(StructureTest, ReSeatingOnScreenMovesTheCivViews)
{
    ProbeStructure& probe = place(5);
    seat(5);
    seat(5);
    // Created after the civs are seated, so the log holds only the view calls made by re-seating.
    fakes::FakePlanetScene scene(planet.get());
    probe.ReAffectCivs();
    EXPECT_EQ(scene.log.count("affectToSlot 5 false"), 2u);
    EXPECT_EQ(scene.log.count("updateCivColorInfo 5"), 2u);
}

TEST_F(StructureTest, DestroyLeavesTheScheduleAndRaisesTheDestroyedEvent)
{
    ProbeStructure& probe = place(0);
    seat(0);
    // Confirms that seating the civ scheduled the probe; without this, the check after the
    // destruction would prove nothing.
    ASSERT_TRUE(isScheduled(probe));
    std::vector<Structure*> destroyed;
    auto subscription = DelegatesAndEvents::onDestroyStructure.subscribe(
        [&destroyed](Structure& pStructure) { destroyed.push_back(&pStructure); });
    probe.Destroy();
    EXPECT_FALSE(isScheduled(probe));
    EXPECT_EQ(destroyed, std::vector<Structure*>{&probe});
}

// Removal during the structure's own operation.

TEST_F(StructureTest, AStructureRemovingItselfMidProductionLeavesItsSlotAtOnceAndIsFreedAfterwards)
{
    bool freed = false;
    ProbeStructure& probe = place(0);
    probe.freed = &freed;
    Civ& civ = seat(0);
    ASSERT_TRUE(isScheduled(probe));
    // Both flags start at the failing value, so the test also fails if the production hook doesn't
    // run.
    bool freedDuringOperation = true;
    bool slotEmptyDuringOperation = false;
    probe.onProduction = [&](ProbeStructure& pSelf, std::vector<Resource>& pList, AllResources&, int pQuantity) {
        // Takes the structure out of the slot while its own production is on the stack. The open
        // operation keeps the object alive, so the lines after this may still use its members.
        pSelf.parentSlot->removeStructure();
        slotEmptyDuringOperation = !slot(0).hasStructure() && slot(0).listOfAffectedCiv.empty();
        // The operation goes on with its own state after leaving the slot.
        pSelf.resourceProduceHistory.emplace_back(RES::WOOD, pQuantity);
        pList.emplace_back(pSelf.getName() == NAMES::BASIC_MINE ? RES::STONE : RES::WOOD, pQuantity);
        freedDuringOperation = freed;
    };
    std::vector<Resource> produced;
    {
        // The block sets the operation's lifetime: the removed structure waits as pending until
        // the closing brace, and is freed there.
        Structure::Operation operation;
        probe.ProductionUpdate(produced, game->allResources, probe.getQuantityForProduction());
        EXPECT_EQ(Structure::Operation::pendingCount(), 1u);
        EXPECT_FALSE(freed);
    }
    EXPECT_TRUE(slotEmptyDuringOperation);
    EXPECT_FALSE(freedDuringOperation);
    EXPECT_TRUE(freed);
    EXPECT_EQ(Structure::Operation::pendingCount(), 0u);
    EXPECT_EQ(produced.size(), 1u);
    // Removal has also taken the structure off the schedule, which would otherwise hold on to a
    // freed object.
    EXPECT_EQ(GameManager::Instance->DictionnaryOfStructuresByProductionTime().size(), 0u);
    EXPECT_TRUE(isFree(civ));
    // The civ outlives the structure, so it must not keep a pointer to it.
    EXPECT_EQ(civ.WorkStructure(), nullptr);
}

TEST_F(StructureTest, NestedOperationsFreeRemovedStructuresOnlyWhenTheOutermostEnds)
{
    bool freed = false;
    place(0).freed = &freed;
    {
        Structure::Operation outer;
        {
            Structure::Operation inner;
            // Removed within the inner operation, yet the end of that one frees nothing because
            // the outer one is still open.
            slot(0).removeStructure();
        }
        EXPECT_FALSE(freed);
    }
    EXPECT_TRUE(freed);

    bool freedAtOnce = false;
    place(1).freed = &freedAtOnce;
    slot(1).removeStructure();
    EXPECT_TRUE(freedAtOnce) << "outside any operation nothing waits";
}

TEST_F(StructureTest, AStructureRemovingItselfOnTheClocksWalkLeavesTheRestOfItsTickToProduce)
{
    bool freed = false;
    ProbeStructure& leaving = place(0);
    leaving.freed = &freed;
    ProbeStructure& staying = place(1);
    seat(0);
    seat(1);
    bool freedDuringOperation = true;
    // The test opens no operation itself, so it is the controller's walk that has to keep the
    // probe alive while this hook runs.
    leaving.onProduction = [&](ProbeStructure& pSelf, std::vector<Resource>&, AllResources&, int) {
        pSelf.parentSlot->removeStructure();
        pSelf.resourceProduceHistory.emplace_back(RES::STONE, 1);
        freedDuringOperation = freed;
    };
    int stayingProductions = 0;
    staying.onProduction = [&](ProbeStructure&, std::vector<Resource>&, AllResources&, int) { ++stayingProductions; };

    // Brings the clock to a tick at which both probes are due, so one walk has to handle the
    // removal and the other probe's production.
    game->time = 11;
    GameManager::Instance->UpdateProduction();
    EXPECT_FALSE(freedDuringOperation);
    EXPECT_TRUE(freed);
    EXPECT_FALSE(slot(0).hasStructure());
    // Exactly one production shows that the removal made the walk neither skip the neighbour nor
    // visit it twice, and it must still be on the schedule afterwards.
    EXPECT_EQ(stayingProductions, 1);
    EXPECT_TRUE(isScheduled(staying));
}
