// The screen manager, the HUD switches and the overlay in the game scene: the start sequence for a new and a
// loaded game, the screens with their camera places and events, the planet HUD refresh, the overlay's scale, the
// resource bar rule and the core reaching the HUD through its port.
#include "hud/ScreenManager.h"
#include "data/ScenarioSO.h"
#include "data/ScriptableObjectManager.h"
#include "hud/BottomPlanetUI.h"
#include "hud/CircleHomeMenu.h"
#include "hud/CommonBottomUI.h"
#include "hud/LogUI.h"
#include "hud/ResourceView.h"
#include "hud/SlotMenu.h"
#include "hud/TagsUI.h"
#include "hud/UIManager.h"
#include "model/AllResources.h"
#include "model/DelegatesAndEvents.h"
#include "model/Planet.h"
#include "model/Resource.h"
#include "model/Slot.h"
#include "model/SolarSystem.h"
#include "model/Structure.h"
#include "planet/FeedbackResource.h"
#include "planet/MainCamera.h"
#include "planet/PlanetView.h"
#include "planet/SpaceShipView.h"
#include "platform/core/SceneManager.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "ports/HudPort.h"
#include "screens/InfoUI.h"
#include "screens/PopupTuto.h"
#include "screens/ResearchUI.h"
#include "screens/VictoryUI.h"
#include "support/ScreenSceneTest.h"

#include <functional>
#include <utility>
#include <vector>

