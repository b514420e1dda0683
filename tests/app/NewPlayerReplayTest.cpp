// A new player's first path, drawn by the SDL backend with fixed frames from a fresh player folder and played by
// touch and the back key: the title's first touch lands the tutorial, the back key pauses it, the player gives
// up, leaves the end screen for the title, and starts a challenge that leaves the species open with a species of
// their own, up to the landed ship. The path is recorded, replayed, and every frame of the replay compared with
// the recording's.

#include "app/NewGameStart.h"
#include "app/TitleScene.h"
#include "hud/ScreenUI.h"
#include "model/GameInfo.h"
#include "model/Scenario.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "screens/CarrousselChooseMission.h"
#include "screens/ChooseFaction.h"
#include "screens/ChooseMissionUI.h"
#include "screens/MissionUI.h"
#include "screens/Popup.h"
#include "screens/TitleUI.h"
#include "screens/VictoryUI.h"
#include "support/SdlGameSession.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using SCENARIO = Constants::SCENARIO_NAME;
using CIV = Constants::CIV_TYPES;

// Each step of walk() pairs a gesture with a wait for the state it should bring about, so the next
// tap lands on views already seen active. The static predicates look up the scene and the
// singletons afresh at each poll, which lets one wait span a change of scene. expectReplayedFrames
// receives walk() as a callable and does the comparing, so walk() holds the input and the checks
// on state along the way.
constexpr CIV SPECIES = CIV::BEAR;

class NewPlayerReplayTest : public scenerun::DigestedSceneTest {
protected:
    // A null part counts as not shown, so a view that does not exist yet can be polled. An active
    // button under a hidden parent is not shown either.
    static bool shown(engine::Component* pPart) { return pPart && pPart->gameObject().activeInHierarchy(); }
    static TitleUI* title() { return driver::SceneDriver::titleViews(); }
    // True for the title as a new player meets it. The return from the end screen needs another
    // condition, because firstTouchButton is hidden by then. title() is tested before it is
    // dereferenced, as the scene's name alone does not prove that its views exist.
    static bool onTitle()
    {
        return engine::SceneManager::activeSceneName() == app::TitleScene::NAME && title() &&
               shown(title()->firstTouchButton);
    }
    // ScreenUI::Instance may be null here, but once it is set its popupPause must be set too.
    static bool pauseShown() { return ScreenUI::Instance && ScreenUI::Instance->popupPause->gameObject().activeSelf(); }
    static bool endShown() { return ScreenUI::Instance && shown(ScreenUI::Instance->victoryUI); }

    // Pictures are written while recording and when ORBOLITH_SHOTS is set to any value, even an
    // empty one. A replay skips them and leaves the recording's pictures in place.
    void shot(const char* pName)
    {
        if (mMode == Mode::Record && std::getenv("ORBOLITH_SHOTS")) {
            EXPECT_TRUE(scenerun::SdlGameSession::screenshot(mFolder / (std::string(pName) + ".png"))) << pName;
        }
    }

    // ASSERT_TRUE returns from walk() on failure, so the dereferences after each wait are not
    // reached when the wait runs out.
    void walk()
    {
        ASSERT_TRUE(until(onTitle)) << "the title's first frame";
        EXPECT_FALSE(shown(title()->newGameButton));
        shot("new_player_title");

        tap(*title()->firstTouchButton);
        // A launch is given its own limit, MAX_SECONDS, in place of the default limit of until().
        ASSERT_TRUE(until(app::NewGameStart::landed, app::NewGameStart::MAX_SECONDS)) << "the tutorial lands";
        EXPECT_EQ(GameInfo::Instance()->CurrentScenarioName(), SCENARIO::TUTORIAL) << "a new player's first touch";
        frames(10);
        shot("new_player_tutorial");

        backKey();
        ASSERT_TRUE(until(pauseShown)) << "the back key pauses the tutorial";
        frames(40);
        // Game time stands still from here, so the waits that follow are counted in frames, which
        // go on.
        EXPECT_EQ(engine::Time::timeScale(), 0.f);
        MissionUI& card = *ScreenUI::Instance->currentMissionUI;
        ASSERT_TRUE(shown(card.buttonGiveUp));
        shot("new_player_pause");

        tap(*card.buttonGiveUp);
        ASSERT_TRUE(until(endShown)) << "giving up shows the end";
        frames(40);
        EXPECT_FALSE(pauseShown());
        shot("new_player_end");

        tap(*ScreenUI::Instance->victoryUI->buttonTitle);
        // onTitle() would not become true here: it asks for the first touch button, while a
        // returning player gets the choice of a game.
        ASSERT_TRUE(until([] {
            return engine::SceneManager::activeSceneName() == app::TitleScene::NAME && title() &&
                   shown(title()->newGameButton);
        })) << "the end screen leads back to the title, at the choice of a game";
        EXPECT_FALSE(shown(title()->firstTouchButton));
        EXPECT_EQ(engine::Time::timeScale(), 1.f) << "game time runs again, or the next launch never loads";
        frames(10);
        shot("new_player_title_again");

        tap(*title()->newGameButton);
        ASSERT_TRUE(until([] { return shown(title()->challengesButton); }));
        tap(*title()->challengesButton);
        ASSERT_TRUE(until([] { return shown(title()->missions); }));
        frames(20);
        CarrousselChooseMission& challenge = *title()->missions->chooseMission;
        ASSERT_TRUE(challenge.scenario);
        EXPECT_EQ(challenge.scenario->name, SCENARIO::MISSION_FREE) << "the column's top cell";
        EXPECT_EQ(challenge.scenario->startCivType, CIV::NONE) << "a challenge that leaves the species open";
        shot("new_player_challenges");

        tap(*challenge.buttonChoose);
        ChooseFaction& faction = *title()->faction;
        ASSERT_TRUE(until([&faction] { return shown(&faction); })) << "the species to choose";
        // The button is found by its object's name, "Species " followed by the enum's integer
        // value, so a change to either the naming or the enum shows up as a null pointer at the
        // check below.
        engine::Button* species = nullptr;
        for (engine::Button* button : faction.buttons) {
            if (button->gameObject().name() == "Species " + std::to_string(static_cast<int>(SPECIES))) {
                species = button;
            }
        }
        ASSERT_NE(species, nullptr);
        tap(*species);
        // The column turns the species up to its top cell.
        frames(40);
        EXPECT_EQ(faction.chosen(), SPECIES);
        shot("new_player_species");

        tap(*faction.startButton);
        ASSERT_TRUE(until(app::NewGameStart::landed, app::NewGameStart::MAX_SECONDS)) << "the challenge lands";
        EXPECT_EQ(GameInfo::Instance()->CurrentScenarioName(), SCENARIO::MISSION_FREE);
        EXPECT_EQ(GameInfo::Instance()->playerFaction, SPECIES);
        frames(10);
        shot("new_player_landed");
    }
};

TEST_F(NewPlayerReplayTest, ANewPlayersPathReplaysToTheSameFrames)
{
    expectReplayedFrames(11, scenerun::Start::Title, [this] { walk(); });
}

}  // namespace
