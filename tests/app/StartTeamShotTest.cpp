// The start-team page, a species' details, the loading view and the game services' panels drawn by the SDL backend
// under its offscreen driver, each reached by clicks as the window sends them, and written as PNGs.

#include "app/NewGameStart.h"
#include "data/GameServicesSettings.h"
#include "game/GameManager.h"
#include "game/MoreGames.h"
#include "game/ServicesPanels.h"
#include "hud/ScreenUI.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/services/LocalGameServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "screens/CarrousselChooseMission.h"
#include "screens/ChooseAvailableCiv.h"
#include "screens/ChooseFaction.h"
#include "screens/ChooseMissionUI.h"
#include "screens/ChooseStartTeamBt.h"
#include "screens/MissionUI.h"
#include "screens/Popup.h"
#include "screens/PopupChooseFaction.h"
#include "screens/ServicesPanelsUI.h"
#include "support/SdlGameSession.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

namespace fs = std::filesystem;
using CIV = Constants::CIV_TYPES;

class StartTeamShotTest : public scenerun::SdlSceneTest {
protected:
    // The installed pointer refers to the object inside the optional, so it is withdrawn before
    // that object is destroyed. The other order would leave the game services dangling while the
    // scene is taken down.
    void TearDown() override
    {
        engine::GameServices::install(nullptr);
        services.reset();
        scenerun::SdlSceneTest::TearDown();
    }
    // Relies on each panel having a child named "Close" that carries the button; a missing child
    // would be dereferenced as null.
    static void closePanel(engine::GameObject& pPanel)
    {
        clickOn(*pPanel.transform().find("Close")->gameObject().getComponent<engine::Button>());
    }
    // A failed ASSERT here only leaves this helper, and the calling test goes on to its next
    // picture.
    void shot(const char* pName)
    {
        const fs::path file = mFolder / (std::string("team_") + pName + ".png");
        ASSERT_TRUE(scenerun::SdlGameSession::screenshot(file));
        EXPECT_GT(fs::file_size(file), 0U);
    }
    // Local services that hold a few results, shown in the panels.
    void servicesWithResults()
    {
        // The object is built in place and its address handed out below, so it must not be
        // emplaced again while installed.
        services.emplace();
        services->setViewer(&ServicesPanels::show);
        engine::GameServices::install(&*services);
        services->signIn(nullptr);
        // One achievement at 100 and another at 40 give the panel two different states of progress
        // to draw.
        services->reportAchievementProgress(
            GameServicesSettings::achievementId(Constants::ACHIEVEMENTS::COLONIZE_ONE_PLANET), 100, nullptr);
        services->reportAchievementProgress(GameServicesSettings::achievementId(Constants::ACHIEVEMENTS::SCORE), 40,
                                            nullptr);
        services->reportScore(GameServicesSettings::leaderboardId(Constants::SCENARIO_NAME::CLASSIC), 1234, nullptr);
    }
    // Points the list of games at a port of the local machine, so the picture does not depend on
    // an outside server. It reaches only panels that exist already, so call it after the scene is
    // loaded and before the list is opened.
    static void quietGamesList()
    {
        for (ServicesPanelsUI* panels : engine::findObjectsOfType<ServicesPanelsUI>()) {
            panels->moreGames->host = "127.0.0.1:1";
            panels->moreGames->scheme = "http";
        }
    }

    // Optional so that TearDown can choose the moment of destruction, after the services are
    // uninstalled.
    std::optional<engine::LocalGameServices> services;
};

