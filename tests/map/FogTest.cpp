#include "MapSceneTest.h"

#include "support/GameDriver.h"

namespace maptest {
namespace {

using FogTest = MapSceneTest;

// Far out, where the home planet sees nothing; angle 0 lies on +y.
constexpr float FAR = 30;

// The sight is measured from each colony and ALLY planet where it stands, whatever the others around.
TEST_F(FogTest, ThePlayerSeesFromEachColonyAndEachAllyPlanetOnly)
{
    struct Case {
        const char* name;
        Faction::RELATIONSHIP holder;  // of the planet that sees (NONE-like WORST_ENEMY with colony = true)
        bool colony;
        float gap;  // AU beyond the watcher, as a share of its range
        bool drawn;
    };
    const Case cases[] = {
        {"inside the second colony's range only", Faction::RELATIONSHIP::WORST_ENEMY, true, 0.9f, true},
        {"a hair beyond the second colony's range", Faction::RELATIONSHIP::WORST_ENEMY, true, 1.02f, false},
        {"exactly at the second colony's range", Faction::RELATIONSHIP::WORST_ENEMY, true, 1.0f, true},
        {"within an ALLY planet's faction range", Faction::RELATIONSHIP::ALLY, false, 0.9f, true},
        {"within a NEIGHBOR planet's faction range", Faction::RELATIONSHIP::NEIGHBOR, false, 0.9f, false},
        {"within a FRIEND planet's faction range", Faction::RELATIONSHIP::FRIEND, false, 0.9f, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SetUp();
        // Two colonies with overlapping ranges, the second farther out and seeing farther.
        Planet& first = addPlanet("First", FAR, 0, 1);
        colonise(first);
        Planet& watcher = addPlanet("Watcher", FAR + 1, 0, 3);
        if (test.colony) {
            colonise(watcher);
        } else {
            const int satisfaction = test.holder == Faction::RELATIONSHIP::ALLY       ? 45
                                     : test.holder == Faction::RELATIONSHIP::FRIEND   ? 20
                                     : test.holder == Faction::RELATIONSHIP::NEIGHBOR ? 0
                                                                                      : -50;
            ASSERT_EQ(addFaction(watcher, satisfaction).getRelationship(), test.holder);
        }
        const float range = test.colony ? watcher.getRangeWithBonnus() : watcher.getFactionRange(1);
        Planet& target = addPlanet("Target", FAR + 1 + range * test.gap, 0);
        ASSERT_GT(target.sunDistance - first.sunDistance, first.getRangeWithBonnus());
        openMap();
        EXPECT_EQ(system().isElementVisibleByPlayer(target.getPositionInSolarSystem()), test.drawn);
        EXPECT_EQ(mini(target).IsVisible(), test.drawn);
        EXPECT_EQ(target.isVisibleByPlayer, test.drawn);
        EXPECT_EQ(mini(target).spriteName() == PrefabSO::current()->unknownPlanet, !test.drawn);
        TearDown();
    }
}

TEST_F(FogTest, AnUnknownPlanetShowsOnlyTheUnknownPictureAndIgnoresTaps)
{
    Planet& stranger = addPlanet("Stranger", FAR, 0.5f);
    stranger.setMaxShieldValue(50);
    stranger.setShieldValue(30);
    Faction& faction = addFaction(stranger, -10);
    openMap();
    MiniPlanet& view = mini(stranger);
    ASSERT_FALSE(view.IsVisible());
    EXPECT_FALSE(view.shadowShown());
    EXPECT_FALSE(view.circleShown());
    EXPECT_FALSE(view.shieldShown());
    EXPECT_FALSE(view.rangeShown());
    EXPECT_FALSE(view.gaugesShown());
    view.onPointerUpAsButton();
    EXPECT_EQ(map().CurrentSpaceObject(), nullptr);
    EXPECT_FALSE(panel().panelShown());
    // At war a faction's gauges show, unknown or not.
    map().SetToAttackMode();
    EXPECT_TRUE(view.gaugesShown());
    EXPECT_FALSE(view.shieldShown());
    EXPECT_TRUE(stranger.faction == &faction);
}

TEST_F(FogTest, APlanetSeenOnceKeepsItsMarkButIsDrawnByTheRuleEachTime)
{
    Planet& colony = addPlanet("Colony", FAR, 0, 2);
    colonise(colony);
    Planet& near = addPlanet("Near", FAR + 1, 0);
    openMap();
    ASSERT_TRUE(mini(near).IsVisible());
    ASSERT_TRUE(near.isVisibleByPlayer);
    // The colony is lost: its sight goes with it.
    std::erase(game().colonizedPlanets, &colony);
    colony.isColonized = false;
    map().UpdateMiniPlanetDisplay(static_cast<int>(system().planets.size()));
    EXPECT_TRUE(near.isVisibleByPlayer);
    EXPECT_FALSE(mini(near).IsVisible());
}

TEST_F(FogTest, TwoPlanetsAtOneDistanceBothKeepTheirMapObject)
{
    Planet& one = addPlanet("One", FAR, 0.25f);
    Planet& two = addPlanet("Two", FAR, 0.75f);
    openMap();
    ASSERT_NE(map().getMiniPlanet(one), nullptr);
    ASSERT_NE(map().getMiniPlanet(two), nullptr);
    EXPECT_NE(map().getMiniPlanet(one), map().getMiniPlanet(two));
    EXPECT_EQ(map().miniPlanets().size(), system().planets.size());
    for (std::size_t i = 1; i < map().miniPlanets().size(); ++i) {
        EXPECT_LE(map().miniPlanets()[i - 1]->planet()->sunDistance, map().miniPlanets()[i]->planet()->sunDistance);
    }
    // A planet without a map object has none: no stand-in from the list.
    Planet outside("Outside");
    EXPECT_EQ(map().getMiniPlanet(outside), nullptr);
}

// The headless year marks what the map would have shown: a faction comes into sight (with this seed's draw).
TEST(FogDriverTest, AGeneratedYearMeetsAFaction)
{
    driver::GameDriver run(8);
    run.generatedGame(Constants::SCENARIO_NAME::CLASSIC, 365);
    bool seen = false;
    for (const auto& faction : run.game().CurrentSolarSystem()->factions) {
        for (const Planet* planet : faction->listOfPlanets) {
            seen = seen || planet->isVisibleByPlayer;
        }
    }
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace maptest
