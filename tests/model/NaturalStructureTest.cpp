/*
 * Checks how natural deposits take their level, their figures and their resources, and what
 * becomes of them as civs draw on them until nothing is left. Most tests place a deposit in a slot
 * from a row, seat civs there, run productions, then read the deposit, its slot, the planet and
 * the stock. The quantity is drawn from the row's minimum up to, but not including, its upper
 * figure, so a pair such as 3 and 4 fixes it at 3. A production that empties a deposit takes it
 * out of its slot and ends its life soon after, so those tests look at the slot and the stock
 * afterwards.
 */
#include "model/NaturalStructure.h"

#include "PlanetFixture.h"
#include "model/AnimalsStructure.h"
#include "model/CapsuleStructure.h"
#include "model/MountainStructure.h"
#include "platform/core/Log.h"
#include "support/FakePlanetScene.h"

#include <gtest/gtest.h>

using namespace planettest;

namespace {

class NaturalStructureTest : public WithPlanet {
protected:
    // One production of the deposit's civs, as the schedule runs it.
    std::vector<Resource> produce(Structure& pStructure)
    {
        // The guard has to span the call: a structure emptied by its own production is kept until
        // the guard goes, so ProductionUpdate ends on a live object. Once this helper has
        // returned, a reference to an emptied deposit is dangling.
        const Structure::Operation scheduled;
        std::vector<Resource> produced;
        pStructure.ProductionUpdate(produced, game->allResources, pStructure.getQuantityForProduction());
        return produced;
    }
};

}  // namespace

// The level is the position, counted from 1, of the first threshold not below the quantity. With
// 10, 50 and 100, a quantity of 11 passes 10 and stops at 50, which is level 2, and 101 passes all
// three, which is level 4. An empty list leaves any quantity at level 1.
TEST(NaturalStructureLevel, TheFirstThresholdReachingTheQuantityGivesTheLevel)
{
    struct Case {
        std::vector<int> thresholds;
        int quantity;
        int level;
    } cases[] = {
        {{10, 50, 100}, 1, 1},  {{10, 50, 100}, 10, 1},  {{10, 50, 100}, 11, 2},  {{10, 50, 100}, 50, 2},
        {{10, 50, 100}, 51, 3}, {{10, 50, 100}, 100, 3}, {{10, 50, 100}, 101, 4}, {{}, 1, 1},
        {{}, 1000, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity);
        EXPECT_EQ(NaturalStructure::levelFor(c.thresholds, c.quantity), c.level);
    }
}

// What each kind gives its planet, read on every production from a table by name: the first and the last kinds,
// those with figures of their own, and a name with no kind, which behaves as a forest.
TEST(NaturalStructureKinds, EachNameReadsTheFiguresOfItsOwnKind)
{
    struct Case {
        NAMES name;
        int pollutionReduce;
        int pollutionProduce;
        bool dangerous;
    } cases[] = {
        {NAMES::NAT_FOREST, 1, 0, false},
        {NAMES::NAT_WATER, 1, 0, false},
        {NAMES::NAT_MOUNTAIN, 0, 0, false},
        {NAMES::NAT_ANIMALS, 0, 0, true},
        {NAMES::NAT_CONTAINER, 0, 0, true},
        {NAMES::NAT_VOLCANO, 0, 5, false},
        {NAMES::NAT_REDBALL_DISTRIB, 0, 0, false},
        {NAMES::NAT_ENERGIC_CRISTAL, 0, 0, false},
        {NAMES::HOUSE, 1, 0, false},
        {NAMES::NONE, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Constants::toName(c.name));
        // The deposit is built from its name alone, with no slot or planet, so nothing else can
        // influence the figures read below.
        const std::unique_ptr<NaturalStructure> deposit = NaturalStructure::createForSave(c.name);
        EXPECT_EQ(deposit->getPolutionReduce(), c.pollutionReduce);
        EXPECT_EQ(deposit->getPolutionProduce(), c.pollutionProduce);
        EXPECT_EQ(deposit->IsDangerous(), c.dangerous);
    }
}