TEST_F(StartTeamShotTest, TheStartTeamItsDetailsTheLoadingViewAndTheServicesPanelsOfTheTitle)
{
    scenerun::resetScene();
    engine::Tweens::install();
    engine::Physics::install();
    // The backend is given a user folder inside the test's own, and it starts before the player's
    // record is saved below.
    ASSERT_TRUE(engine::SdlBackend::start({.fixedFrame = true, .userDir = mFolder / "user"}));
    engine::SdlBackend::keepFrames(true);
    // A player with a finished tutorial. The record goes both into the singleton and to disk, so
    // the title finds the same history either way.
    PlayerInfo played;
    played.UpdateHighscore(100, 10, CIV::BEAR, Constants::SCENARIO_NAME::TUTORIAL);
    PlayerInfo::Instance() = played;
    ASSERT_TRUE(GameManager::SavePlayerInfo());
    // Installed before the title is loaded, so its views find the services from their first frame.
    servicesWithResults();
    app::NewGameStart::registerScenes();
    app::NewGameStart::loadTitle();
    if (SoundManager::Instance) {
        SoundManager::Instance->useBank(driver::SceneDriver::quickBank());
    }
    stepFrames(10);
    TitleUI* views = driver::SceneDriver::titleViews();
    ASSERT_NE(views, nullptr);
    // The title's panels exist by now, and the list of games has not been opened yet.
    quietGamesList();
    clickOn(*views->firstTouchButton);
    shot("choose_game");
    clickOn(*views->achievementsButton);
    ASSERT_TRUE(views->services->achievementsPanel->activeInHierarchy());
    shot("achievements");
    // Each panel is closed before the next one is opened, so a picture shows one panel at a time.
    closePanel(*views->services->achievementsPanel);
    clickOn(*views->leaderboardsButton);
    ASSERT_TRUE(views->services->leaderboardsPanel->activeInHierarchy());
    shot("leaderboards");
    closePanel(*views->services->leaderboardsPanel);
    clickOn(*views->moreGamesButton);
    stepFrames(10);
    ASSERT_TRUE(views->services->moreGamesPanel->activeInHierarchy());
    shot("more_games");
    closePanel(*views->services->moreGamesPanel);

    clickOn(*views->newGameButton);
    clickOn(*views->modesButton);
    // The toggles are indexed by the scenario's enum value, so their order must follow the enum.
    clickOn(
        *views->missions->chooseMission->listOfToggles[static_cast<std::size_t>(Constants::SCENARIO_NAME::BUILDER)]);
    clickOn(*views->missions->chooseMission->buttonChoose);
    ASSERT_TRUE(views->faction->gameObject().activeInHierarchy());
    shot("species_page");
    clickOn(*views->teamSwitch);
    ChooseAvailableCiv& team = *views->team;
    ASSERT_TRUE(team.gameObject().activeInHierarchy());
    shot("empty");
    // A click on a species only opens its details; the popup's own button adds it to the team.
    // Both species go through the two steps.
    for (const CIV species : {CIV::PENGUIN, CIV::OWL}) {
        for (ChooseStartTeamBt* button : team.speciesButtons) {
            if (button->civType == species) {
                clickOn(*button);
            }
        }
        ASSERT_TRUE(team.popupChooseFaction->gameObject().activeInHierarchy());
        // Taken between the two clicks, while the popup is still up, and once only, for the second
        // species.
        if (species == CIV::OWL) {
            shot("details");
        }
        clickOn(*team.popupChooseFaction->chooseButton);
    }
    shot("two_species");
    clickOn(*team.startButton);
    // The group is checked straight after the click, before the loading has had time to give way
    // to the game.
    EXPECT_TRUE(views->groups[static_cast<std::size_t>(TitlePort::GROUP::LOADING)]->activeInHierarchy());
    shot("loading");
}

TEST_F(StartTeamShotTest, ThePausePopupsServicesRowAndItsPanel)
{
    // Comes before the session, so that the game starts with the services in place.
    servicesWithResults();
    scenerun::SdlGameSession session(mFolder, 3);
    ASSERT_TRUE(session.started());
    quietGamesList();
    // Press and release are sent a frame apart, so that the game sees the key held for one frame.
    engine::Input::inject(engine::InputEvent::keyDown(engine::Key::Back));
    stepFrames(1);
    engine::Input::inject(engine::InputEvent::keyUp(engine::Key::Back));
    // Gives the popup forty frames to open and settle before it is checked and drawn.
    stepFrames(40);
    ASSERT_TRUE(ScreenUI::Instance->popupPause->gameObject().activeSelf());
    shot("pause_row");
    clickOn(*ScreenUI::Instance->currentMissionUI->achievementsButton);
    shot("pause_achievements");
}

}  // namespace
