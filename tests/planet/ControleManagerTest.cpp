/*
 * Checks the control states of the planet scene and which actions each one refuses or interrupts.
 * A test puts the manager in a state by calling its methods, steps frames, then reads
 * ControlState, the selection and the clock. Delays count in game time, so a spin that speeds up
 * the clock shortens them and the encyclopedia stops them. The screen shown matters as well: slots
 * take focus on the planet screen, while a pinch works on the map. The last test leaves the scene
 * and checks that its instances are gone.
 */
#include "planet/CivView.h"
#include "planet/PlanetSceneTest.h"
#include "ports/PlanetScenePort.h"

#include "model/Civ.h"

namespace planettest {
namespace {

// Adds nothing to the base fixture; it gives these tests their own group name.
class ControleManagerTest : public PlanetSceneTest {};

TEST_F(ControleManagerTest, ADeselectionWaitsItsDelayInGameTimeAndYieldsToALaunch)
{
    ASSERT_TRUE(control().SelectSlot(slotView(1)));
    control().DeSelectSlot(0.3f);
    frame(0.29f);
    EXPECT_EQ(control().ControlState(), STATE::SLOT_FOCUS) << "0.29 s is not yet 0.3";
    // The rest of the 0.3 s, with a microsecond for the sum of two floats.
    frame(0.3f - 0.29f + 1e-6f);
    EXPECT_EQ(control().ControlState(), STATE::NORMAL);

    ASSERT_TRUE(control().SelectSlot(slotView(1)));
    control().DeSelectSlot(0.3f);
    // 0.1 s into the 0.3 s wait the launch begins, and the 0.4 s after it run well past the
    // deadline. A pending deselection that still fired would put the state back to NORMAL.
    frames(5, 0.02f);
    control().launchShip();
    frames(20, 0.02f);
    EXPECT_EQ(control().ControlState(), STATE::LAUNCH_SHIP) << "a lift-off begun during the wait goes on";
}

TEST_F(ControleManagerTest, TheDeselectionDelayIsScaledTime)
{
    ASSERT_TRUE(control().SelectSlot(slotView(1)));
    control().DeSelectSlot(0.3f);
    // Spinning at twice the base speed runs the game twice as fast: 0.15 s of real time is 0.3 s of game time.
    view().rotationSpeed = 2 * base();
    view().setDuringDragPlanet(true);
    frame(0.01f);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 2);
    // Counting the first frame at normal speed, game time is now 0.01 + 14 * 0.02 = 0.29 s, just
    // short of the delay. Two more frames bring it to 0.33 s.
    frames(14, 0.01f);
    EXPECT_EQ(control().ControlState(), STATE::SLOT_FOCUS);
    frames(2, 0.01f);
    EXPECT_EQ(control().ControlState(), STATE::NORMAL);
}

TEST_F(ControleManagerTest, TheEncyclopediaStopsTheClockAndGivesBackTheStateItInterrupted)
{
    // Starts from a state other than NORMAL, so that getting it back shows it was saved and not
    // just reset.
    ASSERT_TRUE(control().displayBuildMenu());
    PlanetScenePort& port = *PlanetScenePort::current();
    const int days = GameInfo::Instance()->nbDaysElapsed;
    port.displayEncyclopedia();
    port.displayEncyclopedia();
    EXPECT_EQ(control().ControlState(), STATE::ENCYCLOPEDIA);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    const double before = engine::Time::preciseTime();
    // A minute of real time. At scale 0 nothing is added to the clock, which is why the times can
    // be compared exactly.
    frames(600, 0.1f);
    EXPECT_EQ(engine::Time::preciseTime(), before) << "no game time passes in the encyclopedia";
    EXPECT_EQ(GameInfo::Instance()->nbDaysElapsed, days);
    port.hideEncyclopedia();
    EXPECT_EQ(control().ControlState(), STATE::BUILD_MENU) << "a second opening kept the saved state";
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(ControleManagerTest, SlotFocusIsRefusedInTransitionAndOffThePlanetScreen)
{
    struct Case {
        const char* name;
        STATE from;
        ScreenManager::SCREEN screen;
        bool accepted;
    };
    const Case cases[] = {
        {"during a landing", STATE::DURING_TRANSITION, ScreenManager::SCREEN::PLANET_SCREEN, false},
        {"under a popup", STATE::DURING_POPUP, ScreenManager::SCREEN::PLANET_SCREEN, false},
        {"on the map", STATE::NORMAL, ScreenManager::SCREEN::SOLAR_SYSTEM_SCREEN, false},
        {"from the build menu", STATE::BUILD_MENU, ScreenManager::SCREEN::PLANET_SCREEN, true},
        {"in free play", STATE::NORMAL, ScreenManager::SCREEN::PLANET_SCREEN, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control().setControlState(c.from);
        // Clears the slot that the previous case may have left selected, so a null selection
        // really means a refusal. It must leave the state set just above alone, because refused
        // cases expect that state at the end.
        control().DeSelectDirect();
        ScreenManager::Instance->CurrentScreen = c.screen;
        EXPECT_EQ(control().SelectSlot(slotView(2)), c.accepted);
        EXPECT_EQ(control().ControlState(), c.accepted ? STATE::SLOT_FOCUS : c.from);
        EXPECT_EQ(control().SelectedSlotView(), c.accepted ? &slotView(2) : nullptr);
    }
}

TEST_F(ControleManagerTest, NoCivIsPickedUpBeforeTheClockStartsOrInTheEncyclopedia)
{
    Civ& civ = *planet().listOfCiv.front();
    CivView& civView = *view().getCivView(civ);
    // With the game paused the pick-up is ignored: the state stays NORMAL and no view is selected.
    GameManager::Instance->gameState = GameManager::GAME_STATE::PAUSE;
    control().SelectCivView(civView);
    EXPECT_EQ(control().ControlState(), STATE::NORMAL);
    EXPECT_EQ(control().SelectedCivView(), nullptr);

    GameManager::Instance->gameState = GameManager::GAME_STATE::PLAY;
    control().displayEncyclopedia();
    control().SelectCivView(civView);
    EXPECT_EQ(control().ControlState(), STATE::ENCYCLOPEDIA);
    // Leaves the encyclopedia so that the last attempt runs with both obstacles gone; the same
    // call on the same civ now starts a drag.
    control().hideEncyclopedia();

    control().SelectCivView(civView);
    EXPECT_EQ(control().ControlState(), STATE::DRAG_CIV);
    EXPECT_EQ(civ.Task(), Constants::CIV_TASK::NONE);
}

TEST_F(ControleManagerTest, APopupOverAPopupIsRefusedButStillResetsTheSpin)
{
    EXPECT_TRUE(control().displayPopup(true));
    // Set between the two calls, so that finding the base speed afterwards shows that the refused
    // call did the reset.
    view().rotationSpeed = 40;
    EXPECT_FALSE(control().displayPopup(true));
    EXPECT_EQ(control().ControlState(), STATE::DURING_POPUP);
    EXPECT_FLOAT_EQ(view().rotationSpeed, base());
    control().hidePopup();
    EXPECT_EQ(control().ControlState(), STATE::NORMAL);
}

TEST_F(ControleManagerTest, APinchZoomsOnlyTheMap)
{
    control().onPinchChanged(0.05f);
    EXPECT_FALSE(control().IsZooming());
    EXPECT_FLOAT_EQ(camera().ZoomValue(), MainCamera::defaultOrthographicSize) << "a pinch on the planet does nothing";

    ScreenManager::Instance->CurrentScreen = ScreenManager::SCREEN::SOLAR_SYSTEM_SCREEN;
    control().onPinchChanged(0.05f);
    EXPECT_TRUE(control().IsZooming());
    // A pinch of 0.05 takes 0.5 off the camera size, ten times its amount. The ignored pinch on
    // the planet left the size at its default, so the difference is measured from there.
    EXPECT_FLOAT_EQ(camera().ZoomValue(), MainCamera::defaultOrthographicSize - 0.5f);
    control().onPinchEnded();
    EXPECT_FALSE(control().IsZooming());
}

TEST_F(ControleManagerTest, EachInstanceIsGoneWithItsScene)
{
    ASSERT_NE(PlanetScenePort::current(), nullptr);
    engine::SceneManager::registerScene("Empty", [](engine::Scene&) {});
    engine::SceneManager::loadScene("Empty");
    // Lets the scene change take effect before the instances are read.
    frame();
    EXPECT_EQ(ControleManager::Instance, nullptr);
    EXPECT_EQ(PlanetView::Instance, nullptr);
    EXPECT_EQ(MainCamera::Instance, nullptr);
    EXPECT_EQ(ScreenManager::Instance, nullptr);
    EXPECT_EQ(SlotMenu::Instance, nullptr);
    EXPECT_EQ(PlanetScenePort::current(), nullptr);
    // Asked without a port, the static query answers NORMAL, so callers can use it in any scene.
    EXPECT_EQ(PlanetScenePort::controlState(), STATE::NORMAL);
}

}  // namespace
}  // namespace planettest