TEST_F(NaturalStructureTest, AForestEmptiedOnItsSecondProductionLeavesItsSlot)
{
    // Three units pass both thresholds, 1 and 2, hence level 3. Two civs take 2 and leave 1, which
    // the first threshold already covers, hence level 1.
    auto row = depositRow(NAMES::NAT_FOREST, 3, 4, {1, 2});
    NaturalStructure& forest = deposit(0, row);
    ASSERT_EQ(forest.getExternalResourceQty(), 3);
    EXPECT_EQ(forest.getLevel(), 3);
    seat(0);
    seat(0);
    ASSERT_EQ(forest.getQuantityForProduction(), 2);
    // Cleared here so that the flag found set later must come from the production.
    forest.mustUpdateDisplay = false;

    auto first = produce(forest);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].PrimaryType(), RES::WOOD);
    EXPECT_EQ(first[0].Quantity(), 2);
    EXPECT_EQ(forest.getExternalResourceQty(), 1);
    EXPECT_EQ(forest.getLevel(), 1);
    EXPECT_TRUE(forest.mustUpdateDisplay) << "the view redraws the new level";
    EXPECT_EQ(stock(RES::WOOD), 2);

    bool freed = false;
    {
        // The guard is opened by hand, not through produce, so that the moment between leaving the
        // slot and being freed can be observed: one structure pending inside the block, none after
        // it. From the closing brace on, forest must not be touched.
        const Structure::Operation scheduled;
        std::vector<Resource> second;
        forest.ProductionUpdate(second, game->allResources, 2);
        ASSERT_EQ(second.size(), 1u);
        EXPECT_EQ(second[0].Quantity(), 2) << "the whole request, though one unit was left";
        EXPECT_FALSE(slot(0).hasStructure()) << "the forest leaves its slot at once";
        EXPECT_EQ(slot(0).structureName, NAMES::NONE);
        EXPECT_EQ(Structure::Operation::pendingCount(), 1u) << "and is freed once the production is over";
        freed = true;
    }
    EXPECT_TRUE(freed);
    EXPECT_EQ(Structure::Operation::pendingCount(), 0u);
    EXPECT_EQ(stock(RES::WOOD), 4);
    EXPECT_EQ(planet->getNbFreeHuman(), 2) << "its civs are free again";
}

TEST_F(NaturalStructureTest, AForestDropsSeedsNowAndThen)
{
    // One civ takes far less than 100000 over the 3000 rounds, so the forest never empties and the
    // reference stays valid throughout.
    NaturalStructure& forest = deposit(0, depositRow(NAMES::NAT_FOREST, 100000, 100001));
    seat(0);
    std::vector<Resource> produced;
    for (int i = 0; i < 3000; ++i) {
        produce(forest);
    }
    // One chance in 150 at each production, 1 to 3 seeds each time; off screen they go to the stock.
    EXPECT_GT(stock(RES::TREE_SEED), 20);
    // 3000 productions at one in 150 make about 20 drops, and at 2 seeds on average about 40
    // seeds. The bounds are half and double that.
    EXPECT_LT(stock(RES::TREE_SEED), 80);
}

TEST_F(NaturalStructureTest, RegrowthUpToTheMaximumOnly)
{
    NaturalStructure& water = deposit(0, depositRow(NAMES::NAT_WATER, 20, 21, {10}));
    auto& first = water.listOfExternalResources.front();
    // Zero and negative amounts are refused: the call returns false and the quantity stays at 20.
    EXPECT_FALSE(water.regenFirstResource(0));
    EXPECT_FALSE(water.regenFirstResource(-3));
    EXPECT_EQ(first.Quantity(), 20);
    // 20 + 5 would be 25, so only one unit is added, yet the answer is true because the deposit
    // did grow.
    EXPECT_TRUE(water.regenFirstResource(5));
    EXPECT_EQ(first.Quantity(), 21) << "lowered to the row's maximum";
    EXPECT_FALSE(water.regenFirstResource(5)) << "already at the maximum";
    // Sets the quantity well under the threshold of 10. Regrowth to 7 stays under it, so the
    // deposit that began at 20 now reads level 1.
    first.setQuantity(3);
    EXPECT_TRUE(water.regenFirstResource(4));
    EXPECT_EQ(first.Quantity(), 7);
    EXPECT_EQ(water.getLevel(), 1);
}

