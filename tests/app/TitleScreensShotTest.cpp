// The title's screens drawn by the SDL backend under its offscreen driver, each reached by a click as the window
// sends it: the home, the choice of a game, a new game's kind, the challenges with a card, the species page and
// the loading view; then the pause popup over a game's planet, with its options. Each frame is written as a PNG and
// must show the screen's own controls.

#include "app/NewGameStart.h"
#include "game/GameManager.h"
#include "hud/ScreenUI.h"
#include "model/Scenario.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EndlessList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "screens/CarrousselChooseMission.h"
#include "screens/ChooseFaction.h"
#include "screens/ChooseMissionUI.h"
#include "screens/MissionUI.h"
#include "screens/PlainLook.h"
#include "screens/Popup.h"
#include "screens/TitleUI.h"
#include "support/SdlGameSession.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Adds picture taking to the SDL scene fixture. The base class's mFolder takes the pictures and is
// also the place the tests give for their saves.
class TitleScreensShotTest : public scenerun::SdlSceneTest {
protected:
    // A failed ASSERT in here returns from this helper only, and the calling test goes on. The
    // custom card's check opens its picture again by the full file name, so the prefix must stay
    // the same in both places.
    void shot(const char* pName)
    {
        const fs::path file = mFolder / (std::string("title_") + pName + ".png");
        ASSERT_TRUE(scenerun::SdlGameSession::screenshot(file));
        EXPECT_GT(fs::file_size(file), 0U);
    }
};

TEST_F(TitleScreensShotTest, EveryTitleScreenIsDrawnAndReachedByClicks)
{
    scenerun::resetScene();
    engine::Tweens::install();
    engine::Physics::install();
    ASSERT_TRUE(engine::SdlBackend::start({.fixedFrame = true, .userDir = mFolder / "user"}));
    engine::SdlBackend::keepFrames(true);
    // The scores are saved before the title is loaded, so the title starts with a player who has
    // two scenarios behind them. MISSION_FREE is one of the two, and the challenges page is
    // expected to open on it further down.
    PlayerInfo played;
    played.UpdateHighscore(100, 10, Constants::CIV_TYPES::BEAR, Constants::SCENARIO_NAME::TUTORIAL);
    played.UpdateHighscore(300, 12, Constants::CIV_TYPES::OWL, Constants::SCENARIO_NAME::MISSION_FREE);
    PlayerInfo::Instance() = played;
    ASSERT_TRUE(GameManager::SavePlayerInfo());
    app::NewGameStart::registerScenes();
    app::NewGameStart::loadTitle();
    if (SoundManager::Instance) {
        SoundManager::Instance->useBank(driver::SceneDriver::quickBank());
    }
    stepFrames(10);
    TitleUI* views = driver::SceneDriver::titleViews();
    ASSERT_NE(views, nullptr);
    shot("home");
    // The pages are shown and hidden within one set of views, so these pointers serve for the
    // whole walk. Each ASSERT on activeInHierarchy, which needs the parents active too, shows that
    // the last click reached its page before a button on that page is clicked.
    clickOn(*views->firstTouchButton);
    ASSERT_TRUE(views->newGameButton->gameObject().activeInHierarchy());
    shot("choose_game");
    clickOn(*views->newGameButton);
    ASSERT_TRUE(views->challengesButton->gameObject().activeInHierarchy());
    shot("new_game");
    clickOn(*views->modesButton);
    ASSERT_TRUE(views->missions->gameObject().activeInHierarchy());
    CarrousselChooseMission& card = *views->missions->chooseMission;
    shot("modes");
    // The toggles are indexed by the scenario's enum value, so their order in the list has to
    // follow the enum.
    clickOn(*card.listOfToggles[static_cast<std::size_t>(Constants::SCENARIO_NAME::CUSTOM)]);
    ASSERT_EQ(card.scenario->name, Constants::SCENARIO_NAME::CUSTOM);
    shot("custom_card");
    {
        SCOPED_TRACE("the custom card's controls");
        const scenerun::Shot custom(mFolder / "title_custom_card.png");
        ASSERT_TRUE(custom.valid());
        // Off, each toggle is still seen as a box on the card.
        for (engine::Toggle* toggle : {card.distanceToggleButton, card.loadoutToggleButton}) {
            ASSERT_FALSE(toggle->isOn());
            const auto box = toggle->transform()
                                 .find("Background")
                                 ->gameObject()
                                 .getComponent<engine::RectTransform>()
                                 ->worldCorners();
            // The corners count y upwards and the picture's rows count downwards from 1280:
            // corners at 600 and 640 have their middle at 620, which is row 660.
            const int y = 1280 - static_cast<int>((box[0].y + box[2].y) / 2);
            const int inside = static_cast<int>((box[0].x + box[2].x) / 2);
            const int beside = static_cast<int>(box[0].x) - 8;
            // Compares the middle of the box with the card 8 pixels to its left, on the same row.
            // A difference is used, not a fixed colour, so the check is about contrast with
            // whatever lies around the box.
            EXPECT_GT(custom.at(inside, y).brightness() - custom.at(beside, y).brightness(), 80);
        }
        // Every loadout is read whole in the list's box, its amounts clear of the arrow.
        engine::Label& caption = *card.dropDownLoadout->caption();
        // Each option's text is put in the caption itself, so it is measured with the caption's
        // own font and size. The width is read once before the loop, half a unit is allowed for
        // rounding, and the text shown before is put back afterwards.
        const float room = caption.rectTransform().size().x;
        const std::string shown = caption.text();
        for (const engine::DropdownOption& option : card.dropDownLoadout->options()) {
            caption.setText(option.text);
            EXPECT_LE(caption.preferredSize().x, room + 0.5f) << option.text;
        }
        caption.setText(shown);
        // Keeps the width check above from being met merely by shrinking the type.
        EXPECT_GE(caption.fontSize(), 14.f) << "still readable";
    }
    clickOn(*views->backButton);
    clickOn(*views->challengesButton);
    // The card is the same object the modes page used; only the scenario it holds has changed.
    ASSERT_EQ(card.scenario->name, Constants::SCENARIO_NAME::MISSION_FREE);
    shot("challenges_completed_card");
    // The third cell brought up to the top.
    const auto cells = card.verticalMenu->cells();
    // Guards the index used next and makes sure that another cell follows the third.
    ASSERT_GT(cells.size(), 3U);
    clickOn(*cells[2]->getComponent<engine::RectTransform>());
    // The list needs frames to move the clicked cell into place, and the card's scenario is read
    // only after that.
    stepFrames(30);
    EXPECT_EQ(card.scenario->name, Constants::SCENARIO_NAME::MISSION_PLANET_SCIENCE);
    shot("challenges");
    // A mode leaves the species to choose.
    clickOn(*views->backButton);
    clickOn(*views->modesButton);
    clickOn(*card.listOfToggles[static_cast<std::size_t>(Constants::SCENARIO_NAME::CLASSIC)]);
    clickOn(*card.buttonChoose);
    ASSERT_TRUE(views->faction->gameObject().activeInHierarchy());
    shot("species");
    clickOn(*views->faction->nextButton);
    stepFrames(30);
    shot("species_next");
    clickOn(*views->faction->startButton);
    // No extra frames are stepped here: the loading view has to be up by the time the click
    // returns.
    EXPECT_TRUE(views->groups[static_cast<std::size_t>(TitlePort::GROUP::LOADING)]->activeInHierarchy());
    shot("loading");
}