namespace screentest {
namespace {

using SCREEN = Constants::SCREEN_TYPES;

// Runs the game scene and drives its live singletons, the screen manager, the HUD and the port the
// core uses, then reads back what a player would see: active panels, camera place, bar mode and
// label text. A typical test calls a switch, lets frames run until the move is over and compares.
// The fixture also listens to the screen-changed event, so a test can clear the recorded list,
// act, and check exactly what was raised. Several tests loop over cases within one scene, so what
// a case leaves behind carries into the next unless the loop resets it.
class ScreenManagerTest : public ScreenSceneTest {
protected:
    static ScreenManager& screens() { return *ScreenManager::Instance; }
    static UIManager& hud() { return *UIManager::Instance; }
    // Adds up the primary resources only, by index from 0. It is taken before the scene loads and
    // again after the start sequence, so a difference means that stock was granted or spent in
    // between.
    static int total(const AllResources& pStock)
    {
        int sum = 0;
        for (int type = 0; type < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++type) {
            sum += pStock.getResourceQuantity(type);
        }
        return sum;
    }
    static engine::Vec3 camera() { return MainCamera::Instance->transform().position(); }
    static void expectAt(engine::Vec3 pAt, engine::Vec3 pWanted)
    {
        EXPECT_NEAR(pAt.x, pWanted.x, 1e-4f);
        EXPECT_NEAR(pAt.y, pWanted.y, 1e-4f);
        EXPECT_NEAR(pAt.z, pWanted.z, 1e-4f);
    }
    // Each screen-changed event with the screen it carried and the one the manager had set by then.
    std::vector<std::pair<SCREEN, SCREEN>> events;
    // Declared after the list it fills: members are built in this order and destroyed in reverse,
    // so the list exists for as long as the subscription does. The callback reads the manager's
    // screen at the moment of the event, so a live manager is needed whenever one is raised.
    Subscription watch = DelegatesAndEvents::onScreenChanged.subscribe(
        [this](SCREEN pScreen) { events.emplace_back(pScreen, ScreenManager::Instance->CurrentScreen); });
};

// Both cases start the same scenario and differ only in the record's time: 0 counts as a new game,
// 4000 as one already played. The ship's landing must therefore follow from the time alone.
TEST_F(ScreenManagerTest, TheStartSequenceGivesOnlyANewGameItsFirstPlanet)
{
    struct Case {
        const char* name;
        std::uint32_t time;
        bool landed;
    };
    const Case cases[] = {{"a new game", 0, true}, {"a loaded game", 4000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // As the title leaves it: a record of its own, then the game scene loaded over it.
        GameInfo& record = GameInfo::create();
        record.StartNewGame(
            ScriptableObjectManager::Instance->scenarioSo->getScenario(Constants::SCENARIO_NAME::BUILDER));
        record.time = c.time;
        ASSERT_FALSE(record.colonizedPlanets.empty());
        Planet& first = *record.colonizedPlanets.front();
        // Read before the scene loads, because the start sequence that could grant resources runs
        // after that.
        const int stock = total(record.allResources);
        engine::SceneManager::loadScene("GameScene");
        // The camera is compared with its full drop height straight after this frame, so the frame
        // has to start the scene without moving the drop on.
        frame(0);
        ASSERT_NE(ScreenManager::Instance, nullptr);
        EXPECT_EQ(screens().CurrentScreen, SCREEN::PLANET_SCREEN);
        EXPECT_EQ(GameManager::Instance->gameState, GameManager::GAME_STATE::PLAY);
        EXPECT_NEAR(camera().y, ScreenManager::ARRIVAL_DROP_FROM_Y, 1e-4f) << "the camera drops in";
        // The extra tenth of a second carries the wait past the end of the drop, so the check does
        // not hang on the last frame's rounding.
        frames(ScreenManager::ARRIVAL_DROP_SECONDS + 0.1f);
        EXPECT_NEAR(camera().y, 0, 1e-3f);
        // The starting ship's descent.
        frames(SpaceShipView::DESCENT_SECONDS);
        EXPECT_TRUE(screens().isDuringGame());
        bool shipLanded = false;
        for (const auto& slot : first.slots) {
            // The structure is read only after hasStructure() has said there is one, and a ship
            // found once stays found whatever the later slots hold.
            shipLanded =
                shipLanded || (slot->hasStructure() && slot->structure->getName() == Constants::STRUCTURE_NAMES::SHIP);
        }
        EXPECT_EQ(shipLanded, c.landed) << "only the first planet's start brings the ship";
        // Only the loaded game has its stock compared. For the new game the landing of the ship is
        // the evidence.
        if (!c.landed) {
            EXPECT_EQ(total(record.allResources), stock) << "no starting resources granted again";
        }
        EXPECT_FALSE(hud().isInCinematicMode()) << "the HUD is back once the ship stands";
    }
}

// The research screen has separate calls to open and close, while the task list uses one call as a
// toggle: the second displayTaskUI() leads back to the planet.
TEST_F(ScreenManagerTest, EachScreenSwitchRaisesOneEventAfterTheScreenIsSetAndMovesTheCamera)
{
    struct Case {
        const char* name;
        std::function<void()> there;
        std::function<void()> back;
        SCREEN screen;
    };
    const Case cases[] = {
        {"research and back", [] { screens().displayResearchMenu(); }, [] { screens().hideResearchMenu(); },
         SCREEN::RESEARCH_SCREEN},
        {"task list twice", [] { screens().displayTaskUI(); }, [] { screens().displayTaskUI(); }, SCREEN::TASK_SCREEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what the scene's start or the previous case raised, so the list holds only this
        // case's two switches.
        events.clear();
        c.there();
        frames(ScreenManager::SCREEN_MOVE_SECONDS + 0.1f);
        expectAt(camera(), ScreenManager::MENU_PLACE);
        c.back();
        frames(ScreenManager::SCREEN_MOVE_SECONDS + 0.1f);
        expectAt(camera(), ScreenManager::PLANET_PLACE);
        // Comparing whole lists catches an extra, a missing or a misplaced event. In each pair the
        // first value was carried by the event and the second was already set on the manager. An
        // event raised too early would record {RESEARCH_SCREEN, PLANET_SCREEN} and fail.
        const std::vector<std::pair<SCREEN, SCREEN>> wanted{{c.screen, c.screen},
                                                            {SCREEN::PLANET_SCREEN, SCREEN::PLANET_SCREEN}};
        EXPECT_EQ(events, wanted);
    }
}

// The planet's own bars go while the common bar stays and only changes its mode. The checks after
// displayResearchMenu() run without a frame in between, so these switches must happen inside the
// call and not at the end of the camera's move.
TEST_F(ScreenManagerTest, TheResearchScreenSwapsTheBottomBarAndHidesThePlanetsBars)
{
    screens().displayResearchMenu();
    EXPECT_TRUE(screens().researchUI->gameObject().activeSelf());
    EXPECT_EQ(screens().commonBottomUI->mode, CommonBottomUI::MODE::RESEARCH);
    EXPECT_FALSE(hud().bottomPlanetUI->gameObject().activeSelf());
    EXPECT_FALSE(hud().topUI->activeSelf());
    EXPECT_TRUE(hud().communUI->activeSelf());
    EXPECT_FALSE(SlotMenu::Instance->homeButtonShown);
    screens().hideResearchMenu();
    EXPECT_FALSE(screens().researchUI->gameObject().activeSelf());
    EXPECT_TRUE(hud().bottomPlanetUI->gameObject().activeSelf());
    // The home ring's display is a timed routine: it shows on the next frame.
    frame();
    EXPECT_TRUE(SlotMenu::Instance->homeButtonShown);
}

// Asking to show the planet HUD is only a request: it is granted in the NORMAL state on the planet
// screen. With a focused slot, a build menu or another screen the same call leaves everything
// hidden and counts no refresh.
TEST_F(ScreenManagerTest, ThePlanetHudRefreshesOnceWhenShownAgainAndOnlyInFreePlayOnThePlanet)
{
    struct Case {
        const char* name;
        STATE state;
        SCREEN screen;
        int refreshes;
    };
    const Case cases[] = {
        {"free play", STATE::NORMAL, SCREEN::PLANET_SCREEN, 1},
        {"a focused slot", STATE::SLOT_FOCUS, SCREEN::PLANET_SCREEN, 0},
        {"a build menu", STATE::BUILD_MENU, SCREEN::PLANET_SCREEN, 0},
        {"on the research screen", STATE::NORMAL, SCREEN::RESEARCH_SCREEN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControleManager::Instance->setControlState(c.state);
        // Assigned directly, without a display call, so the case changes just the value that the
        // rule looks at and starts no camera move.
        screens().CurrentScreen = c.screen;
        hud().setPlanetUIActive(false);
        EXPECT_FALSE(SlotMenu::Instance->homeButtonShown);
        EXPECT_FALSE(hud().bottomPlanetUI->gameObject().activeSelf());
        // Read after the hiding, so only refreshes caused by the two show calls below are counted.
        const int before = hud().getNbPlanetUIRefreshes();
        // A tagged planet: a refresh of the tags shows their row.
        Planet& shown = *PlanetView::Instance->planet();
        shown.planetTag = Constants::PLANET_TAGS::MINING;
        // Hidden by hand so that finding the row active later proves the refresh reached the tags,
        // not merely that the bar around them was shown.
        hud().bottomPlanetUI->tagsUI->gameObject().setActive(false);
        hud().setPlanetUIActive(true);
        // The second request finds the HUD already shown and must not refresh again, which is why
        // free play expects 1 and not 2. No frame runs before the count is read.
        hud().setPlanetUIActive(true);
        EXPECT_EQ(hud().getNbPlanetUIRefreshes() - before, c.refreshes);
        EXPECT_EQ(SlotMenu::Instance->homeButtonShown, c.refreshes > 0);
        EXPECT_EQ(SlotMenu::Instance->homeMenuButtons->gameObject().activeSelf(), c.refreshes > 0);
        EXPECT_EQ(hud().bottomPlanetUI->gameObject().activeSelf(), c.refreshes > 0);
        EXPECT_EQ(hud().bottomPlanetUI->tagsUI->gameObject().activeSelf(), c.refreshes > 0);
        shown.planetTag = static_cast<Constants::PLANET_TAGS>(0);
    }
}

// The same port call with false only hides the map's HUD: no event is raised and the screen stays
// as it was. With true it also changes the screen and picks the bottom bar by whether a ship is
// waiting to be sent.
TEST_F(ScreenManagerTest, TheMapHudOnlyChangesTheScreenWhenItIsShown)
{
    struct Case {
        const char* name;
        bool shipPending;
        CommonBottomUI::MODE bar;
    };
    const Case cases[] = {{"no ship on its way", false, CommonBottomUI::MODE::SOLAR_SYSTEM},
                          {"a ship to send", true, CommonBottomUI::MODE::STARSHIP}};
    HudPort& port = *HudPort::current();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts each case back on the planet first, since the previous one ended on the map. The
        // events of this return are then cleared.
        screens().displayPlanet();
        events.clear();
        port.displaySolarystemUI(nullptr, false);
        EXPECT_EQ(port.CurrentScreen(), SCREEN::PLANET_SCREEN);
        EXPECT_TRUE(events.empty());
        EXPECT_FALSE(screens().SolarSystemUI->activeSelf());
        StarshipStructure* pending = GameManager::Instance->starshipStructure;
        if (c.shipPending) {
            // Only null or not null matters for the choice of bar, so the port's address serves as
            // a non-null marker. It does not point to a ship, so nothing may read through it.
            GameManager::Instance->starshipStructure = reinterpret_cast<StarshipStructure*>(&port);
        }
        port.displaySolarystemUI(nullptr, true);
        // Put back right after the call, before a frame can run with the marker in place.
        GameManager::Instance->starshipStructure = pending;
        EXPECT_EQ(port.CurrentScreen(), SCREEN::SOLAR_SYSTEM_SCREEN);
        EXPECT_TRUE(screens().SolarSystemUI->activeSelf());
        EXPECT_EQ(screens().commonBottomUI->mode, c.bar);
        EXPECT_FALSE(hud().bottomPlanetUI->gameObject().activeSelf()) << "off the planet the info bar goes";
    }
}

TEST_F(ScreenManagerTest, AColonisedPlanetRefreshesThePlanetInfoBar)
{
    BottomPlanetUI& bar = *hud().bottomPlanetUI;
    Planet& shown = *PlanetView::Instance->planet();
    shown.name = "Renamed while away";
    // No frame runs between the event and the check, so the label must be rewritten inside the
    // event's handlers. The new name belongs to the planet in view, which is what the bar shows
    // whichever planet the event carries.
    DelegatesAndEvents::PlanetColonized(*GameInfo::Instance()->colonizedPlanets.front());
    EXPECT_EQ(bar.nameText->text(), "Renamed while away");
}

// The scale grows in proportion to the height, 1.3 at 1894: half of that, 947, gives 0.65, and
// 1280 gives 1280 x 1.3 / 1894 = 0.87856. The width stays at 720 throughout.
TEST_F(ScreenManagerTest, TheOverlayIsScaledFromTheScreensHeight)
{
    const struct {
        float height;
        float scale;
    } cases[] = {{947, 0.65f}, {1280, 0.87856f}, {1894, 1.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        // Set before the overlay is made, so each case checks an overlay that starts at this
        // height and not one resized while running.
        engine::Screen::setSize({720, c.height});
        engine::Canvas& overlay = engine::UiFactory::canvas("Overlay");
        overlay.gameObject().addComponent<ScreenUI>();
        frame();
        EXPECT_NEAR(ScreenUI::Instance->canvas->scaleFactor(), c.scale, 1e-4f);
    }
}

TEST_F(ScreenManagerTest, TheResourceBarShowsOnlyWhenAskedWithTheLogPanelClosed)
{
    const struct {
        const char* name;
        bool asked;
        bool logOpen;
        bool shown;
    } cases[] = {{"asked, log closed", true, false, true},
                 {"asked, log open", true, true, false},
                 {"not asked", false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel is set before the bar is asked for, because the rule is checked at the moment
        // of the request.
        LogUI::Instance->SetDisplay(c.logOpen);
        HudPort::current()->setDisplayResources(c.asked);
        EXPECT_EQ(ScreenUI::Instance->resourceView->gameObject().activeSelf(), c.shown);
    }
    // Comes last because the scene has no log panel from here on. The frame lets the destruction
    // take effect before the bar is asked for again.
    engine::destroy(LogUI::Instance->gameObject());
    frame();
    HudPort::current()->setDisplayResources(true);
    EXPECT_FALSE(ScreenUI::Instance->resourceView->gameObject().activeSelf()) << "no log panel, no bar";
}

// The two flights last differently, 1.0 s when rising and 0.8 s into the planet. Checking three
// steps before that time and one step after it pins the return to the pool within four steps.
TEST_F(ScreenManagerTest, FlyingIconsLeaveTheOverlayForThePoolAfterTheirFlight)
{
    const struct {
        const char* name;
        bool inPlanet;
        float pooledAfter;
    } cases[] = {{"rising where it was collected", false, 1.0f}, {"flying into the planet", true, 0.8f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FeedbackResource* icon = ScreenUI::Instance->displayFeedBackResource(
            Resource(Constants::RESOURCE_TYPES::GOLD, 3), {200, 300, 0}, c.inPlanet);
        ASSERT_NE(icon, nullptr);
        // The reference stays usable after the flight because the object is handed to the pool and
        // not destroyed.
        engine::GameObject& object = icon->gameObject();
        EXPECT_EQ(object.transform().parent(), &ScreenUI::Instance->gameObject().transform());
        EXPECT_NEAR(object.transform().position().x, 200, 1e-3f);
        frames(c.pooledAfter - 3 * STEP);
        EXPECT_FALSE(engine::ObjectPool::isPooled(object));
        frames(4 * STEP);
        EXPECT_TRUE(engine::ObjectPool::isPooled(object));
    }
}

TEST_F(ScreenManagerTest, CinematicModeHidesTheWholeHudAndTheCameraLeavesThePlanetHudAlone)
{
    HudPort::current()->setCinematicMode(true);
    EXPECT_TRUE(hud().isInCinematicMode());
    EXPECT_FALSE(hud().gameUI->activeSelf());
    EXPECT_TRUE(hud().cinematicBorder->activeSelf());
    const int refreshes = hud().getNbPlanetUIRefreshes();
    // Hides the planet HUD so that the camera, which stands over the planet, has something to show
    // again. During the half second that follows, cinematic mode must hold it back.
    hud().setPlanetUIActive(false);
    frames(0.5f);
    EXPECT_EQ(hud().getNbPlanetUIRefreshes(), refreshes) << "the camera does not show the planet HUD";
    HudPort::current()->setCinematicMode(false);
    EXPECT_TRUE(hud().gameUI->activeSelf());
    EXPECT_FALSE(hud().cinematicBorder->activeSelf());
    frame();
    // One frame after the mode ends the camera has shown the HUD, and exactly one refresh was
    // added.
    EXPECT_EQ(hud().getNbPlanetUIRefreshes(), refreshes + 1) << "back over the planet it shows again";
}

TEST_F(ScreenManagerTest, TheCoreReachesTheOverlayThroughTheHudsPort)
{
    HudPort* port = HudPort::current();
    ASSERT_NE(port, nullptr);
    EXPECT_TRUE(port->isDuringGame());
    EXPECT_TRUE(port->hasLogUI());
    EXPECT_TRUE(port->hasSimulationTimer());
    EXPECT_TRUE(port->hasSlotMenu());

    port->DisplayTuto(Constants::TUTO_TYPES::BUILD);
    EXPECT_TRUE(ScreenUI::Instance->popupTuto->gameObject().activeSelf());

    ScreenUI::Instance->displayPausePopup();
    frames(0.5f);
    port->hidePausePopup();
    // Read before any frame runs: control and the time scale come back with the call itself, while
    // the panel stays up for its closing move and is gone 0.32 s later.
    EXPECT_EQ(state(), STATE::NORMAL) << "released as the pause starts closing";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    frames(0.32f);
    EXPECT_FALSE(pause().gameObject().activeSelf());

    // The score comes first and the number of turns second. The distinct values 1234 and 56 would
    // reveal the two labels being swapped.
    port->displayVictory(1234, 56, Constants::RANK::A, Constants::VICTORY_OPTION::SCORE, false);
    const VictoryUI& victory = *ScreenUI::Instance->victoryUI;
    EXPECT_TRUE(victory.gameObject().activeSelf());
    EXPECT_EQ(victory.scoreTxt->text(), "1234");
    EXPECT_EQ(victory.nbTurnTxt->text(), "56");
    EXPECT_FALSE(ScreenUI::Instance->infoUI->gameObject().activeSelf());
}

}  // namespace
}  // namespace screentest