TEST_F(NaturalStructureTest, AMountainOnIronGroundIsStoneFirstThenIron)
{
    // The ground is set before the deposit is placed, because the mountain picks its resources
    // from the ground it is put on.
    slot(0).ground_type = GROUND::IRON;
    auto& mountain = deposit(0, depositRow(NAMES::NAT_MOUNTAIN, 2, 100, {20}));
    ASSERT_EQ(mountain.listOfExternalResources.size(), 2u);
    EXPECT_EQ(mountain.listOfExternalResources[0].PrimaryType(), RES::STONE);
    EXPECT_LT(mountain.listOfExternalResources[0].Quantity(), 75);
    EXPECT_EQ(mountain.listOfExternalResources[1].PrimaryType(), RES::IRON);
    EXPECT_LT(mountain.listOfExternalResources[1].Quantity(), 25);

    // Fixed quantities replace the drawn ones. Changing the list does not move the level by
    // itself, so checkLevel follows each edit: 30 stone against the threshold 20 gives level 2,
    // and 5 iron at the front gives level 1.
    mountain.listOfExternalResources = {Resource(RES::STONE, 30), Resource(RES::IRON, 5)};
    mountain.checkLevel();
    EXPECT_EQ(mountain.getLevel(), 2) << "the stone gives the level";
    mountain.listOfExternalResources.erase(mountain.listOfExternalResources.begin());
    mountain.checkLevel();
    EXPECT_EQ(mountain.getLevel(), 1) << "then the iron, once the stone is gone";

    const struct {
        GROUND ground;
        RES type;
    } grounds[] = {{GROUND::SANDY, RES::SAND},
                   {GROUND::SWAMP, RES::SAND},
                   {GROUND::ICE, RES::WATER},
                   {GROUND::GOLD, RES::STONE},
                   {GROUND::FERTILE, RES::STONE}};
    for (const auto& g : grounds) {
        SCOPED_TRACE(Constants::toName(g.ground));
        slot(1).ground_type = g.ground;
        auto& other = deposit(1, depositRow(NAMES::NAT_MOUNTAIN, 2, 100));
        EXPECT_EQ(other.listOfExternalResources.front().PrimaryType(), g.type);
        // Empties the slot so that the next round can place a mountain on another ground.
        slot(1).removeStructure();
    }
}

TEST_F(NaturalStructureTest, AnEnergyCrystalPowersThePlanetWithWhatItHolds)
{
    auto& crystal = deposit(0, depositRow(NAMES::NAT_ENERGIC_CRISTAL, 12, 13));
    // The capacity is a figure kept by the planet, so it is refreshed before each reading. Three
    // civs take 3 of the 12 units, which leaves a capacity of 9.
    planet->UpdateMainResources();
    EXPECT_EQ(planet->nbEnergieCapacity, 12);
    seat(0);
    seat(0);
    seat(0);
    produce(crystal);
    planet->UpdateMainResources();
    EXPECT_EQ(planet->nbEnergieCapacity, 9);
}

TEST_F(NaturalStructureTest, AnimalsHuntedDownOnScreenLeaveCratesAndCountAKill)
{
    // With this scene alive the planet counts as shown on screen, so the loot becomes crates
    // recorded in its log instead of going to the stock.
    fakes::FakePlanetScene scene(planet.get());
    slot(0).listOfMinableRessources = {Resource(RES::STONE, 4), Resource(RES::CLAY, 9)};
    auto& animals = deposit(0, depositRow(NAMES::NAT_ANIMALS, 2, 3));
    ASSERT_TRUE(animals.IsDangerous());
    // The achievement checked at the end needs a chicken among the hunters. Two civs are enough to
    // use up the 2 units in one production.
    seat(0, CIV::CHICKEN);
    seat(0);
    const int foodBefore = stock(RES::FOOD);
    produce(animals);
    const auto crates = scene.log.count("AddBonusResourceToCollect");
    EXPECT_GE(crates, 2u);
    EXPECT_LE(crates, 5u);
    for (const auto& call : scene.log.calls) {
        if (call.starts_with("AddBonusResourceToCollect")) {
            EXPECT_TRUE(call.starts_with("AddBonusResourceToCollect 0 ")) << call;
        }
    }
    EXPECT_EQ(game->pinatosaurusKilled, 1);
    EXPECT_FALSE(slot(0).hasStructure());
    EXPECT_EQ(stock(RES::FOOD), foodBefore + 2) << "only the hunt itself reaches the stock";
    EXPECT_EQ(PlayerInfo::Instance().getAchievementValue(
                  static_cast<int>(Constants::ACHIEVEMENTS::KILL_PINATOSAURE_WITH_CHICKEN)),
              1);
}

TEST_F(NaturalStructureTest, AnimalsHuntedDownOffScreenPutTheirLootInTheStock)
{
    slot(0).listOfMinableRessources = {Resource(RES::CLAY, 9)};
    auto& animals = deposit(0, depositRow(NAMES::NAT_ANIMALS, 2, 3));
    seat(0);
    seat(0);
    const int clayBefore = stock(RES::CLAY);
    const int foodBefore = stock(RES::FOOD);
    produce(animals);
    // The hunt itself brings 2 food, and the loot adds 50 to 100 more. No scene is shown here, so
    // both land in the stock.
    EXPECT_GE(stock(RES::FOOD), foodBefore + 2 + 50);
    EXPECT_LE(stock(RES::FOOD), foodBefore + 2 + 100);
    EXPECT_GT(stock(RES::CLAY), clayBefore);
    EXPECT_EQ(game->pinatosaurusKilled, 1);
}

