// The moves between a planet, the map and the encyclopedia, seen from the views' ports.

#include "data/LinkText.h"
#include "game/GameManager.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/SolarSystem.h"
#include "model/StarshipStructure.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "support/FakeHud.h"
#include "support/FakeMap.h"
#include "support/FakePlanetScene.h"
#include "support/FakeScreens.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using CONTROL_STATE = PlanetScenePort::CONTROL_STATE;
using STATE = GameManager::GAME_STATE;
using Calls = std::vector<std::string>;

class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The exact log comparisons in the tests depend on this order: start a game, reach three
        // colonies, show the first one, let a day pass, and only then empty the logs.
        run.newGame();
        // Two more colonised planets of the generated system, beside the first.
        for (const auto& planet : run.game().CurrentSolarSystem()->planets) {
            // The size is checked before each planet, so the loop stops at three colonies. A
            // system with too few free planets ends the loop early, and the assertion after it
            // reports that.
            if (run.game().colonizedPlanets.size() == 3) {
                break;
            }
            if (!planet->hasFaction && !planet->isColonized) {
                run.game().addAColonizedPlanet(*planet);
            }
        }
        ASSERT_EQ(run.game().colonizedPlanets.size(), 3u);
        scene.shownPlanet = colony(0);
        run.days(1);
        clearLogs();
    }

    Planet* colony(std::size_t pIndex) const { return run.game().colonizedPlanets[pIndex]; }
    // Many tests compare a whole log with an exact list, so a call left over from an earlier step
    // would fail them.
    void clearLogs()
    {
        hud.log.clear();
        map.log.clear();
        scene.log.clear();
        screens.log.clear();
    }
    // Frames of a fixed step, in scaled seconds at time scale 1.
    static void frames(int pCount, float pStep = 0.05f)
    {
        // Seven frames of the default step pass 0.35 s. A step of 0 still runs a frame but passes
        // no time, which tells work put off to the next frame from work waiting on a delay.
        for (int count = 0; count < pCount; ++count) {
            engine::Engine::frame(pStep);
        }
    }
    // The calls of one operation only, in order.
    static Calls only(const fakes::CallLog& pLog, const std::string& pOperation)
    {
        Calls kept;
        for (const auto& call : pLog.calls) {
            // The space after the operation keeps a longer name out: "zoomAt" matches "zoomAt 6.4"
            // but not "zoomAtSolarSystem". The equality covers calls logged without arguments.
            if (call == pOperation || call.starts_with(pOperation + " ")) {
                kept.push_back(call);
            }
        }
        return kept;
    }
    // A number as the call log writes it.
    template <class T>
    static std::string number(T pValue)
    {
        // A stream writes 10.f as "10", where std::to_string would give "10.000000" and match no
        // logged call.
        std::ostringstream out;
        out << pValue;
        return out.str();
    }
    static std::string quoted(const Planet* pPlanet) { return "\"" + pPlanet->name + "\""; }

    fakes::FakeHud hud;
    fakes::FakeMap map;
    fakes::FakePlanetScene scene;
    fakes::FakeScreens screens;
    // Declared after the fakes, so it is built once they exist and destroyed before them. Moving
    // it above them would turn both orders round.
    driver::GameDriver run{7};
};

TEST_F(NavigationTest, NextPlanetWrapsAtBothEndsAndArrivesAfterTheSlide)
{
    struct Case {
        std::size_t shown;
        int step;
        std::size_t reached;
    };
    // With three colonies, one step on from index 2 comes round to 0, and one step back from 0
    // comes round to 2. The other rows stay inside the list.
    const Case cases[] = {{0, 1, 1}, {1, 1, 2}, {2, 1, 0}, {0, -1, 2}, {2, -1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.shown) + " by " + std::to_string(c.step));
        scene.shownPlanet = colony(c.shown);
        clearLogs();
        run.controller().displayNextPlanet(c.step);
        // The sign of the step picks the side the camera slides to: 10 for a step of 1, -10 for a
        // step of -1.
        const std::string out = number(10.f * static_cast<float>(c.step));
        EXPECT_EQ(scene.log.calls, (Calls{"MoveTo " + out + " 0 -10 0.3", "FadeToBlack 0.1"}));
        // Four frames make 0.2 s, still inside the 0.3 s slide. The three after the check bring it
        // to 0.35 s, past its end.
        frames(4);
        EXPECT_EQ(scene.shownPlanet, colony(c.shown)) << "arrived before the slide ended";
        frames(3);
        EXPECT_EQ(scene.shownPlanet, colony(c.reached));
        // The camera is put on the opposite side with a duration of 0, so for a step of 1 it goes
        // out at 10 and comes back in from -10.
        EXPECT_TRUE(scene.log.contains("MoveTo " + number(-10.f * static_cast<float>(c.step)) + " 0 -10 0"));
        EXPECT_EQ(run.controller().gameState, STATE::PLAY);
    }
}

