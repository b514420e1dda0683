/*
 * Checks how a slot draws its deposit, uncovers its neighbours, changes ground, survives or loses
 * its structure, and keeps its civs and ground resources. Tests about deposits first install a
 * table with setDeposits, because a slot given a ground draws from that table while it is being
 * constructed. They then either make short-lived slots in a loop and count the results, or work on
 * the planet's own ring of slots by index. Counts of random draws are compared with bands wide
 * enough for chance, and the planet collects side effects such as clouds and notices.
 */
#include "model/Slot.h"

#include "PlanetFixture.h"
#include "platform/core/Log.h"
#include "support/FakePlanetScene.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace planettest;

namespace {

// The helpers split the work: quietRows and setChance shape the deposit table, drawMany samples
// it, and build puts a building on the ring together with its table row.
class SlotTest : public WithPlanet {
protected:
    // How often each deposit comes out of the draw of a new slot, over many slots.
    std::map<NAMES, int> drawMany(GROUND pGround, int pTimes)
    {
        // Holds only the kinds that came up. at() on a kind never drawn throws and fails the test,
        // and size() is the number of different results.
        std::map<NAMES, int> seen;
        for (int i = 0; i < pTimes; ++i) {
            // The draw happens in this constructor, so a new slot is needed for each sample.
            Slot drawn(planet.get(), 0, pGround);
            ++seen[drawn.structureName];
        }
        return seen;
    }
    // A row of every drawn kind but these, none of them on any ground.
    static std::vector<NaturalStructureSO::NaturalStructureStruct> quietRows()
    {
        std::vector<NaturalStructureSO::NaturalStructureStruct> rows;
        // Rows follow the order of the enum's members, and the draw walks the table in order, so
        // this order decides which kind is reached first.
        for (const auto& member : Constants::members<NAMES>()) {
            if (member.name.starts_with("NAT_")) {
                rows.push_back(depositRow(member.value, 5, 10));
            }
        }
        return rows;
    }
    void setChance(std::vector<NaturalStructureSO::NaturalStructureStruct>& pRows, NAMES pName, GROUND pGround,
                   int pChance)
    {
        // Replaces the chance for one ground and leaves the other grounds alone. The value is per
        // mille, so 200 means one slot in five. A name without a row changes nothing and is not
        // reported.
        for (auto& row : pRows) {
            if (row.structureName == pName) {
                row.percentagePerGroundType[static_cast<std::size_t>(pGround)] = pChance;
            }
        }
    }
    // A building of that name on the slot, its row in the structure lookups written here.
    PlanetProbe& build(int pSlot, NAMES pName, std::vector<Resource> pPrice, bool pSafeOnVolcano = false)
    {
        StructureSO::ArtificialStructureStruct row;
        row.structureName = pName;
        row.level = 1;
        row.listOfResourcesPrices = std::move(pPrice);
        row.safeOnVolcano = pSafeOnVolcano;
        auto& rows = hub().structureSo->listOfStuctures;
        // Drops earlier rows of this name so that building the same kind again, as the attack test
        // does 40 times, leaves one row with the latest price and safety.
        std::erase_if(rows, [pName](const auto& pRow) { return pRow.structureName == pName; });
        rows.push_back(row);
        // Needed after the row is pushed: the lookups are built from the list and would otherwise
        // still describe the old one.
        GoogleSheetDatabase::Instance->initStructuresData();
        auto made = std::make_unique<PlanetProbe>();
        made->name = pName;
        made->setIsConstruct(true);
        // Taken before the move, since made is empty afterwards. The slot owns the building from
        // then on, so the reference ends with the structure's removal.
        PlanetProbe& building = *made;
        slot(pSlot).addStructure(std::move(made));
        return building;
    }
};

}  // namespace

// The deposit of a new slot.

