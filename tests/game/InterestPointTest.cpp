// The drifting asteroids: where they appear and how they drift, the bound that takes them off the map, the debris
// of a destroyed planet, the loot each kind gives, and the repeating calls and the day that drive them.

#include "model/SolarSystemFixture.h"

#include "data/LootTableSO.h"
#include "data/ResourceSO.h"
#include "game/InterestPoint.h"
#include "game/InterestPointManager.h"
#include "platform/core/Engine.h"
#include "support/FakeMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using systemtest::SCENARIO;
using KIND = Constants::ASTEROID_TYPES;
using RES = Constants::RESOURCE_TYPES;

// Gives each test a classic system made from seed 21, with helpers to put points at chosen places.
// The seed is fixed so that the planets and the size of the map are the same on each run.
class InterestPointTest : public systemtest::SolarSystemFixture {
protected:
    void SetUp() override
    {
        SolarSystemFixture::SetUp();
        system = &newSystem(SCENARIO::CLASSIC, 21);
        // The distance from the centre to the edge of the map, in the screen units that the
        // points' positions use.
        reach = system->distanceMax * Constants::ASTRONOMIC_UNIT_TO_SCREEN;
    }

    // The system owns the new point. The reference stays good when the list grows, since only the
    // owning pointers move, but it ends with the point itself.
    InterestPoint& pointAt(float pX, float pY, engine::Vec2 pMove = {})
    {
        auto point = std::make_unique<InterestPoint>();
        point->xPosition = pX;
        point->yPosition = pY;
        point->moveVector = pMove;
        system->interestPoints.push_back(std::move(point));
        return *system->interestPoints.back();
    }
    // Drops quantities and repeats, leaving an ordered set that can be compared with the types a
    // table allows.
    static std::set<RES> typesOf(const std::vector<Resource>& pResources)
    {
        std::set<RES> types;
        for (const Resource& resource : pResources) {
            types.insert(resource.PrimaryType());
        }
        return types;
    }

    SolarSystem* system = nullptr;
    float reach = 0;
};

}  // namespace

TEST_F(InterestPointTest, AsteroidsAppearInTheMapsSquareAndDriftAtMostOnePerStep)
{
    std::map<KIND, int> kinds;
    for (int count = 0; count < 2000; ++count) {
        InterestPoint point;
        point.Init();
        ++kinds[point.asteroidType];
        // The lowest position is a tenth above the negative edge: with a reach of 100, a
        // coordinate lies between -99.9 and 100.
        EXPECT_GE(point.xPosition, 0.1f - reach);
        EXPECT_LE(point.xPosition, reach);
        EXPECT_GE(point.yPosition, 0.1f - reach);
        EXPECT_LE(point.yPosition, reach);
        EXPECT_LE(std::abs(point.moveVector.x), 1.0f);
        EXPECT_LE(std::abs(point.moveVector.y), 1.0f);
        EXPECT_FALSE(point.isDead);
    }
    // 80 / 10 / 10 in a hundred.
    EXPECT_NEAR(kinds[KIND::ICE], 1600, 80);
    // At one in ten, 2000 draws give 200 on average with a standard deviation of about 13, so a
    // margin of 50 leaves room for chance yet still catches a wrong share.
    EXPECT_NEAR(kinds[KIND::METAL], 200, 50);
    EXPECT_NEAR(kinds[KIND::MINERAL], 200, 50);
    EXPECT_EQ(kinds.count(KIND::PLANET), 0u);
    for (const auto& point : system->interestPoints) {
        EXPECT_LE(point->xPosition, reach);
    }
}

TEST_F(InterestPointTest, APointBeyondTheBoundLeavesTheMapMarkedDead)
{
    system->interestPoints.clear();
    // With no points at all, both the check and the move must simply do nothing.
    EXPECT_TRUE(InterestPointManager::checkInterestPoindBoundaries().empty());
    InterestPointManager::UpdateInterestPointPosition();

    InterestPoint& inside = pointAt(reach * 0.5f, -reach * 0.5f);
    // Each coordinate is within reach, but the distance from the centre is 0.9 times the root of
    // two, about 1.27 times reach. The bound is therefore a circle, although asteroids may appear
    // anywhere in the square.
    InterestPoint& corner = pointAt(reach * 0.9f, reach * 0.9f);
    // Exactly at the bound still counts as on the map; only a greater distance takes a point off.
    InterestPoint& onTheBound = pointAt(0.0f, -reach);
    // Starts half a unit inside and moves one unit, so a single step puts it half a unit outside.
    InterestPoint& leaving = pointAt(reach - 0.5f, 0.0f, {1.0f, 0.0f});
    InterestPointManager::UpdateInterestPointPosition();
    EXPECT_FLOAT_EQ(leaving.xPosition, reach + 0.5f);

    // The returned list now owns the removed points, which keeps the references to them usable
    // below. Both lists keep the order in which the points were added.
    const auto gone = InterestPointManager::checkInterestPoindBoundaries();
    ASSERT_EQ(gone.size(), 2u);
    EXPECT_EQ(gone[0].get(), &corner);
    EXPECT_EQ(gone[1].get(), &leaving);
    EXPECT_TRUE(gone[0]->isDead && gone[1]->isDead);
    ASSERT_EQ(system->interestPoints.size(), 2u);
    EXPECT_EQ(system->interestPoints[0].get(), &inside);
    EXPECT_EQ(system->interestPoints[1].get(), &onTheBound);
    EXPECT_FALSE(inside.isDead || onTheBound.isDead);
}