TEST_F(NavigationTest, NextPlanetDoesNothingWithOneColonyOrNone)
{
    auto& colonies = run.game().colonizedPlanets;
    // With a single colony, a step either way would wrap round to the planet already shown, so
    // neither direction may start a slide.
    colonies.resize(1);
    scene.shownPlanet = colony(0);
    for (const int step : {1, -1}) {
        run.controller().displayNextPlanet(step);
    }
    colonies.clear();
    run.controller().displayNextPlanet(1);
    // Half a second is longer than the 0.3 s slide, so a move that had only been put off would
    // show in the logs as well.
    frames(10);
    EXPECT_TRUE(scene.log.calls.empty());
    EXPECT_TRUE(hud.log.calls.empty());
}

TEST_F(NavigationTest, LeavingAPlanetShowsTheMapOnTheNextFrameInOrderAndSaves)
{
    // Leaving happens in two parts: the rotation is reset at once, and the save, the map and the
    // panels follow on the next frame.
    run.controller().zoomOffAPlanet(*colony(0));
    EXPECT_EQ(scene.log.calls, (Calls{"ReinitRotation"}));
    EXPECT_TRUE(map.log.calls.empty()) << "the map comes one frame after the planet is left";
    EXPECT_TRUE(scene.planetViewActive) << "and the planet stays until then";
    const int saves = run.controller().getNbSaves();
    // A scale other than 1 is set first, so that finding 1 after the frame proves the move to the
    // map reset it.
    engine::Time::setTimeScale(3.f);
    frames(1, 0.f);
    EXPECT_EQ(run.controller().getNbSaves(), saves + 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    // The log was not cleared before the frame, so this one call is the one made on leaving. It is
    // also the first entry of the camera list below.
    EXPECT_EQ(only(scene.log, "ReinitRotation").size(), 1u);
    EXPECT_EQ(only(scene.log, "setDisplayPlanet"), Calls{"setDisplayPlanet false"});
    EXPECT_FALSE(scene.planetViewActive);
    const Calls camera = {"ReinitRotation", "changeColorToSolarSystemColor", "zoomAt 16.1", "FadeToClear 0.3"};
    // Only the camera calls are kept, in their logged order, so other scene calls may stand
    // between them without failing the test.
    Calls seen;
    for (const auto& call : scene.log.calls) {
        if (call == "ReinitRotation" || call == "changeColorToSolarSystemColor" || call.starts_with("zoomAt") ||
            call.starts_with("FadeToClear")) {
            seen.push_back(call);
        }
    }
    EXPECT_EQ(seen, camera);
    EXPECT_EQ(map.log.calls, (Calls{"displayPlanets " + quoted(colony(0))}));
    EXPECT_EQ(hud.log.calls, (Calls{"displayHomeMenuButton false", "setDisplayResources false",
                                    "displaySolarystemUI " + quoted(colony(0)) + " true"}));
    EXPECT_EQ(run.controller().gameState, STATE::PLAY) << "leaving a planet keeps the state";
}

TEST_F(NavigationTest, TheMapReachedAgainOrAfterTheEndScreenDoesLess)
{
    SolarSystem& system = *run.game().CurrentSolarSystem();
    // With the map already the current screen, the call must end before it saves or draws
    // anything.
    hud.currentScreen = Constants::SCREEN_TYPES::SOLAR_SYSTEM_SCREEN;
    const int saves = run.controller().getNbSaves();
    run.controller().zoomOnASolarSystem(system, nullptr);
    EXPECT_EQ(run.controller().getNbSaves(), saves);
    EXPECT_TRUE(map.log.calls.empty());

    hud.currentScreen = Constants::SCREEN_TYPES::PLANET_SCREEN;
    // After the end of the game the map is still drawn, but the camera does not zoom. The missing
    // planet reaches the map as a null pointer, logged as "none".
    run.controller().gameState = STATE::GAMEOVER;
    run.controller().zoomOnASolarSystem(system, nullptr);
    EXPECT_EQ(only(scene.log, "zoomAt"), Calls{});
    EXPECT_EQ(map.log.calls, (Calls{"displayPlanets \"none\""}));
    EXPECT_EQ(hud.log.count("displaySolarystemUI"), 0u) << "no planet panel without a planet";
}

TEST_F(NavigationTest, ArrivingOnAPlanetCallsTheViewsInOrderAndStartsTheClock)
{
    // Every preset gets the same colour, so the expected sky does not depend on which preset the
    // generated planet has.
    run.controller().atmosphereColors.assign(static_cast<std::size_t>(Constants::PLANET_GRAPHICAL_PRESET_MEMBER_COUNT),
                                             engine::Color::hex(0x102030));
    // Starting from PAUSE makes the PLAY expected below a real change and not a state left over
    // from the setup.
    run.controller().gameState = STATE::PAUSE;
    run.controller().zoomOnAPlanet(true, *colony(1));
    EXPECT_EQ(run.controller().gameState, STATE::PLAY);
    const engine::Color sky = engine::Color::hex(0x102030);
    const std::string color = "changeColor " + number(sky.r) + " " + number(sky.g) + " " + number(sky.b);
    EXPECT_EQ(scene.log.calls, (Calls{"setDisplayPlanet true", "init " + quoted(colony(1)), color, "zoomAt 6.4",
                                      "MoveTo 0 0 -10 0.3", "MoveTo 0 0 -10 0"}));
    EXPECT_EQ(map.log.calls, (Calls{"hidePlanets"}));
    const std::string day = "updateDay " + std::to_string(run.game().initDays - run.game().nbDaysElapsed) + " " +
                            std::to_string(run.game().initDays);
    const Calls expected = {"displaySolarystemUI " + quoted(colony(1)) + " false", "bottomBarDisplayPlanet",
                            "setDisplayResources true", day, "displayPlanet"};
    Calls seen = hud.log.calls;
    // In FREE mode the entry at index 3, the day counter, is left out on both sides, and the rest
    // must still agree in order.
    if (run.game().gameMode == GameInfo::GameModeType::FREE) {
        seen.erase(seen.begin() + 3);
        Calls without = expected;
        without.erase(without.begin() + 3);
        EXPECT_EQ(seen, without);
    } else {
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(NavigationTest, APendingShipLandsOnTheFirstPlanetOrWaitsForItsSlot)
{
    StarshipStructure ship(StructureSO::ArtificialStructureStruct{}, nullptr);
    // The controller holds a plain pointer to a ship on this test's stack. It is set back to null
    // at the end, because the fixture's controller outlives the ship.
    run.controller().starshipStructure = &ship;
    Planet& first = *colony(0);
    ASSERT_TRUE(first.isFirstPlanet);
    // Read before the arrival, so that the expectation rests on what the planet held when the
    // decision to land was made.
    const int built = first.getNumberOfArtificialStructure();

    // The first planet lands the starting ship only while it holds no building.
    run.controller().zoomOnAPlanet(false, first);
    if (built == 0) {
        EXPECT_TRUE(scene.log.contains("LandAShip " + std::to_string(run.game().starshipSlotIndex)));
    } else {
        EXPECT_EQ(scene.log.count("LandAShip"), 0u);
    }

    clearLogs();
    // On another colony the ship must not land by itself: the home button and one message appear,
    // and the player picks the slot.
    scene.controlStateValue = CONTROL_STATE::MUST_LAND_A_SHIP;
    run.controller().zoomOnAPlanet(false, *colony(2));
    EXPECT_EQ(scene.log.count("LandAShip"), 0u);
    EXPECT_EQ(scene.log.count("MoveTo"), 0u) << "the camera stays for the choice of a slot";
    EXPECT_TRUE(hud.log.contains("displayHomeMenuButton true"));
    EXPECT_EQ(hud.log.count("displayCircleMessage"), 1u);
    EXPECT_FALSE(hud.log.contains("displayCircleMessage \"land_ship\"")) << "the key itself shown";
    run.controller().starshipStructure = nullptr;
}

TEST_F(NavigationTest, TheEncyclopediaMovesTheCameraOnlyFromAnUnfocusedPlanet)
{
    struct Case {
        const char* name;
        CONTROL_STATE state;
        Constants::SCREEN_TYPES screen;
        bool moves;
    };
    // The second and third rows each change one condition of the first, so both are shown to
    // matter: an unfocused planet and the planet screen.
    const Case cases[] = {
        {"planet", CONTROL_STATE::NORMAL, Constants::SCREEN_TYPES::PLANET_SCREEN, true},
        {"focused slot", CONTROL_STATE::SLOT_FOCUS, Constants::SCREEN_TYPES::PLANET_SCREEN, false},
        {"map", CONTROL_STATE::NORMAL, Constants::SCREEN_TYPES::SOLAR_SYSTEM_SCREEN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearLogs();
        hud.currentScreen = c.screen;
        scene.controlStateValue = c.state;
        run.controller().displayEncyclopedia(true);
        // Closing reads the state held before it opened.
        scene.controlStateValue = CONTROL_STATE::ENCYCLOPEDIA;
        scene.oldStateValue = c.state;
        run.controller().displayEncyclopedia(false);
        // When the camera moves, it goes up to 10 before the encyclopedia opens and back to 0
        // before it is hidden, one second each way.
        if (c.moves) {
            EXPECT_EQ(scene.log.calls,
                      (Calls{"MoveTo 0 10 -10 1", "displayEncyclopedia", "MoveTo 0 0 -10 1", "hideEncyclopedia"}));
        } else {
            EXPECT_EQ(scene.log.calls, (Calls{"displayEncyclopedia", "hideEncyclopedia"}));
        }
    }
    clearLogs();
    // The string is spelled out because a bare literal would convert to bool before std::string
    // and reach the overload used above.
    run.controller().displayEncyclopedia(std::string("ENCYCLOPEDIA-0-3"));
    EXPECT_EQ(screens.log.calls, (Calls{"OpenEncyclopedia \"ENCYCLOPEDIA-0-3\""}));
    EXPECT_TRUE(scene.log.contains("displayEncyclopedia"));
}

TEST_F(NavigationTest, ATouchedLinkOpensTheEncyclopediaThroughTheNewestControllerAndNothingOnceItIsGone)
{
    ASSERT_TRUE(LinkText::openLink);
    LinkText::openLink("ENCYCLOPEDIA-CIVS");
    EXPECT_EQ(screens.log.calls, (Calls{"OpenEncyclopedia \"ENCYCLOPEDIA-CIVS\""}));

    // The next scene's controller takes over; the older one's going leaves the link to it.
    GameManager* older = GameManager::Instance;
    GameManager& newer = engine::SceneManager::activeScene()->createObject("Next").addComponent<GameManager>();
    frames(1, 0.f);
    ASSERT_EQ(GameManager::Instance, &newer);
    ASSERT_NE(older, &newer);
    clearLogs();
    ASSERT_TRUE(LinkText::openLink) << "kept when the older controller went";
    LinkText::openLink("ENCYCLOPEDIA-RESOURCES-WOOD");
    EXPECT_EQ(screens.log.calls, (Calls{"OpenEncyclopedia \"ENCYCLOPEDIA-RESOURCES-WOOD\""}));

    // The destruction takes effect with the frame that follows. No other controller is left to
    // answer the link, so the handler must be empty afterwards.
    engine::destroy(newer.gameObject());
    frames(1, 0.f);
    EXPECT_FALSE(LinkText::openLink);
}

TEST_F(NavigationTest, ALaunchPullsTheCameraBackAfterItsDelayAndArrivesOnTheDestinationLater)
{
    // Two delays run side by side. Five frames, 0.25 s, pass the 0.2 s of the pull-back only.
    // Thirty more bring the total to 1.75 s, past the 1.6 s of the arrival.
    run.controller().zoomAfterLaunchShip(0.2f, *colony(0));
    run.controller().DisplayPlanet(*colony(2), 1.6f);
    EXPECT_EQ(scene.log.calls, (Calls{"ReinitRotation"}));
    frames(5);
    EXPECT_EQ(only(scene.log, "dezoomAt"), (Calls{"dezoomAt 15.9 0.04"}));
    EXPECT_EQ(scene.shownPlanet, colony(0));
    frames(30);
    EXPECT_EQ(scene.shownPlanet, colony(2));
}

TEST_F(NavigationTest, BackLeavesTheShownPlanetAndTheBottomBarAsksTheCamera)
{
    run.controller().ZoomAtSolarSystem();
    EXPECT_EQ(scene.log.calls, (Calls{"zoomAtSolarSystem"}));
    scene.log.clear();
    // No planet is passed: back takes the one on show, the first colony since the setup, and the
    // map follows a frame later as on any leaving.
    run.controller().back();
    frames(1, 0.f);
    EXPECT_EQ(map.log.calls, (Calls{"displayPlanets " + quoted(colony(0))}));
}

}  // namespace
