/*
 * Checks how the map view reacts to input and time: a drag that ends in a shot, a delayed
 * selection, a sight update spread over frames, and the decor that trails the camera. The tests
 * place planets first and open the map afterwards, then drive the map through its singleton. Time
 * passes only when frames are stepped, so a delay is checked by looking once before it is due and
 * once after.
 */
#include "MapSceneTest.h"

#include "game/InterestPoint.h"
#include "map/DragCamera.h"
#include "map/InterestPointView.h"
#include "platform/core/Log.h"

namespace maptest {
namespace {

using MapViewTest = MapSceneTest;

// In the unit of sunDistance, far outside the neighbourhood of the home planet, so that its sight
// does not reveal what is placed here.
constexpr float FAR = 30;

// A drag from the selected colony onto a target fires one missile; from anything else it fires nothing.
TEST_F(MapViewTest, MouseUpFiresFromTheSelectedColonyOnlyAndClearsTheTarget)
{
    Planet& theirs = addPlanet("Theirs", 1.1f, 0.5f, 1);
    addFaction(theirs, 0);
    Planet& free = addPlanet("Free", 1.05f, 0.25f, 1);
    openMap();
    const struct {
        const char* name;
        Planet* selected;
        bool target;
        bool fires;
    } cases[] = {
        {"the colony at a faction planet", &home(), true, true},
        {"the colony with no target", &home(), false, false},
        {"a faction planet at the colony", &theirs, true, false},
        {"a free planet at the colony", &free, true, false},
        {"nothing selected", nullptr, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one map, so each starts from an empty selection; the last one relies on
        // it staying empty.
        map().Deselect();
        if (c.selected) {
            ASSERT_TRUE(map().Select(mini(*c.selected)));
        }
        // The colony aims at the faction's planet, and the other selections aim back at the
        // colony.
        MiniPlanet& aim = c.selected == &home() ? mini(theirs) : mini(home());
        map().setTargetSpaceObject(c.target ? &aim : nullptr);
        engine::LogCapture log;
        map().MouseUp(&aim);
        EXPECT_EQ(log.contains("MISSILE"), c.fires);
        // The target is gone after a shot or if none was set; a refused drop leaves it in place.
        EXPECT_EQ(map().TargetSpaceObject() == nullptr, c.fires || !c.target);
        EXPECT_FALSE(map().DuringDrag());
    }
}

TEST_F(MapViewTest, WaitAndSelectSelectsAfterItsDelayAndNotAPlanetTheMapLetGoOf)
{
    Planet& other = addPlanet("Other", 1.2f, 0.5f, 1);
    colonise(other);
    openMap();
    MiniPlanet& later = mini(other);
    map().waitAndSelect(&later, 1);
    // The delay is bracketed: nothing at 0.8 s, selected by 1.2 s.
    frames(static_cast<int>(0.8f / STEP));
    EXPECT_EQ(map().CurrentSpaceObject(), nullptr);
    frames(static_cast<int>(0.4f / STEP));
    EXPECT_EQ(map().CurrentSpaceObject(), &later);
    EXPECT_EQ(panel().CurrentPlanet(), &other);

    // Closed before the delay ends: the pooled view selects nothing.
    map().Deselect();
    map().waitAndSelect(&later, 1);
    GameManager::Instance->displayPlanet(home());
    frames(static_cast<int>(1.2f / STEP));
    EXPECT_EQ(map().CurrentSpaceObject(), nullptr);
    EXPECT_FALSE(panel().panelShown());
}

TEST_F(MapViewTest, TheSightUpdateShowsAsteroidsThenPlanetsThatCameIntoRange)
{
    game().AcquiredFreeResearch(Constants::RESEARCH_TYPES::ASTEROID);
    system().interestPoints.clear();
    // On the same angle the two are 1.5 apart: outside the watcher's range of 1, inside the 2 it
    // gets below.
    Planet& watcher = addPlanet("Watcher", FAR, 0, 1);
    Planet& beyond = addPlanet("Beyond", FAR + 1.5f, 0, 1);
    openMap();
    ASSERT_FALSE(mini(beyond).IsVisible());
    colonise(watcher);
    watcher.range = 2;
    map().UpdateInterestPointAndPlanet();
    frames(static_cast<int>(0.35f / STEP));
    EXPECT_FALSE(mini(beyond).IsVisible()) << "the planets come 0.3 s after the asteroids";
    frames(static_cast<int>(0.35f / STEP));
    EXPECT_TRUE(mini(beyond).IsVisible());
    EXPECT_TRUE(beyond.isVisibleByPlayer);
}

// The decor's layers follow the camera by a share each, behind the sky's own layers: the far ones trail less.
TEST_F(MapViewTest, TheDecorLayersMoveWithTheCameraEachByItsShare)
{
    openMap();
    MainCamera& eye = *MainCamera::Instance;
    // A move still under way could overwrite the position set next.
    eye.stopMoving();
    eye.transform().setPosition({100, -50, -10});
    // Stepped by hand, so the layers are placed from exactly this camera position.
    eye.gameObject().getComponent<DragCamera>()->step(STEP);
    // The decor's layers are the last entries of the parallax list, so their shares continue from
    // the index after the sky's.
    const std::size_t first = eye.backgroundParallax.size() - map().backgrounds.size();
    float previous = 0;
    for (std::size_t layer = 0; layer < map().backgrounds.size(); ++layer) {
        SCOPED_TRACE(layer);
        const float share = eye.paralaxOffset + static_cast<float>(first + layer) * eye.paralaxBetweenBackgroundOffset;
        const engine::Vec3 at = map().backgrounds[layer]->position();
        EXPECT_NEAR(at.x, 100 * share, 1e-3);
        EXPECT_NEAR(at.y, -50 * share, 1e-3);
        // Shares grow with the index, so each layer must sit further along than the one before.
        EXPECT_GT(at.x, previous);
        previous = at.x;
    }
}

}  // namespace
}  // namespace maptest