TEST_F(SlotTest, ANewSlotDrawsItsDepositByPerMilleChances)
{
    auto rows = quietRows();
    setChance(rows, NAMES::NAT_FOREST, GROUND::FERTILE, 200);
    setChance(rows, NAMES::NAT_MOUNTAIN, GROUND::FERTILE, 100);
    setDeposits(rows);
    // Of 3000 draws, 200 per mille gives 600 forests, 100 gives 300 mountains and the remaining
    // 700 leave 2100 slots empty. The margins are about three and a half standard deviations, so a
    // sound draw rarely falls outside.
    const auto seen = drawMany(GROUND::FERTILE, 3000);
    EXPECT_NEAR(seen.at(NAMES::NAT_FOREST), 600, 80);
    EXPECT_NEAR(seen.at(NAMES::NAT_MOUNTAIN), 300, 60);
    EXPECT_NEAR(seen.at(NAMES::NONE), 2100, 90) << "a draw at or past the total leaves the slot empty";
    EXPECT_EQ(seen.size(), 3u);

    // Brings the sum to 200 + 100 + 700 = 1000, which leaves no draw past the total.
    setChance(rows, NAMES::NAT_VOLCANO, GROUND::FERTILE, 700);
    setDeposits(rows);
    EXPECT_FALSE(drawMany(GROUND::FERTILE, 500).contains(NAMES::NONE)) << "chances summing to 1000 always place";
    EXPECT_EQ(drawMany(GROUND::ICE, 50).size(), 1u) << "nothing on a ground without chances";
}

TEST_F(SlotTest, WithoutAtmosphereTheLivingDepositsLeaveTheSlotEmpty)
{
    // Takes the planet's air away, which is what the draw looks at for living kinds.
    planet->planetCycle = Constants::PLANET_CYCLE::NONE;
    const NAMES living[] = {NAMES::NAT_FOOD,    NAMES::NAT_FOREST, NAMES::NAT_WATER,
                            NAMES::NAT_ANIMALS, NAMES::NAT_POOP,   NAMES::NAT_VOLCANO};
    for (const NAMES kind : living) {
        SCOPED_TRACE(Constants::toName(kind));
        auto rows = quietRows();
        setChance(rows, kind, GROUND::ROCK, 500);
        // Walked after every living kind but the volcano: the walk stops at the living kind, never reaches it.
        setChance(rows, NAMES::NAT_REDBALL_DISTRIB, GROUND::ROCK, 500);
        setDeposits(rows);
        const auto seen = drawMany(GROUND::ROCK, 400);
        EXPECT_FALSE(seen.contains(kind));
        // Half of the draws land on the living kind and end empty, about 200 of 400. 150 is five
        // standard deviations lower.
        EXPECT_GT(seen.at(NAMES::NONE), 150);
    }
    auto rows = quietRows();
    // Certain on this ground, so all 20 draws must give it if the missing air plays no part.
    setChance(rows, NAMES::NAT_MOUNTAIN, GROUND::ROCK, 1000);
    setDeposits(rows);
    EXPECT_EQ(drawMany(GROUND::ROCK, 20).at(NAMES::NAT_MOUNTAIN), 20) << "a mountain needs no air";
}

TEST_F(SlotTest, EachWaterDepositBringsACloudUpToTen)
{
    auto rows = quietRows();
    setChance(rows, NAMES::NAT_WATER, GROUND::SWAMP, 1000);
    setDeposits(rows);
    // A known start, so that the ten water slots account for the whole count.
    planet->setNbClouds(0);
    for (int i = 0; i < 10; ++i) {
        // The slot is gone at the end of each round but its cloud stays: constructing a slot
        // changes the planet it is given.
        Slot drawn(planet.get(), static_cast<std::int16_t>(i), GROUND::SWAMP);
        EXPECT_EQ(drawn.structureName, NAMES::NAT_WATER);
    }
    EXPECT_EQ(planet->NbClouds(), 10);
    // One more certain water draw; the count has to stay at 10 and not go to 11.
    Slot eleventh(planet.get(), 11, GROUND::SWAMP);
    EXPECT_EQ(planet->NbClouds(), 10);
}

