// The title played by touch alone, started as the game starts (no flag): from the first frame through the
// choice of a game, a mode, a mission and a species to the landed ship, the tutorial's first touch, and the back
// bar stepping back through the screens.

#include "app/NewGameStart.h"
#include "app/TitleScene.h"
#include "data/LinkText.h"
#include "game/GameManager.h"
#include "game/save/SaveType_PlayerInfo.h"
#include "model/GameInfo.h"
#include "model/PlayerInfo.h"
#include "model/Scenario.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/io/SaveFile.h"
#include "platform/io/TempFolder.h"
#include "platform/io/UserDir.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/EndlessList.h"
#include "platform/ui/Toggle.h"
#include "screens/CarousselButton.h"
#include "screens/CarousselMenu.h"
#include "screens/CarrousselChooseMission.h"
#include "screens/ChooseFaction.h"
#include "screens/ChooseMissionUI.h"
#include "screens/EncyclopediaElement.h"
#include "screens/EncyclopediaUI.h"
#include "screens/Options.h"
#include "support/SceneDriver.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using driver::SceneDriver;
using GROUP = TitlePort::GROUP;
using SCENARIO = Constants::SCENARIO_NAME;
using CIV = Constants::CIV_TYPES;

// Drives the title with taps, a key and opened links, and checks which menus are shown, what the
// profile holds in memory and on disk, and which game lands. Unless it wants a new player, a test
// first stores a profile that has played the tutorial, then starts the driver, runs a frame and
// goes on from the first touch. Saves go to a temporary folder, and the profile, shared by the
// whole process, is blanked after each test.
class TitleByTouchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SceneDriver::resetViews();
        engine::UserDir::configure(folder.path, {});
    }
    void TearDown() override
    {
        // The driver is ended first, while its folder still exists and before the profile is
        // replaced, so the running game does not see the profile change under it.
        run.reset();
        PlayerInfo::Instance() = PlayerInfo();
    }
    // A player who has played the tutorial: the first touch opens the choice of a game.
    static void tutorialPlayed()
    {
        // The shared instance is set before the save, which takes no argument and so has to find
        // the profile there. Tests call this before they start the driver. The score of 100 is
        // looked for again in the file at the end of the options test.
        PlayerInfo played;
        played.UpdateHighscore(100, 10, CIV::BEAR, SCENARIO::TUTORIAL);
        PlayerInfo::Instance() = played;
        ASSERT_TRUE(GameManager::SavePlayerInfo());
    }
    // Throws where a test would use an ASSERT macro, because those return without a value and this
    // function must give back a reference. Call it again once the title has been rebuilt, since
    // views kept from before belong to the old one.
    TitleUI& views()
    {
        TitleUI* found = SceneDriver::titleViews();
        if (!found) {
            throw std::runtime_error("no title views");
        }
        return *found;
    }
    static bool shown(engine::Component& pPart) { return pPart.gameObject().activeInHierarchy(); }
    // Looks for the landing before each frame and once more after the loop, so that a landing on
    // the very last frame counts. The limit is counted in steps of STEP, not on a clock. With 0
    // seconds no frame is run and the present state is returned.
    static bool landWithin(float pSeconds)
    {
        for (float elapsed = 0; elapsed < pSeconds; elapsed += SceneDriver::STEP) {
            if (app::NewGameStart::landed()) {
                return true;
            }
            SceneDriver::frame();
        }
        return app::NewGameStart::landed();
    }

    test::TempFolder folder{"title-touch"};
    std::optional<SceneDriver> run;
};

