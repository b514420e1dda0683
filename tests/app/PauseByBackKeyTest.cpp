// The back key on the planet of a game in play, headless through the scene driver: with nothing over the planet
// it opens the pause popup, a second press closes it, a press that leaves a slot's focus does only that, and the
// popup's buttons resume the game, open the options and go back to the title.

#include "app/TitleScene.h"
#include "hud/ScreenUI.h"
#include "planet/ControleManager.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/io/TempFolder.h"
#include "platform/io/UserDir.h"
#include "platform/ui/Button.h"
#include "screens/MissionUI.h"
#include "screens/Options.h"
#include "screens/Popup.h"
#include "support/SceneDriver.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using driver::SceneDriver;
using STATE = ControleManager::CONTROL_STATE;

// Runs each test in a seeded game of its own, with the user folder pointed at a temporary one.
class PauseByBackKeyTest : public ::testing::Test {
protected:
    // The user folder is set before the driver is built and the game begun, so the run doesn't
    // start on whatever the real user folder holds. The five frames let the new game settle before
    // a test looks at it.
    void SetUp() override
    {
        SceneDriver::resetViews();
        engine::UserDir::configure(folder.path, {});
        run.emplace(7);
        run->newGame();
        SceneDriver::frames(5);
    }
    // Ends the run while the temporary folder still exists.
    void TearDown() override { run.reset(); }

    // One whole press. The key down gets a frame of its own, and the key up is taken during the 40
    // frames that follow, so the next call starts from a released key and counts as a new press.
    static void pressBack()
    {
        engine::Input::inject(engine::InputEvent::keyDown(engine::Key::Back));
        SceneDriver::frame();
        engine::Input::inject(engine::InputEvent::keyUp(engine::Key::Back));
        // Past the popup's opening or closing.
        SceneDriver::frames(40);
    }
    static bool pauseShown() { return ScreenUI::Instance->popupPause->gameObject().activeSelf(); }
    static MissionUI& mission() { return *ScreenUI::Instance->currentMissionUI; }

    // Declared before the run: members are destroyed in reverse order, so the folder outlives the
    // driver.
    test::TempFolder folder{"pause"};
    // Optional, so that the driver is built in SetUp, after the user folder is configured, and not
    // with the fixture.
    std::optional<SceneDriver> run;
};

TEST_F(PauseByBackKeyTest, TheBackKeyOpensThePauseOnThePlanetAndASecondPressClosesIt)
{
    ASSERT_EQ(ControleManager::Instance->ControlState(), STATE::NORMAL);
    pressBack();
    ASSERT_TRUE(pauseShown());
    // The time scale is 0 while the popup is up, yet the second press must still close it, so
    // neither the key nor the closing may wait on scaled time.
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    pressBack();
    EXPECT_FALSE(pauseShown());
    EXPECT_EQ(ControleManager::Instance->ControlState(), STATE::NORMAL);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(PauseByBackKeyTest, APressThatLeavesASlotsFocusDoesNotAlsoOpenThePause)
{
    SlotView* slot = PlanetView::Instance->slotViewAt(0);
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(ControleManager::Instance->SelectSlot(*slot));
    ASSERT_EQ(ControleManager::Instance->ControlState(), STATE::SLOT_FOCUS);
    pressBack();
    // Checks only that the focus was left, not which state comes next.
    EXPECT_NE(ControleManager::Instance->ControlState(), STATE::SLOT_FOCUS);
    EXPECT_FALSE(pauseShown());
}

TEST_F(PauseByBackKeyTest, ThePopupsButtonsResumeOpenTheOptionsAndGoBackToTheTitle)
{
    pressBack();
    ASSERT_TRUE(pauseShown());
    SceneDriver::tap(*mission().resumeButton);
    SceneDriver::frames(40);
    EXPECT_FALSE(pauseShown());
    EXPECT_EQ(ControleManager::Instance->ControlState(), STATE::NORMAL);

    pressBack();
    SceneDriver::tap(*mission().optionsButton);
    Options* options = ScreenUI::Instance->popupPause->gameObject().getComponentInChildren<Options>(true);
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->gameObject().activeInHierarchy());
    engine::Transform* close = options->transform().find("Close");
    ASSERT_NE(close, nullptr);
    SceneDriver::tap(*close->gameObject().getComponent<engine::Button>());
    // The options' own flag is read here, so a popup hidden around them would not pass for options
    // that closed. The popup has to stay up anyway, as its title button is tapped next.
    EXPECT_FALSE(options->gameObject().activeSelf());

    SceneDriver::tap(*mission().titleButton);
    SceneDriver::frames(10);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), app::TitleScene::NAME);
}

}  // namespace
