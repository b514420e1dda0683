// The local game services' panels and the games list, opened by their buttons on the title's choice of a game and
// in the pause popup, showing what the services hold, and closed by their ×.

#include "game/ServicesPanels.h"
#include "data/GameServicesSettings.h"
#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "game/GameManager.h"
#include "game/MoreGames.h"
#include "hud/ScreenUI.h"
#include "model/PlayerInfo.h"
#include "platform/core/GameObject.h"
#include "platform/io/TempFolder.h"
#include "platform/io/UserDir.h"
#include "platform/services/LocalGameServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "screens/MissionUI.h"
#include "screens/Popup.h"
#include "screens/ServicesPanelsUI.h"
#include "support/SceneDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using driver::SceneDriver;
using ACHIEVEMENT = Constants::ACHIEVEMENTS;
using SCENARIO = Constants::SCENARIO_NAME;

// Looks up the text the panels should show, so the checks do not depend on the wording of a
// language.
std::string text(std::string_view pKey)
{
    return LocalisationDatabase::Instance().getString(pKey);
}

// The services are filled and installed in SetUp, before a test starts its scene, so the panels
// find the results already there.
class ServicesPanelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SceneDriver::resetViews();
        // Has to come before the save below, which would otherwise not go to the temporary folder.
        engine::UserDir::configure(folder.path, {});
        PlayerInfo played;
        played.UpdateHighscore(100, 10, Constants::CIV_TYPES::BEAR, SCENARIO::TUTORIAL);
        // The same player is put in memory and on disk, so both hold the tutorial's high score.
        PlayerInfo::Instance() = played;
        ASSERT_TRUE(GameManager::SavePlayerInfo());
        services.emplace();
        // Requests to view a panel are passed on to the game's own panels.
        services->setViewer(&ServicesPanels::show);
        engine::GameServices::install(&*services);
        services->signIn(nullptr);
        services->reportAchievementProgress(GameServicesSettings::achievementId(ACHIEVEMENT::COLONIZE_ONE_PLANET), 100,
                                            nullptr);
        // A fractional progress on purpose: the row is expected to show 42.5 as 42%.
        services->reportAchievementProgress(GameServicesSettings::achievementId(ACHIEVEMENT::SCORE), 42.5, nullptr);
        services->reportScore(GameServicesSettings::leaderboardId(SCENARIO::CLASSIC), 1234, nullptr);
    }
    void TearDown() override
    {
        // The order matters: the scene goes first while its services still exist, then the
        // installed pointer is cleared, and only then is the object behind it destroyed.
        run.reset();
        engine::GameServices::install(nullptr);
        services.reset();
        // The player is a singleton that outlives the fixture, so its scores must not leak into
        // the next test.
        PlayerInfo::Instance() = PlayerInfo();
    }

    static ServicesPanelsUI& panels()
    {
        const auto found = engine::findObjectsOfType<ServicesPanelsUI>();
        if (found.empty()) {
            // A function returning a reference has nothing to give back here; the test framework
            // reports the exception as a failure.
            throw std::runtime_error("no services panels");
        }
        return *found.front();
    }
    static void close(engine::GameObject& pPanel)
    {
        SceneDriver::tap(*pPanel.transform().find("Close")->gameObject().getComponent<engine::Button>());
    }
    // Gives the text of the first row containing the name, or an empty string. Searching that
    // empty string finds nothing, so a missing row fails the caller's check too.
    static std::string rowOf(const std::vector<engine::Label*>& pRows, std::string_view pName)
    {
        for (const engine::Label* row : pRows) {
            if (row->text().find(pName) != std::string::npos) {
                return row->text();
            }
        }
        return {};
    }
    // Each button opens its panel alone, showing what the services hold, and the × closes it.
    static void opensAndCloses(engine::Button& pAchievements, engine::Button& pLeaderboards, engine::Button& pGames)
    {
        ServicesPanelsUI& shown = panels();
        // Its list is asked of a port nothing listens on.
        shown.moreGames->host = "127.0.0.1:1";
        shown.moreGames->scheme = "http";

        SceneDriver::tap(pAchievements);
        ASSERT_TRUE(shown.achievementsPanel->activeInHierarchy());
        // One member of the enumeration is expected to have no row.
        EXPECT_EQ(shown.achievementRows.size(), static_cast<std::size_t>(Constants::ACHIEVEMENTS_MEMBER_COUNT - 1));
        EXPECT_NE(rowOf(shown.achievementRows, text("ACHIEVEMENT_COLONIZE_ONE_PLANET")).find("100%"),
                  std::string::npos);
        EXPECT_NE(rowOf(shown.achievementRows, text("ACHIEVEMENT_SCORE")).find("42%"), std::string::npos);
        // The space before the zero is needed: "100%" also contains "0%", so a completed
        // achievement would pass without it.
        EXPECT_NE(rowOf(shown.achievementRows, text("ACHIEVEMENT_MAYA")).find(" 0%"), std::string::npos);
        close(*shown.achievementsPanel);
        EXPECT_FALSE(shown.isShown());

        SceneDriver::tap(pLeaderboards);
        ASSERT_TRUE(shown.leaderboardsPanel->activeInHierarchy());
        EXPECT_NE(rowOf(shown.leaderboardRows, text(LocalisationKeys::scenarioName(SCENARIO::CLASSIC))).find("1234"),
                  std::string::npos);
        // No score was reported for this scenario, so a dash stands in its place.
        EXPECT_NE(rowOf(shown.leaderboardRows, text(LocalisationKeys::scenarioName(SCENARIO::RAPID))).find("-"),
                  std::string::npos);

        // The leaderboards are deliberately still open here, to see that opening the games list by
        // code hides them.
        GameManager::DiscoverOurGame();
        EXPECT_TRUE(shown.moreGamesPanel->activeInHierarchy());
        EXPECT_FALSE(shown.leaderboardsPanel->activeSelf()) << "one panel at a time";
        close(*shown.moreGamesPanel);
        ASSERT_FALSE(shown.isShown());
        SceneDriver::tap(pGames);
        ASSERT_TRUE(shown.moreGamesPanel->activeInHierarchy());
        // The request needs a few frames to fail before the caption for an empty list can appear.
        SceneDriver::frames(5);
        EXPECT_TRUE(shown.noGamesCaption->activeInHierarchy()) << "no game listed";
        close(*shown.moreGamesPanel);
        EXPECT_FALSE(shown.isShown());
    }

    test::TempFolder folder{"services-panels"};
    // Optional so that SetUp and TearDown decide when it is built and destroyed, rather than the
    // fixture's own lifetime.
    std::optional<engine::LocalGameServices> services;
    std::optional<SceneDriver> run;
};

