// The encyclopedia drawn by the SDL backend on real frames of a mid-game save written by the headless driver and
// continued from the title, reached as the player reaches it
// (a new level's structure in the ascension popup, then the breadcrumb's first link), written as pictures to be
// looked at (ORBOLITH_SHOTS).
#include "data/LinkText.h"
#include "hud/CommonBottomUI.h"
#include "hud/ScreenManager.h"
#include "model/GameInfo.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/EncyclopediaElement.h"
#include "screens/EncyclopediaUI.h"
#include "screens/PopupAscention.h"
#include "support/SdlGameSession.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class EncyclopediaShotTest : public scenerun::SdlSceneTest {
protected:
    void shot(const std::string& pName)
    {
        EXPECT_TRUE(scenerun::SdlGameSession::screenshot(mFolder / (pName + ".png"))) << pName;
    }
};

TEST_F(EncyclopediaShotTest, AStructuresPageWithItsEntryExpandedAndTheHomePage)
{
    ASSERT_TRUE(scenerun::writeMidGameSave(mFolder, 5));
    scenerun::SdlGameSession run(mFolder, 5, scenerun::Input::Live, {}, scenerun::Start::SavedGame);
    ASSERT_TRUE(run.started());
    CommonBottomUI& bar = *ScreenManager::Instance->commonBottomUI;
    stepFrames(40);
    clickOn(*bar.ascentionButton);
    stepFrames(30);
    PopupAscention& ascension = *PopupAscention::instance;
    clickOn(*ascension.upgradeButton);
    stepFrames(200);
    ASSERT_TRUE(ascension.newLevelGroup->activeSelf());
    ASSERT_FALSE(ascension.listOfStructuresUnlocked.empty());
    clickOn(*ascension.listOfStructuresUnlocked.front());
    stepFrames(90);
    EncyclopediaUI& panel = *EncyclopediaUI::instance;
    ASSERT_TRUE(panel.gameObject().activeInHierarchy());
    ASSERT_NE(panel.currentEncyclopediaElement, nullptr);
    EXPECT_TRUE(panel.currentEncyclopediaElement->content->activeSelf());
    shot("encyclopedia_page");

    // The breadcrumb's first link leads home.
    LinkText::openLink("ENCYCLOPEDIA");
    stepFrames(30);
    EXPECT_TRUE(panel.firstPage->activeSelf());
    shot("encyclopedia_home");
}

}  // namespace