TEST_F(NaturalStructureTest, ATypeScoredZeroCountsAsOneInTheLootBound)
{
    auto& resources = *hub().resourceSo;
    resources.listOfResourceStruct.clear();
    // Rows are added in the order of the type values, each scored 10 except clay, which is scored
    // 0.
    for (int type = 0; type < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++type) {
        resources.listOfResourceStruct.push_back(
            {static_cast<RES>(type), type == static_cast<int>(RES::CLAY) ? 0 : 10, Constants::RESOURCE_STATES::SOLID});
    }
    // The bound divides this maximum by the type's score. Clay, counted as 1, may give up to 100 /
    // 1 = 100, and no division by zero occurs.
    resources.maxScoreValue = 100;
    slot(0).listOfMinableRessources = {Resource(RES::CLAY, 9)};
    auto& animals = static_cast<AnimalsStructure&>(deposit(0, depositRow(NAMES::NAT_ANIMALS, 2, 3)));
    for (int i = 0; i < 50; ++i) {
        for (const Resource& entry : animals.drawLoot()) {
            EXPECT_GE(entry.Quantity(), 1);
            EXPECT_LE(entry.Quantity(), 100);
        }
    }
}

TEST_F(NaturalStructureTest, AnEmptiedCapsuleFreesOneSettlerOfItsSpecies)
{
    auto& capsule = static_cast<CapsuleStructure&>(deposit(3, depositRow(NAMES::NAT_CAPSULE, 1, 2)));
    capsule.setCivType(CIV::OWL);
    seat(3);
    // Read after seating, so the rise by one can only be the settler from the capsule.
    const int civs = game->nbCiv;
    produce(capsule);
    EXPECT_FALSE(slot(3).hasStructure());
    EXPECT_EQ(planet->getNbFreeHuman(CIV::OWL), 1);
    EXPECT_EQ(game->nbCiv, civs + 1);
    EXPECT_TRUE(planet->listOfCivTypesAvailables.contains(CIV::OWL));
}

TEST_F(NaturalStructureTest, ACapsuleOfNoSpeciesFreesNobody)
{
    auto& capsule = static_cast<CapsuleStructure&>(deposit(3, depositRow(NAMES::NAT_CAPSULE, 1, 2)));
    // Opened before the species is set, since that call already logs an error. It stays open to
    // catch the second message, logged when the capsule is emptied.
    engine::LogCapture log;
    capsule.setCivType(CIV::NONE);
    EXPECT_TRUE(log.contains("New Error Capsule "));
    seat(3);
    const std::size_t civs = planet->listOfCiv.size();
    produce(capsule);
    EXPECT_FALSE(slot(3).hasStructure());
    EXPECT_EQ(planet->listOfCiv.size(), civs);
    EXPECT_FALSE(planet->listOfCivTypesAvailables.contains(CIV::NONE));
    EXPECT_TRUE(log.contains("holds no settler"));
}

TEST_F(NaturalStructureTest, ClearingShowsHalfOfEachEntryAndTheRowIsFetchedAgainAfterLoading)
{
    auto row = depositRow(NAMES::NAT_POOP, 9, 10, {4, 8});
    row.canRegen = true;
    // The row must be in the table before InitFromSave, which looks it up by the deposit's name
    // and takes the flag, the levels and the maximum from it.
    setDeposits({row});
    NaturalStructure loaded(NAMES::NAT_POOP);
    loaded.listOfExternalResources = {Resource(RES::FERTILIZER, 9), Resource(RES::CLAY, 3)};
    loaded.canRegen = false;
    loaded.InitFromSave();
    EXPECT_TRUE(loaded.canRegen) << "the row wins over the saved flag";
    EXPECT_EQ(loaded.arrayOfLevel, (std::vector{4, 8}));
    EXPECT_EQ(loaded.getExternalResourceMax(), 10);
    // Each entry is halved separately and rounded down: 9 gives 4 and 3 gives 1.
    const auto half = loaded.getResourcesWhenDestroyed();
    ASSERT_EQ(half.size(), 2u);
    EXPECT_EQ(half[0].Quantity(), 4);
    EXPECT_EQ(half[1].Quantity(), 1);
}