TEST_F(TitleScreensShotTest, ASavedGamesPlanetStandsBetweenTheServicesRowAndTheSolarSystem)
{
    // The save has to exist before the session starts, since the title is expected to offer it
    // through the continue button. The folder and the number 3 are the same in both calls.
    ASSERT_TRUE(scenerun::writeMidGameSave(mFolder, 3));
    scenerun::SdlGameSession session(mFolder, 3, scenerun::Input::Live, {}, scenerun::Start::Title);
    ASSERT_TRUE(session.started());
    TitleUI* views = driver::SceneDriver::titleViews();
    ASSERT_NE(views, nullptr);
    clickOn(*views->firstTouchButton);
    stepFrames(40);
    ASSERT_TRUE(views->continueButton->gameObject().activeInHierarchy());
    ASSERT_TRUE(views->planetImage->gameObject().activeInHierarchy());
    shot("choose_game_saved");
    // Screen rows, y down: the services' buttons, the planet, the solar system's picture (720 pixels square at 100
    // a unit, its outer orbit touching its edge).
    const auto screenY = [](engine::Vec3 pWorld) {
        // The solar system is placed in world units, unlike the buttons and the planet, so it goes
        // through the camera to be compared with them in rows of the same 720 x 1280 screen.
        return engine::Camera::main()->worldToScreenPoint(pWorld, {720, 1280}).y;
    };
    const auto planet = views->planetImage->rectTransform().worldCorners();
    const auto service = rectOf(*views->achievementsButton).worldCorners();
    const engine::Transform& decor = views->solarSystem->transform();
    // 720 pixels at 100 a unit are 7.2 units, so the top edge lies 3.6 above the centre, times the
    // scale: at a scale of 0.5 it would be 1.8 above.
    const float decorTop = screenY(decor.position() + engine::Vec3{0, 3.6f * decor.localScale().y, 0});
    // Corner 1 is at the top and corner 0 at the bottom, with y upwards; a top corner at 900
    // becomes row 380.
    const float planetTop = 1280 - planet[1].y;
    const float planetBottom = 1280 - planet[0].y;
    // A larger row is further down, so the planet's top must not come before the lower edge of the
    // service button, nor its bottom go past the top of the decor.
    EXPECT_GE(planetTop, 1280 - service[0].y) << "under the services' row";
    EXPECT_LE(planetBottom, decorTop) << "over the solar system's top orbit";
}

TEST_F(TitleScreensShotTest, ThePausePopupAndItsOptionsAreDrawnOverThePlanet)
{
    scenerun::SdlGameSession session(mFolder, 3);
    ASSERT_TRUE(session.started());
    // The key goes down and up in different frames, so one whole frame sees it held. The 40 frames
    // after the release give the popup time to open before it is checked and drawn.
    engine::Input::inject(engine::InputEvent::keyDown(engine::Key::Back));
    stepFrames(1);
    engine::Input::inject(engine::InputEvent::keyUp(engine::Key::Back));
    stepFrames(40);
    ASSERT_TRUE(ScreenUI::Instance->popupPause->gameObject().activeSelf());
    shot("pause");
    clickOn(*ScreenUI::Instance->currentMissionUI->optionsButton);
    shot("pause_options");
}

}  // namespace