TEST_F(InterestPointTest, TheManagerMovesEverySecondAndChecksTheBoundEveryTenOfEngineTime)
{
    system->interestPoints.clear();
    InterestPoint& drifting = pointAt(0.0f, 0.0f, {0.5f, -0.25f});
    // Beyond the round bound from the start, so how long it stays shows when the check runs.
    pointAt(reach * 0.9f, reach * 0.9f);
    InterestPointManager::Instance->Init();
    // Half a second in, no call is due yet. The next frame brings the time to 1.1 seconds, which
    // makes one step but no check of the bound.
    engine::Engine::frame(0.5f);
    EXPECT_FLOAT_EQ(drifting.xPosition, 0.0f);
    engine::Engine::frame(0.6f);
    EXPECT_FLOAT_EQ(drifting.xPosition, 0.5f);
    EXPECT_FLOAT_EQ(drifting.yPosition, -0.25f);
    EXPECT_EQ(system->interestPoints.size(), 2u);
    // Nine more seconds bring the time to 10.1: ten steps of 0.5 give 5.0, and the first check of
    // the bound has removed the far point.
    for (int second = 0; second < 9; ++second) {
        engine::Engine::frame(1.0f);
    }
    EXPECT_FLOAT_EQ(drifting.xPosition, 5.0f) << "one step a second, ten seconds in";
    ASSERT_EQ(system->interestPoints.size(), 1u);
    EXPECT_EQ(system->interestPoints.front().get(), &drifting);
    // Without a game record both calls wait.
    GameInfo::setInstance(nullptr);
    // Ten seconds make both calls due. No expectation follows: getting through the frame without
    // the record is what is tested.
    engine::Engine::frame(10.0f);
}

TEST_F(InterestPointTest, ADestroyedPlanetLeavesFourToTenPiecesOfItsResources)
{
    fakes::FakeMap map;
    const Planet& planet = *system->planets[1];
    const auto preset =
        ScriptableObjectManager::Instance->planetMatriceSo->getPlanetMatriceStruct(planet.graphicalPreset);
    const ResourceSO& resources = *ScriptableObjectManager::Instance->resourceSo;
    const engine::Vec3 where = planet.getPositionInSolarSystem();
    // The set is ordered, so its first and last entries are the fewest and the most pieces seen.
    // The number of pieces varies, and sixty explosions are there to reach both ends.
    std::set<int> counts;
    for (int explosion = 0; explosion < 60; ++explosion) {
        // Both the points and the recorded calls are emptied, so the counts below belong to this
        // explosion alone.
        system->interestPoints.clear();
        map.log.calls.clear();
        InterestPointManager::createInterestPointAfterPlanetExplode(planet, where);
        const auto pieces = static_cast<int>(system->interestPoints.size());
        counts.insert(pieces);
        EXPECT_EQ(map.log.count("CreateInterestPointView"), static_cast<std::size_t>(pieces));
        for (const auto& piece : system->interestPoints) {
            EXPECT_EQ(piece->asteroidType, KIND::PLANET);
            EXPECT_FLOAT_EQ(piece->xPosition, where.x);
            EXPECT_FLOAT_EQ(piece->yPosition, where.y);
            EXPECT_LE(std::abs(piece->moveVector.x), 0.2f);
            EXPECT_LE(std::abs(piece->moveVector.y), 0.2f);
            const Resource loot = piece->resourceFromPlanet;
            EXPECT_NE(std::ranges::find(preset.mainResourcesType, loot.PrimaryType()), preset.mainResourcesType.end());
            EXPECT_GE(loot.Quantity(), 1);
            // A piece is limited by worth, not by number: if the maximum score were 100 and a
            // resource scored 20, a piece could hold at most 5 of it. Dearer resources thus come
            // in smaller amounts.
            EXPECT_LE(loot.Quantity(),
                      resources.MaxScoreValue() / resources.getResourcesScoreValue(loot.PrimaryType()));
            const std::vector<Resource> given = piece->loot();
            ASSERT_EQ(given.size(), 1u) << "debris gives exactly what it holds";
            EXPECT_EQ(given[0].PrimaryType(), loot.PrimaryType());
            EXPECT_EQ(given[0].Quantity(), loot.Quantity());
        }
    }
    EXPECT_EQ(*counts.begin(), 4);
    EXPECT_EQ(*counts.rbegin(), 10);
    // Without the map's view the pieces drift all the same, unseen.
    map.viewExists = false;
    map.log.calls.clear();
    InterestPointManager::createInterestPointAfterPlanetExplode(planet, where);
    EXPECT_EQ(map.log.count("CreateInterestPointView"), 0u);
    EXPECT_GE(system->interestPoints.size(), 4u);
}