TEST_F(ServicesPanelsTest, TheTitlesButtonsOpenAndCloseEachPanel)
{
    run.emplace(21);
    SceneDriver::frame();
    TitleUI& views = *SceneDriver::titleViews();
    // The choice of a game, which holds the three buttons, appears only after this first touch.
    SceneDriver::tap(*views.firstTouchButton);
    ASSERT_TRUE(views.achievementsButton->gameObject().activeInHierarchy());
    opensAndCloses(*views.achievementsButton, *views.leaderboardsButton, *views.moreGamesButton);
    EXPECT_TRUE(views.newGameButton->gameObject().activeInHierarchy()) << "the choice of a game stays";
}

TEST_F(ServicesPanelsTest, ThePausePopupsRowOpensAndClosesEachPanelOverThePause)
{
    run.emplace(22);
    run->newGame();
    SceneDriver::frames(5);
    // Press and release are given separate frames so that each is seen; the 40 frames after them
    // let the popup open.
    engine::Input::inject(engine::InputEvent::keyDown(engine::Key::Back));
    SceneDriver::frame();
    engine::Input::inject(engine::InputEvent::keyUp(engine::Key::Back));
    SceneDriver::frames(40);
    ASSERT_TRUE(ScreenUI::Instance->popupPause->gameObject().activeSelf());
    MissionUI& mission = *ScreenUI::Instance->currentMissionUI;
    opensAndCloses(*mission.achievementsButton, *mission.leaderboardsButton, *mission.moreGamesButton);
    EXPECT_TRUE(ScreenUI::Instance->popupPause->gameObject().activeSelf()) << "the pause stays open under them";

    // Closing the pause with a panel open closes the panel too: none is left over the planet.
    SceneDriver::tap(*mission.achievementsButton);
    ASSERT_TRUE(panels().isShown());
    // The pause is hidden directly, with the achievements panel still open above it.
    ScreenUI::Instance->popupPause->hide();
    SceneDriver::frames(40);
    EXPECT_FALSE(panels().isShown());
}

}  // namespace
