// The task screen, a planet's tag row and a colony's weapon buttons drawn by the SDL backend, reached by the
// player's taps: the tasks button of the planet screen, the faction planet on the map, the attack button and the
// armed colony. The frames are kept in the temporary folder (and ORBOLITH_SHOTS) to be looked at.

#include "data/GoogleSheetDatabase.h"
#include "game/Task.h"
#include "game/TaskManager.h"
#include "hud/ListOfTasksUI.h"
#include "hud/LogUI.h"
#include "hud/ScreenManager.h"
#include "hud/TagsUI.h"
#include "hud/UIManager.h"
#include "map/ButtonWarUI.h"
#include "map/MiniPlanet.h"
#include "map/PlanetAttackerUI.h"
#include "map/SolarSystemUI.h"
#include "map/SolarSystemView.h"
#include "model/ArtificialStructure.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "model/SolarSystem.h"
#include "planet/MainCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/PlainLook.h"
#include "support/SdlGameSession.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using RES = Constants::RESOURCE_TYPES;
using TAG = Constants::PLANET_TAGS;
using NAMES = Constants::STRUCTURE_NAMES;

// Plays three scenes of the running game through its mouse input and checks both the model and
// what the screen shows. A test starts its own session, writes the state it needs straight into
// the model, then moves on by clicks and taps, with frames stepped between them so that screens
// and camera can settle. The accessors read the game's singletons, so they are of use only once
// the session has started. Screenshots are checked for having been taken, not for their pixels.
class TasksAndWarRunTest : public scenerun::SdlSceneTest {
protected:
    static GameInfo& game() { return *GameInfo::Instance(); }
    static SolarSystem& system() { return *game().CurrentSolarSystem(); }
    static Planet& home() { return *game().colonizedPlanets.front(); }
    static SolarSystemView& map() { return *SolarSystemView::Instance; }
    static engine::Vec2 onScreen(const engine::Transform& pAt)
    {
        return MainCamera::Instance->camera->worldToScreenPoint(pAt.position());
    }
    // Press and release are two frames apart, so the game sees the button held before it goes up,
    // and twenty more frames let the screen answer. A tap thus moves the game on by 22 frames,
    // which counts for a caller that times something.
    static void tapAt(engine::Vec2 pAt)
    {
        scenerun::pushMouse(SDL_MOUSEMOTION, pAt);
        scenerun::pushMouse(SDL_MOUSEBUTTONDOWN, pAt);
        stepFrames(2);
        scenerun::pushMouse(SDL_MOUSEBUTTONUP, pAt);
        stepFrames(20);
    }
    // The percentage goes to the last task of the manager's list, which relies on AcceptTask
    // putting the new one at the back.
    static void accept(std::vector<Resource> pAsked, std::vector<Resource> pReward, int pDays, float pPercent)
    {
        TaskManager& tasks = *TaskManager::Instance;
        tasks.AcceptTask(Task(Constants::TASK_TYPES::SHIPPING, "task_faction_description", pDays, 0, std::move(pAsked),
                              std::make_shared<const std::vector<Resource>>(std::move(pReward)), nullptr));
        tasks.ListOfTasks().back()->setPercent(pPercent);
    }
    // Puts each building, at level 1, on the first slot without a structure. The search starts
    // again for each name, so the slot filled by one pass is skipped by the next. With no slot
    // left, the assertion leaves this helper and the remaining names are not built.
    static void build(Planet& pPlanet, const std::vector<NAMES>& pNames)
    {
        for (const NAMES name : pNames) {
            const auto free =
                std::ranges::find_if(pPlanet.slots, [](const auto& pSlot) { return !pSlot->hasStructure(); });
            ASSERT_NE(free, pPlanet.slots.end());
            auto made = std::make_unique<ArtificialStructure>(GoogleSheetDatabase::Instance->getStructure(name, 1),
                                                              free->get());
            // Taken before the move, since made is null afterwards while the building itself stays
            // at the same address.
            ArtificialStructure& building = *made;
            (*free)->addStructure(std::move(made));
            building.construct();
        }
    }
    bool shot(const std::string& pName)
    {
        return scenerun::SdlGameSession::screenshot(mFolder / ("orbolith-" + pName + ".png"));
    }
};