TEST_F(TitleByTouchTest, ANewGameIsReachedByTouchFromTheFirstFrameToTheLandedShip)
{
    tutorialPlayed();
    run.emplace(3);
    SceneDriver::frame();
    ASSERT_TRUE(shown(*views().firstTouchButton));
    EXPECT_FALSE(shown(*views().newGameButton));

    SceneDriver::tap(*views().firstTouchButton);
    ASSERT_TRUE(shown(*views().newGameButton)) << "the first touch opens the choice of a game";
    EXPECT_FALSE(shown(*views().continueButton)) << "no game to continue";
    EXPECT_TRUE(shown(*views().encyclopediaButton));
    EXPECT_TRUE(shown(*views().backButton));

    SceneDriver::tap(*views().newGameButton);
    ASSERT_TRUE(shown(*views().modesButton));
    SceneDriver::tap(*views().modesButton);
    ChooseMissionUI& missions = *views().missions;
    CarrousselChooseMission& card = *missions.chooseMission;
    ASSERT_TRUE(shown(missions));
    // The toggles are picked by the scenario's enum value, so their number is checked before they
    // are indexed.
    ASSERT_EQ(card.listOfToggles.size(), static_cast<std::size_t>(Constants::NB_SCENARIO_MODE));
    EXPECT_TRUE(shown(*card.listOfToggles[static_cast<std::size_t>(SCENARIO::CUSTOM)]));
    EXPECT_FALSE(shown(*card.verticalMenu)) << "the modes are toggles, not the challenges' column";
    SceneDriver::tap(*card.listOfToggles[static_cast<std::size_t>(SCENARIO::BUILDER)]);
    ASSERT_TRUE(card.scenario);
    EXPECT_EQ(card.scenario->name, SCENARIO::BUILDER);

    SceneDriver::tap(*card.buttonChoose);
    ChooseFaction& faction = *views().faction;
    ASSERT_TRUE(shown(faction)) << "the mission's card leaves the species open";
    ASSERT_FALSE(faction.buttons.empty());
    // The button is found by its object name, which ends in the species' enum number, so its place
    // in the column does not matter. If none matches, owl stays null and the assertion stops the
    // test before the tap.
    engine::Button* owl = nullptr;
    for (engine::Button* button : faction.buttons) {
        if (button->gameObject().name() == "Species " + std::to_string(static_cast<int>(CIV::OWL))) {
            owl = button;
        }
    }
    ASSERT_NE(owl, nullptr);
    SceneDriver::tap(*owl);
    // The column turns the owl up to its top cell.
    SceneDriver::frames(40);
    EXPECT_EQ(faction.chosen(), CIV::OWL);
    ASSERT_NE(faction.carousselMenu->currentButton, nullptr);
    EXPECT_EQ(faction.carousselMenu->currentButton->ActionValue(), static_cast<int>(CIV::OWL));

    SceneDriver::tap(*faction.startButton);
    ASSERT_TRUE(landWithin(app::NewGameStart::MAX_SECONDS));
    const GameInfo& game = *GameInfo::Instance();
    EXPECT_EQ(game.CurrentScenarioName(), SCENARIO::BUILDER);
    EXPECT_EQ(game.playerFaction, CIV::OWL);
}

TEST_F(TitleByTouchTest, TheFirstTouchOfANewPlayerLandsTheTutorial)
{
    // No profile is stored here, unlike in the other tests: that is what makes the first touch
    // lead to the tutorial and not to the choice of a game.
    run.emplace(4);
    SceneDriver::frame();
    SceneDriver::tap(*views().firstTouchButton);
    ASSERT_TRUE(landWithin(app::NewGameStart::MAX_SECONDS));
    EXPECT_EQ(GameInfo::Instance()->CurrentScenarioName(), SCENARIO::TUTORIAL);
}