TEST_F(InterestPointTest, EachKindGivesTheLootOfItsOwnTable)
{
    // The tables' first entries always drop: ice, stone and iron.
    struct Case {
        KIND kind;
        Constants::LOOT_TABLE_TYPES table;
        RES sure;
    };
    const Case cases[] = {
        {KIND::ICE, Constants::LOOT_TABLE_TYPES::ICE_ASTEROID, RES::ICE},
        {KIND::METAL, Constants::LOOT_TABLE_TYPES::METAL_ASTEROID, RES::IRON},
        {KIND::MINERAL, Constants::LOOT_TABLE_TYPES::MINERAL_ASTEROID, RES::STONE},
    };
    const LootTableSO& tables = *ScriptableObjectManager::Instance->lootTableSo;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Constants::toName(c.kind)));
        std::set<RES> allowed;
        // The table's enum value is its index in the list, so the order of the tables must match
        // the enum.
        for (const auto& entry : tables.listOfLootTableStruct[static_cast<std::size_t>(c.table)].listOfLootResource) {
            allowed.insert(entry.resourceType);
        }
        InterestPoint point;
        point.asteroidType = c.kind;
        // Loot is rolled anew on each call, so one roll would prove little about what always drops
        // and what never does.
        for (int roll = 0; roll < 50; ++roll) {
            const std::set<RES> dropped = typesOf(point.loot());
            EXPECT_TRUE(dropped.contains(c.sure));
            // Dropped types must be a subset of the table's; includes needs both ranges sorted,
            // which sets are.
            EXPECT_TRUE(std::ranges::includes(allowed, dropped));
        }
    }
}

TEST_F(InterestPointTest, DestroyingAPointPaysItsLootShowsItAndHandsThePointOver)
{
    fakes::FakeMap map;
    system->interestPoints.clear();
    InterestPoint& debris = pointAt(3.0f, 4.0f);
    debris.asteroidType = KIND::PLANET;
    debris.resourceFromPlanet = Resource(RES::GOLD, 7);
    InterestPoint& rock = pointAt(-3.0f, 4.0f);
    rock.asteroidType = KIND::METAL;
    AllResources& stock = game().allResources;
    // The amounts before are noted because the stock need not start empty; the checks below look
    // at the change.
    const int gold = stock.getResourceQuantity(RES::GOLD);
    const int iron = stock.getResourceQuantity(RES::IRON);

    // Destroy takes the point out of the system and gives its ownership to the caller. Keeping the
    // result is what keeps the debris reference alive for the next lines.
    const auto destroyed = debris.Destroy();
    EXPECT_EQ(destroyed.get(), &debris);
    // Unlike a point that drifts off the map, a destroyed one is not marked dead.
    EXPECT_FALSE(destroyed->isDead);
    EXPECT_EQ(stock.getResourceQuantity(RES::GOLD), gold + 7);
    EXPECT_EQ(map.log.count("displayMessageResource"), 1u);
    ASSERT_EQ(system->interestPoints.size(), 1u);

    const auto mined = rock.Destroy();
    EXPECT_EQ(mined.get(), &rock);
    // Debris pays the exact amount it held, seven gold, but a rock's loot is rolled, so only an
    // increase can be expected here.
    EXPECT_GT(stock.getResourceQuantity(RES::IRON), iron);
    EXPECT_TRUE(system->interestPoints.empty());
    // A point the system no longer holds is not handed over twice.
    EXPECT_EQ(mined->Destroy(), nullptr);
}

TEST_F(InterestPointTest, EachDayAddsOneAsteroid)
{
    const std::size_t before = system->interestPoints.size();
    GameManager::Instance->UpdateSimulation();
    ASSERT_EQ(system->interestPoints.size(), before + 1);
    // New asteroids are added at the end of the list, so the last one is today's. Its kind is one
    // of the rolled ones, never planet debris.
    const InterestPoint& added = *system->interestPoints.back();
    EXPECT_NE(added.asteroidType, KIND::PLANET);
    EXPECT_LE(std::abs(added.xPosition), reach);
    GameManager::Instance->UpdateSimulation();
    EXPECT_EQ(system->interestPoints.size(), before + 2);
}