TEST_F(SlotTest, ADepositByNameWithOrWithoutItsBackground)
{
    setDeposits({depositRow(NAMES::NAT_FOREST, 5, 10), depositRow(NAMES::NAT_WATER, 5, 10)});
    struct Case {
        NAMES name;
        bool background;
        NAMES kind;
        Constants::SLOT_NATURAL_STRUCTURE_TYPE expected;
    } cases[] = {
        {NAMES::NAT_FOREST, true, NAMES::NAT_FOREST, Constants::SLOT_NATURAL_STRUCTURE_TYPE::FOREST},
        {NAMES::NAT_FOREST, false, NAMES::NAT_FOREST, Constants::SLOT_NATURAL_STRUCTURE_TYPE::NONE},
        {NAMES::NAT_WATER, true, NAMES::NAT_WATER, Constants::SLOT_NATURAL_STRUCTURE_TYPE::NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Constants::toName(c.name));
        // A new slot per case, so the background starts at none and a forest seen there was put
        // there by this call.
        Slot fresh(planet.get(), 3);
        NaturalStructure* made = fresh.addNaturalStructure(c.name, c.background);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getName(), c.kind);
        // The returned pointer is borrowed; the slot holds the deposit.
        EXPECT_EQ(fresh.structure.get(), made);
        EXPECT_EQ(fresh.bgNaturalStructureType, c.expected);
    }

    // No deposit of its own: a forest made from the row of that name, the background left alone.
    setDeposits({depositRow(NAMES::HOUSE, 5, 10)});
    Slot fresh(planet.get(), 3);
    // Set to a kind that is neither none nor forest, so both a reset and an overwrite would show.
    fresh.bgNaturalStructureType = Constants::SLOT_NATURAL_STRUCTURE_TYPE::MOUNTAIN;
    NaturalStructure* made = fresh.addNaturalStructure(NAMES::HOUSE, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->listOfExternalResources.front().PrimaryType(), RES::WOOD);
    EXPECT_EQ(fresh.bgNaturalStructureType, Constants::SLOT_NATURAL_STRUCTURE_TYPE::MOUNTAIN);
}

TEST_F(SlotTest, ADepositDrawnEmptyLeavesTheSlotOnceItIsPlaced)
{
    // With both bounds at zero the capsule comes out holding nothing. It is placed, found empty
    // and removed again, so the call returns null and a caller has to test for that.
    setDeposits({depositRow(NAMES::NAT_CAPSULE, 0, 0)});
    const std::size_t before = planet->listOfCiv.size();
    engine::LogCapture log;
    EXPECT_EQ(slot(4).addNaturalStructure(NAMES::NAT_CAPSULE, true), nullptr);
    EXPECT_FALSE(slot(4).hasStructure());
    EXPECT_EQ(slot(4).structureName, NAMES::NONE);
    EXPECT_EQ(planet->listOfCiv.size(), before) << "taken away, not emptied: the capsule frees nobody";
}

// Revealing.

TEST_F(SlotTest, DiscoveryRevealsAroundTheRingAndReportsTheWholePlanetOnce)
{
    acquire(Constants::RESEARCH_TYPES::EXPLORATION, 0.0f);
    // A reference into the game, so the assignments below change the reach at once. The reach is
    // this value plus three: -2 gives 1 and 9 gives 12.
    auto& exploration = game->researchParamOne[static_cast<std::size_t>(Constants::RESEARCH_TYPES::EXPLORATION)];
    exploration = -2.0f;
    ASSERT_EQ(game->getNbslotReveal(), 1);
    slot(0).DiscoverSlot();
    std::set<int> visible;
    for (const auto& each : planet->slots) {
        if (each->isVisibleByPlayer) {
            visible.insert(each->indexInPlanet);
        }
    }
    // One slot to each side, and the ring closes: before slot 0 comes slot 23.
    EXPECT_EQ(visible, (std::set<int>{23, 0, 1}));
    EXPECT_EQ(noticesOf(EVENT::EVENT_ALL_PLANET_DISCOVERED), 0u);

    exploration = 9.0f;
    // Twelve to each side of slot 0 covers the ring of 24, with slot 12 reached from both
    // directions.
    ASSERT_EQ(game->getNbslotReveal(), 12);
    // Read just before the completing call, so the difference is the reward for the whole planet
    // and nothing else.
    const int ascension = stock(RES::ASCENSION);
    slot(0).DiscoverSlot();
    EXPECT_EQ(planet->getNumberOfSlotsDiscover(), 24);
    EXPECT_EQ(noticesOf(EVENT::EVENT_ALL_PLANET_DISCOVERED), 1u);
    EXPECT_EQ(stock(RES::ASCENSION), ascension + GameInfo::ALL_PLANET_DISCOVERED_ASCENSION);
    slot(5).DiscoverSlot();
    EXPECT_EQ(noticesOf(EVENT::EVENT_ALL_PLANET_DISCOVERED), 1u) << "a planet already whole reports nothing";
}