TEST_F(TitleByTouchTest, TheBackBarStepsBackThroughTheScreensToTheHome)
{
    tutorialPlayed();
    run.emplace(5);
    SceneDriver::frame();
    SceneDriver::tap(*views().firstTouchButton);
    SceneDriver::tap(*views().newGameButton);
    SceneDriver::tap(*views().challengesButton);
    ASSERT_TRUE(shown(*views().missions));
    ASSERT_TRUE(views().missions->chooseMission->scenario);
    EXPECT_EQ(views().missions->chooseMission->scenario->name, SCENARIO::MISSION_FREE) << "the column's top cell";

    // Three taps undo the three that led here, one screen at a time: from the missions to the
    // modes and challenges, to the choice of a game, to the home, where the bar itself disappears.
    SceneDriver::tap(*views().backButton);
    EXPECT_TRUE(shown(*views().modesButton));
    EXPECT_FALSE(shown(*views().missions));
    SceneDriver::tap(*views().backButton);
    EXPECT_TRUE(shown(*views().newGameButton));
    SceneDriver::tap(*views().backButton);
    EXPECT_TRUE(shown(*views().firstTouchButton));
    EXPECT_FALSE(shown(*views().backButton));
}

// The choice of a game's encyclopedia button opens the panel over the hidden menus; its close button and the back
// key each give the choice of a game back (not the home behind it).
TEST_F(TitleByTouchTest, TheEncyclopediaOpensFromTheChoiceOfAGameAndClosesBackToIt)
{
    tutorialPlayed();
    run.emplace(6);
    SceneDriver::frame();
    SceneDriver::tap(*views().firstTouchButton);
    ASSERT_TRUE(shown(*views().encyclopediaButton)) << "the choice of a game offers the encyclopedia";
    ASSERT_NE(views().encyclopedia, nullptr);
    EncyclopediaUI& panel = *views().encyclopedia;
    engine::Transform* close = panel.transform().find("Close");
    ASSERT_NE(close, nullptr);

    const std::vector<std::string> ways = {"close button", "back key"};
    // The second pass starts where the first ended, so a close that led elsewhere would also leave
    // it without its button to tap.
    for (const std::string& way : ways) {
        SCOPED_TRACE(way);
        SceneDriver::tap(*views().encyclopediaButton);
        SceneDriver::frames(5);
        ASSERT_TRUE(shown(panel));
        EXPECT_FALSE(shown(*views().newGameButton)) << "the menus hide under the panel";
        if (way == "close button") {
            SceneDriver::tap(*close->gameObject().getComponent<engine::Button>());
        } else {
            // The key goes down and up on different frames, so the press is handled before the
            // release arrives. The five frames below take in the release.
            engine::Input::inject(engine::InputEvent::keyDown(engine::Key::Back));
            SceneDriver::frame();
            engine::Input::inject(engine::InputEvent::keyUp(engine::Key::Back));
        }
        SceneDriver::frames(5);
        EXPECT_FALSE(shown(panel));
        EXPECT_TRUE(shown(*views().newGameButton)) << "the choice of a game is back";
        EXPECT_TRUE(shown(*views().encyclopediaButton));
    }
}

// Over the title no game controller opens the links: the panel's own (its breadcrumb, an entry's text) open their
// page over the title all the same.
TEST_F(TitleByTouchTest, TheEncyclopediasLinksOpenTheirEntriesOverTheTitle)
{
    tutorialPlayed();
    run.emplace(6);
    SceneDriver::frame();
    SceneDriver::tap(*views().firstTouchButton);
    SceneDriver::tap(*views().encyclopediaButton);
    EncyclopediaUI& panel = *views().encyclopedia;
    ASSERT_TRUE(shown(panel));
    // The hook is checked before it is called, since calling an empty one would break off the test
    // instead of failing an expectation.
    ASSERT_TRUE(LinkText::openLink) << "the title's links lead somewhere";
    LinkText::openLink("ENCYCLOPEDIA-RESOURCES-STONE");
    SceneDriver::frame();
    ASSERT_NE(panel.currentEncyclopediaElement, nullptr);
    EXPECT_EQ(panel.currentEncyclopediaElement->link, "ENCYCLOPEDIA-RESOURCES-STONE");
    // The breadcrumb's first link leads home.
    LinkText::openLink("ENCYCLOPEDIA");
    SceneDriver::frame();
    EXPECT_TRUE(panel.firstPage->activeSelf());
    EXPECT_FALSE(shown(*views().newGameButton)) << "the menus stay hidden under it";
    SceneDriver::tap(*panel.closeButton);
    EXPECT_TRUE(shown(*views().newGameButton));
}