TEST_F(TasksAndWarRunTest, TheTaskScreenOpensFromThePlanetWithItsRows)
{
    scenerun::SdlGameSession run(mFolder, 5);
    ASSERT_TRUE(run.started());
    game().nbDaysElapsed = 4;
    accept({Resource(RES::WOOD, 40), Resource(RES::STONE, 20)}, {Resource(RES::GOLD, 6)}, 12, 49.99f);
    accept({Resource(RES::FOOD, 30)}, {Resource(RES::IRON, 15), Resource(RES::WATER, 10)}, 3, 100);
    accept({Resource(RES::SAND, 25)}, {Resource(RES::GLASS, 4)}, 0, 12);
    // The four tags are combined bit by bit in a single value, through int and back to the enum,
    // so the row has several to draw.
    home().planetTag = static_cast<TAG>(static_cast<int>(TAG::VERDUROUS) | static_cast<int>(TAG::MINING) |
                                        static_cast<int>(TAG::POLLUTED) | static_cast<int>(TAG::WINDY));
    UIManager::Instance->UpdateTags();
    stepFrames(30);
    EXPECT_TRUE(shot("planet-tags"));
    engine::GameObject* button = engine::findObject("TasksButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->activeInHierarchy());
    clickOn(*button->getComponent<engine::Button>());
    stepFrames(60);
    const ListOfTasksUI& list = *ScreenManager::Instance->listOfTasksUI;
    EXPECT_EQ(ScreenManager::Instance->CurrentScreen, Constants::SCREEN_TYPES::TASK_SCREEN);
    ASSERT_TRUE(list.gameObject().activeInHierarchy());
    EXPECT_EQ(list.rows().size(), 3u);
    EXPECT_TRUE(shot("task-screen"));
}

TEST_F(TasksAndWarRunTest, AnArmedColonysWeaponGaugesFillAgainAfterASalvo)
{
    scenerun::SdlGameSession run(mFolder, 5);
    ASSERT_TRUE(run.started());
    Planet& theirs = system().addAPlanet(std::make_unique<Planet>("Pigsty"));
    theirs.sunDistance = home().sunDistance + 0.35f;
    theirs.positionInSolarSystem = home().positionInSolarSystem + 0.02f;
    theirs.miniPlanetGraphType = Constants::PLANET_MATRICE_TYPE::TROPICAL;
    theirs.planetTag = static_cast<TAG>(static_cast<int>(TAG::MILITARY) | static_cast<int>(TAG::SCIENTIFIC) |
                                        static_cast<int>(TAG::CAPITAL));
    // Filled in through the pointer first: once it is moved into the system's list, faction is
    // null and must not be used.
    auto faction = std::make_unique<Faction>();
    faction->civType = Constants::CIV_TYPES::PIG;
    faction->level = 1;
    faction->addAPlanet(theirs);
    faction->setSatisfaction(20);
    system().factions.push_back(std::move(faction));
    // Nine buildings, so nine free slots are needed. The energy is there for the weapons, and
    // canAttack is asserted before the first tap so that a lack of power shows there and not as a
    // dead button.
    build(home(), {NAMES::BASIC_ENERGY, NAMES::BASIC_ENERGY, NAMES::BASIC_ENERGY, NAMES::BASIC_ENERGY,
                   NAMES::BASIC_ENERGY, NAMES::CANON, NAMES::MISSILE, NAMES::MISSILE, NAMES::LASER});
    // The exact counts expected after the shots come from these amounts: 6 - 1 = 5 of PROB for the
    // lasers and 4 - 1 = 3 of EXPLOSIVE for the cannons. They hold only if the colony had none of
    // either before.
    game().allResources.addResource(Resource(RES::EXPLOSIVE, 4));
    game().allResources.addResource(Resource(RES::MISSILE, 1));
    game().allResources.addResource(Resource(RES::PROB, 6));
    ASSERT_TRUE(home().canAttack()) << "the colony's weapons are powered";
    // The camera needs these frames to travel. onScreen projects with the camera as it stands, so
    // a point read earlier would miss the planet.
    MainCamera::Instance->zoomAtSolarSystem();
    stepFrames(90);
    ASSERT_TRUE(map().isShown());
    tapAt(onScreen(map().getMiniPlanet(theirs)->transform()));
    stepFrames(30);
    SolarSystemUI& panel = *SolarSystemUI::Instance;
    ASSERT_EQ(panel.CurrentPlanet(), &theirs);
    EXPECT_TRUE(panel.TagUI->iconShown(6));
    EXPECT_TRUE(shot("map-planet-tags"));
    clickOn(*panel.attackButton);
    stepFrames(40);
    ASSERT_EQ(map().State(), SolarSystemView::STATE::ATTACK);
    tapAt(onScreen(map().getMiniPlanet(home())->transform()));
    PlanetAttackerUI& attacker = *panel.planetAttackerUI;
    ASSERT_TRUE(attacker.gameObject().activeInHierarchy());
    ButtonWarUI& lasers = *attacker.warButtons[2];
    ButtonWarUI& cannons = *attacker.warButtons[0];
    ASSERT_EQ(lasers.structureName, NAMES::LASER);
    clickOn(*lasers.button);
    clickOn(*cannons.button);
    EXPECT_EQ(game().allResources.getResourceQuantity(RES::PROB), 5);
    EXPECT_EQ(game().allResources.getResourceQuantity(RES::EXPLOSIVE), 3);
    stepFrames(90);
    // The gauge has to be strictly between its ends: at 0 it would not be filling, at 1 there
    // would be nothing left to reload.
    EXPECT_GT(lasers.gauge->fillAmount(), 0.f);
    EXPECT_LT(lasers.gauge->fillAmount(), 1.f);
    EXPECT_TRUE(shot("war-buttons-filling"));
}

TEST_F(TasksAndWarRunTest, ANoticeOverTheTaskListTakesItsOwnTapsAndHidesNoneOfTheList)
{
    scenerun::SdlGameSession run(mFolder, 5);
    ASSERT_TRUE(run.started());
    accept({Resource(RES::WOOD, 40)}, {Resource(RES::GOLD, 6)}, 12, 49.99f);
    LogUI& log = *LogUI::Instance;
    log.hide();
    clickOn(*engine::findObject("TasksButton")->getComponent<engine::Button>());
    stepFrames(60);
    ListOfTasksUI& list = *ScreenManager::Instance->listOfTasksUI;
    ASSERT_TRUE(list.gameObject().activeInHierarchy());
    // World corners count y upwards on a screen 1280 high, corner 0 at the bottom and corner 1 at
    // the top. A part reaching from y 1080 to y 1180 gives the pair 100, 200, so the smaller
    // number is the higher place on screen.
    const auto screenRect = [](engine::Component& pPart) {
        const auto corners = pPart.gameObject().getComponent<engine::RectTransform>()->worldCorners();
        return std::pair{1280 - corners[1].y, 1280 - corners[0].y};  // top, bottom; y down
    };
    EventManager::STRUCT_EVENT offer;
    offer.eventType = EventManager::EVENT_TYPE::EVENT_FACTION_WANT_TO_COMMUNICATE;
    offer.planetName = "Pigsty";
    offer.civType = Constants::CIV_TYPES::PIG;
    log.displayEvent(offer, {"Pigs"});
    stepFrames(30);
    ASSERT_TRUE(log.isDisplayed());
    EXPECT_TRUE(shot("task-list-notice"));
    const auto [noticeTop, noticeBottom] = screenRect(*log.transformUI->getComponent<engine::RectTransform>());
    // A notice of no height, or one measured upside down, would make the comparison with the list
    // meaningless.
    EXPECT_LT(noticeTop, noticeBottom);
    const auto [listTop, listBottom] = screenRect(list);
    EXPECT_GE(listTop, noticeBottom) << "the whole list, its title and close button, shows under the notice";
    const auto [okTop, okBottom] = screenRect(*log.communicateButton);
    const auto okCorners = rectOf(*log.communicateButton).worldCorners();
    // Measured once, while the notice is open, and kept for both loops, so the taps go to the same
    // point however far the notice has folded. Corners 0 and 2 are opposite, so their mean is the
    // middle.
    const engine::Vec2 ok{(okCorners[0].x + okCorners[2].x) / 2, (okTop + okBottom) / 2};
    // The OK tapped where it stands once open, on each frame of the notice's unfolding and of its folding ten
    // seconds later: a tap reaches the notice or nothing, never the list under it.
    for (const bool folding : {false, true}) {
        // The fold starts 10.2 s after the notice came and takes 0.2 s.
        for (int frame = folding ? 10 : 0; frame <= (folding ? 26 : 16); ++frame) {
            SCOPED_TRACE(std::string(folding ? "folding" : "unfolding") + ", OK tapped on frame " +
                         std::to_string(frame));
            // Each pass needs a fresh notice, since the last tap and its 22 frames have carried
            // the former one on or closed it.
            log.hide();
            log.displayEvent(offer, {"Pigs"});
            if (folding) {
                // Twenty frames of half a second bring the notice to 10 s, just short of its fold.
                // The frames stepped after that differ in number from pass to pass, so each tap
                // falls at another moment.
                for (int half = 0; half < 20; ++half) {
                    engine::Engine::frame(0.5f);
                }
            }
            stepFrames(frame);
            tapAt(ok);
            EXPECT_TRUE(list.gameObject().activeInHierarchy());
            EXPECT_EQ(ScreenManager::Instance->CurrentScreen, Constants::SCREEN_TYPES::TASK_SCREEN);
        }
    }
    log.hide();
}

}  // namespace
