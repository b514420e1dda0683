/*
 * Plays the placing of an artificial planet on the solar system map, from the forge button to the
 * planet made and paid for. The new planet goes where the centre of the screen falls, so a test
 * aims by moving the camera. openForge comes first; the stock is set next and aimAt last, because
 * the frame it runs lets the panel judge stock and spot together. holdCreate then presses the
 * button as a finger would, and the tests compare planets, stock and map state before and after.
 */
#include "MapSceneTest.h"

#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "hud/CommonBottomUI.h"
#include "map/CreateNewPlanetUI.h"
#include "model/Resource.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/SceneDriver.h"

#include <numbers>
#include <optional>

namespace maptest {
namespace {

using RES = Constants::RESOURCE_TYPES;
using STATE = SolarSystemView::STATE;

class CreateNewPlanetTest : public MapSceneTest {
protected:
    static CreateNewPlanetUI& forge() { return *panel().createPlanetUI; }
    // Sets what the player owns and not what the planet costs. The cost is 1000 glass, 100 steel
    // and 50 computers, as the first case below shows by ending with none of the three.
    static void setPrice(int pGlass, int pSteel, int pComputers)
    {
        setStock(RES::GLASS, pGlass);
        setStock(RES::STEEL, pSteel);
        setStock(RES::COMPUTER, pComputers);
    }
    // The map opened with the forge researched, the camera still, and the placement mode entered by its button.
    static void openForge()
    {
        game().AcquiredFreeResearch(Constants::RESEARCH_TYPES::PLANETARY_FORGE);
        openMap();
        // A second and a half for the camera's opening move, which is then stopped so that it
        // cannot pull the camera off the spot a test aims at.
        frames(static_cast<int>(1.5f / STEP));
        MainCamera::Instance->stopMoving();
        panel().displayNormalMode();
        frame();
        // A failed ASSERT returns from this helper only, and the calling test goes on; it also
        // requires the helper to return void.
        ASSERT_TRUE(panel().createPlanetButton->gameObject().activeSelf());
        driver::SceneDriver::tap(*panel().createPlanetButton);
        frame();
        ASSERT_EQ(map().State(), STATE::CREATE_PLANET);
        ASSERT_TRUE(forge().gameObject().activeInHierarchy());
        EXPECT_FALSE(panel().createPlanetButton->gameObject().activeSelf()) << "the button hides while placing";
    }
    // The camera over pPoint, so that the sight at the centre of the screen falls on it.
    static void aimAt(engine::Vec3 pPoint)
    {
        engine::Transform& eye = MainCamera::Instance->transform();
        // Only x and y change: keeping z leaves the camera at its distance from the map.
        eye.setPosition({pPoint.x, pPoint.y, eye.position().z});
        frame();
    }
    // A spot a few units from the home planet that no collider covers.
    static engine::Vec3 freeSpotNearHome()
    {
        const engine::Vec3 at = home().getPositionInSolarSystem();
        // Sixteen spots on a circle of radius 5, an eighth of pi apart: i = 0 lies to the right of
        // the planet and i = 4, at half pi, straight above it.
        for (int i = 0; i < 16; ++i) {
            const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 8;
            const engine::Vec3 spot{at.x + 5 * std::cos(angle), at.y + 5 * std::sin(angle), 0};
            if (!engine::Physics::colliderAt(spot.xy())) {
                return spot;
            }
        }
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded and
        // the planet's own position returned.
        ADD_FAILURE() << "no free spot beside the home planet";
        return at;
    }
    static bool sightIsGreen()
    {
        const PrefabSO& names = *PrefabSO::current();
        const std::string& shown = forge().createNewPlanetImageSight->sprite().name;
        // Without this check a sprite that is neither of the two would pass for red.
        EXPECT_TRUE(shown == names.createPlanetSightGreen || shown == names.createPlanetSightRed) << shown;
        return shown == names.createPlanetSightGreen;
    }
    // A finger held on the create button until its gauge fills, then lifted.
    static void holdCreate()
    {
        const auto corners = forge().createButton->gameObject().getComponent<engine::RectTransform>()->worldCorners();
        // Corners 0 and 2 are opposite, so their mean is the centre of the button. The height is
        // turned over because world corners count from the bottom and input from the top: on a
        // screen 1000 high, 100 becomes 900.
        const engine::Vec2 at{(corners[0].x + corners[2].x) / 2,
                              engine::Screen::size().y - (corners[0].y + corners[2].y) / 2};
        engine::Input::inject(engine::InputEvent::down(1, at));
        frame();
        EXPECT_TRUE(forge().createPlanetFX->activeSelf()) << "the effect shows while the button is held";
        // The extra 0.2 seconds carries the hold past the moment the gauge fills, whatever the
        // cast cuts off.
        frames(static_cast<int>((CreateNewPlanetUI::HOLD_SECONDS + 0.2f) / STEP));
        engine::Input::inject(engine::InputEvent::up(1, at));
        frame();
        EXPECT_FALSE(forge().createPlanetFX->activeSelf());
    }
};

TEST_F(CreateNewPlanetTest, TheSightTurnsGreenOnlyOverAFreePaidSpotInSight)
{
    enum class SPOT { FREE, ON_HOME, OUT_OF_SIGHT };
    struct Case {
        const char* name;
        SPOT spot;
        int computers;
        bool green;
    };
    // The first case meets every condition, and each of the others breaks just one of them, so a
    // red sight has a single cause.
    const Case cases[] = {
        {"the exact price over a free spot in sight", SPOT::FREE, 50, true},
        {"one computer short", SPOT::FREE, 49, false},
        {"over the home planet's build area", SPOT::ON_HOME, 50, false},
        {"beyond every colony's sight", SPOT::OUT_OF_SIGHT, 50, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case gets a scene of its own, since a placed planet and a spent stock would carry
        // over to the next. Both ways out of the loop body call TearDown to match.
        SetUp();
        openForge();
        setPrice(1000, 100, test.computers);
        // This local hides the fixture's home(), hence the qualified call.
        const engine::Vec3 home = MapSceneTest::home().getPositionInSolarSystem();
        switch (test.spot) {
        case SPOT::FREE:
            aimAt(freeSpotNearHome());
            break;
        case SPOT::ON_HOME:
            // Clear of the planet's own collider, inside the area kept free around it.
            aimAt({home.x + 1.5f, home.y, 0});
            break;
        case SPOT::OUT_OF_SIGHT:
            aimAt({home.x, home.y + 1000, 0});
            break;
        }
        EXPECT_NEAR(forge().placementPoint().x, MainCamera::Instance->transform().position().x, 1e-3);
        EXPECT_EQ(forge().CanCreatePlanet(), test.green);
        EXPECT_EQ(sightIsGreen(), test.green);
        const engine::Color gauge = forge().createNewPlanetImageGauge->color();
        EXPECT_EQ(gauge.r, test.green ? 0 : 1);
        EXPECT_EQ(gauge.g, test.green ? 1 : 0);

        const std::size_t planets = system().planets.size();
        const std::size_t colonies = game().colonizedPlanets.size();
        // The hold is played in the red cases too, where the effect still shows but the full gauge
        // must neither place nor charge anything.
        holdCreate();
        if (!test.green) {
            EXPECT_EQ(system().planets.size(), planets) << "nothing is placed";
            EXPECT_EQ(game().allResources.getResourceQuantity(RES::GLASS), 1000) << "and nothing is paid";
            EXPECT_EQ(game().allResources.getResourceQuantity(RES::COMPUTER), test.computers);
            EXPECT_EQ(map().State(), STATE::CREATE_PLANET);
            TearDown();
            continue;
        }
        ASSERT_EQ(system().planets.size(), planets + 1);
        Planet& made = *system().planets.back();
        EXPECT_EQ(made.name, LocalisationDatabase::Instance().getString("PLANET_TYPE_ARTIFICIAL"));
        EXPECT_TRUE(game().isColonized(made));
        EXPECT_EQ(game().colonizedPlanets.size(), colonies + 1);
        // The stock was exactly the price, so paying once leaves zero of each.
        for (const RES type : {RES::GLASS, RES::STEEL, RES::COMPUTER}) {
            EXPECT_EQ(game().allResources.getResourceQuantity(type), 0);
        }
        ASSERT_NE(map().getMiniPlanet(made), nullptr) << "the new planet is on the map";
        EXPECT_TRUE(map().getMiniPlanet(made)->gameObject().activeInHierarchy());
        EXPECT_EQ(map().State(), STATE::FREE);
        EXPECT_FALSE(forge().gameObject().activeSelf());
        EXPECT_EQ(ScreenManager::Instance->commonBottomUI->mode, CommonBottomUI::MODE::SOLAR_SYSTEM);
        frame();
        // The new planet's own area now turns the sight red where it was green.
        panel().DisplayCreatePlanet();
        frames(2);
        EXPECT_FALSE(forge().CanCreatePlanet());
        TearDown();
    }
}

TEST_F(CreateNewPlanetTest, BackLeavesThePlacementForTheMapAndOutsideItTheSightKeepsItsColour)
{
    openForge();
    setPrice(1000, 100, 50);
    aimAt(freeSpotNearHome());
    // The sight has to be green before leaving, or the colour kept at the end would prove nothing.
    ASSERT_TRUE(forge().CanCreatePlanet());
    engine::Input::inject(engine::InputEvent::keyDown(engine::Key::Back));
    frame();
    engine::Input::inject(engine::InputEvent::keyUp(engine::Key::Back));
    frame();
    EXPECT_EQ(map().State(), STATE::FREE);
    EXPECT_FALSE(forge().gameObject().activeSelf());
    EXPECT_TRUE(panel().createPlanetButton->gameObject().activeSelf());
    EXPECT_EQ(ScreenManager::Instance->commonBottomUI->mode, CommonBottomUI::MODE::SOLAR_SYSTEM);
    // Woken outside the mode, the panel tests nothing and keeps its last colours.
    forge().gameObject().setActive(true);
    // With no computers left, a panel still testing would turn red within the next two frames.
    // Staying green shows that it no longer judges outside the placement mode.
    setStock(RES::COMPUTER, 0);
    frames(2);
    EXPECT_TRUE(forge().CanCreatePlanet());
    EXPECT_TRUE(sightIsGreen());
}

}  // namespace
}  // namespace maptest