TEST_F(TitleByTouchTest, AnOptionChangedOnTheTitleIsInTheSaveOnceThePanelIsLeft)
{
    tutorialPlayed();
    run.emplace(6);
    SceneDriver::frame();
    SceneDriver::tap(*views().firstTouchButton);
    SceneDriver::tap(*views().optionsButton);
    Options& options = *views().options;
    ASSERT_TRUE(shown(options));
    ASSERT_TRUE(options.musicToggle->isOn());
    SceneDriver::tap(*options.musicToggle);
    SceneDriver::tap(*options.temperatureButtons[2]);
    EXPECT_FALSE(PlayerInfo::Instance().MusicOn());
    // Read from the file while the panel is still open: memory already says that the music is off,
    // the file still says that it is on.
    const auto before = engine::SaveFile(Constants::SAVE_FILENAME).load<PlayerInfo>("PlayerInfo");
    ASSERT_TRUE(before);
    EXPECT_TRUE(before->MusicOn()) << "written when the panel is left, not at each tap";

    SceneDriver::tap(*views().backButton);
    EXPECT_TRUE(shown(*views().newGameButton));
    // Loaded afresh after the panel is left, so the values below come from the disk and not from
    // memory: music off, KELVIN from the temperature button at index 2, and the score stored at
    // the start.
    const auto stored = engine::SaveFile(Constants::SAVE_FILENAME).load<PlayerInfo>("PlayerInfo");
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->MusicOn());
    EXPECT_EQ(stored->TemperatureMode(), Constants::TEMPERATURE_MODE::KELVIN);
    EXPECT_EQ(stored->getScenarioScore(SCENARIO::TUTORIAL), 100) << "the rest of the profile kept";
}

TEST_F(TitleByTouchTest, ApplyingLandscapeStoresItSavesAndReopensTheTitleTurned)
{
    tutorialPlayed();
    run.emplace(8);
    std::vector<bool> turns;
    // The handler holds a reference to turns, a local, so it has to be taken off before the test
    // ends. The vector keeps both the number of turns and their direction: {true} is a single turn
    // to landscape.
    engine::Screen::setOrientationHandler([&turns](bool pLandscape) { turns.push_back(pLandscape); });
    SceneDriver::frame();
    SceneDriver::tap(*views().firstTouchButton);
    SceneDriver::tap(*views().optionsButton);
    Options& options = *views().options;
    ASSERT_FALSE(options.applyChangeLandscapeModeButton->interactable()) << "nothing to apply yet";
    SceneDriver::tap(*options.isOnLandscapeScreenModeToggle);
    EXPECT_FALSE(PlayerInfo::Instance().isLandscapeMode) << "the toggle alone changes nothing";
    EXPECT_TRUE(turns.empty());
    ASSERT_TRUE(options.applyChangeLandscapeModeButton->interactable());
    SceneDriver::tap(*options.applyChangeLandscapeModeButton);
    // These frames let the title be opened again. From here on options belongs to the former title
    // and must not be used, which is why views() is asked anew below.
    SceneDriver::frames(3);

    EXPECT_TRUE(PlayerInfo::Instance().isLandscapeMode);
    const auto stored = engine::SaveFile(Constants::SAVE_FILENAME).load<PlayerInfo>("PlayerInfo");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->IsLandscapeMode());
    EXPECT_EQ(engine::SceneManager::activeSceneName(), app::TitleScene::NAME);
    EXPECT_TRUE(shown(*views().firstTouchButton)) << "a title built again";
    EXPECT_EQ(turns, std::vector<bool>{true}) << "the window turned once";
    // The screen's orientation and handler are static and would carry over to the next test.
    // Portrait comes back while the handler's vector still exists, then the handler is removed.
    engine::Screen::setLandscape(false);
    engine::Screen::setOrientationHandler({});
}

}  // namespace