// The ground.

TEST_F(SlotTest, TerraformingGrowsAForestOneTimeInThreeWithoutTheForgeRules)
{
    setDeposits({depositRow(NAMES::NAT_FOREST, 5, 10)});
    // Kept so the static switch can be put back at the end. The checks in between are all EXPECT,
    // since a failing ASSERT would return before that and leave the switch changed.
    const bool forge = Constants::FORGE_UPDATE;
    struct Case {
        const char* name;
        GROUND ground;
        bool forgeRules;
        // Bounds on the forests among 1000 slots. One in three is about 333, and 250 and 420 lie
        // more than five standard deviations away.
        int low, high;
    } cases[] = {
        {"rock never", GROUND::ROCK, false, 0, 0},
        {"any other ground, one time in three", GROUND::JUNGLE, false, 250, 420},
        {"never under the forge rules", GROUND::JUNGLE, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Constants::FORGE_UPDATE = c.forgeRules;
        int forests = 0;
        for (int i = 0; i < 1000; ++i) {
            Slot terraformed(planet.get(), 2);
            terraformed.Terraform(c.ground);
            EXPECT_EQ(terraformed.ground_type, c.ground);
            forests += terraformed.hasStructure() ? 1 : 0;
            // A forest grown by terraforming does not set the slot's forest background.
            EXPECT_EQ(terraformed.bgNaturalStructureType, Constants::SLOT_NATURAL_STRUCTURE_TYPE::NONE);
        }
        EXPECT_GE(forests, c.low);
        EXPECT_LE(forests, c.high);
    }
    Constants::FORGE_UPDATE = forge;
}

TEST_F(SlotTest, AnAttackLeavesVolcanicGroundAndARuinHoldingPartOfTheBuilding)
{
    // The upper bound is not reached: 5 to 6 always gives 5, which makes the ruin's own deposit
    // easy to tell from the building's share.
    setDeposits({depositRow(NAMES::NAT_RUIN, 5, 6)});
    // The share kept from the building is random, so the limits are tried many times. They stand
    // one below the price, 9 of 10 stone and 3 of 4 wood, because a ruin never holds the full
    // price.
    for (int run = 0; run < 40; ++run) {
        build(6, NAMES::HOUSE, {Resource(RES::STONE, 10), Resource(RES::WOOD, 4)});
        slot(6).DestroySlot();
        EXPECT_EQ(slot(6).ground_type, GROUND::VOLCANIC);
        ASSERT_EQ(slot(6).structureName, NAMES::NAT_RUIN);
        // The cast relies on the ASSERT just above: past it the structure is known to be a ruin,
        // which is a natural structure.
        const auto& ruin = static_cast<NaturalStructure&>(*slot(6).structure).listOfExternalResources;
        ASSERT_EQ(ruin.size(), 3u);
        EXPECT_EQ(ruin[0].Quantity(), 5) << "its own deposit first";
        EXPECT_EQ(ruin[1].PrimaryType(), RES::STONE);
        EXPECT_LE(ruin[1].Quantity(), 9);
        EXPECT_EQ(ruin[2].PrimaryType(), RES::WOOD);
        EXPECT_LE(ruin[2].Quantity(), 3);
        // Frees the slot and restores its ground, so that the next run starts from the same state
        // and its volcanic ground is the work of its own attack.
        slot(6).removeStructure();
        slot(6).ground_type = GROUND::FERTILE;
    }
    setDeposits({depositRow(NAMES::NAT_FOREST, 5, 6)});
    slot(7).addNaturalStructure(NAMES::NAT_FOREST, true);
    slot(7).DestroySlot();
    EXPECT_FALSE(slot(7).hasStructure()) << "a deposit is simply swept away";
}

TEST_F(SlotTest, DangerComesFromTheStructureOrFromVolcanicGround)
{
    // A building on volcanic ground is judged by the safety flag of its row, so the well is fine
    // where the house and the bare slot are not. On other ground the structure alone can bring
    // danger.
    build(0, NAMES::WELL, {}, true);
    slot(0).ground_type = GROUND::VOLCANIC;
    EXPECT_FALSE(slot(0).IsInDanger()) << "a building safe on volcanic ground";
    build(1, NAMES::HOUSE, {}, false);
    slot(1).ground_type = GROUND::VOLCANIC;
    EXPECT_TRUE(slot(1).IsInDanger());
    slot(2).ground_type = GROUND::VOLCANIC;
    EXPECT_TRUE(slot(2).IsInDanger()) << "an empty volcanic slot";
    place(3).dangerous = true;
    EXPECT_TRUE(slot(3).IsInDanger()) << "a dangerous structure on fertile ground";
    EXPECT_FALSE(slot(4).IsInDanger());
    EXPECT_TRUE(slot(0).hasArtificialStructure());
    EXPECT_FALSE(slot(4).hasArtificialStructure());
}

// Civs.

TEST_F(SlotTest, ACivIsListedOnceAndLeavesWithRemoveACiv)
{
    Civ& civ = seat(0);
    // The civ was already listed when it was seated, so this second call must not add it again.
    slot(0).addACiv(civ);
    EXPECT_EQ(slot(0).listOfAffectedCiv.size(), 1u);
    slot(0).removeACiv(civ);
    EXPECT_TRUE(slot(0).listOfAffectedCiv.empty());
    EXPECT_EQ(civ.ParentSlot(), nullptr);
    // Leaving a slot is not dying: the civ stays on the planet and is offered again as a free one.
    EXPECT_EQ(planet->getAFreeCiv(), &civ);
}

TEST_F(SlotTest, KillingEveryCivOfASlotEmptiesItAndThePlanet)
{
    place(0);
    seat(0);
    seat(0);
    // A third civ without a seat on the slot. It shows that the killing stops at the slot: three
    // civs become one, with a notice for each of the two dead.
    resident();
    slot(0).killAllCiv();
    EXPECT_TRUE(slot(0).listOfAffectedCiv.empty());
    EXPECT_EQ(planet->listOfCiv.size(), 1u);
    EXPECT_EQ(noticesOf(EVENT::EVENT_CIV_KILLED), 2u);
}

// The ground's resources.

TEST_F(SlotTest, GroundResourcesByState)
{
    slot(0).listOfMinableRessources = {Resource(RES::STONE, 10), Resource(RES::WATER, 4), Resource(RES::IRON, 5),
                                       Resource(RES::OIL, 1)};
    // Solids come first, 10 stone and 5 iron, then liquids, 4 water and 1 oil.
    EXPECT_EQ(slot(0).getSolidLiquidRepartition(), (std::array<int, 2>{15, 5}));
    // Takes 25 from 10 and stops at zero. The emptied entry keeps its place, so the indexes of the
    // resources after it do not shift.
    slot(0).removeResource(0, 25);
    EXPECT_EQ(slot(0).listOfMinableRessources[0].Quantity(), 0) << "clamped, and kept";
    EXPECT_FALSE(slot(0).isMinableResourcesEmpty());
    engine::LogCapture log;
    // The list has four entries; an index past its end is reported in the log.
    slot(0).removeResource(9, 1);
    EXPECT_TRUE(log.contains("no ground resource at 9"));
}
