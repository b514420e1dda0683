// The research screen and the ascension popup drawn by the SDL backend on real frames of a mid-game save written by
// the headless driver and continued from the title, reached as the player reaches them (the bottom bar's buttons, a
// touch on a research), written as pictures to be looked at (ORBOLITH_SHOTS).
#include "hud/CommonBottomUI.h"
#include "hud/ScreenManager.h"
#include "model/GameInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "screens/PopupAscention.h"
#include "screens/PopupResearchInfo.h"
#include "screens/ResearchButton.h"
#include "screens/ResearchUI.h"
#include "support/SdlGameSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ResearchShotTest : public scenerun::SdlSceneTest {
protected:
    void shot(const std::string& pName)
    {
        EXPECT_TRUE(scenerun::SdlGameSession::screenshot(mFolder / (pName + ".png"))) << pName;
    }
};

TEST_F(ResearchShotTest, TheGridItsDetailPopupAndBothAscensionPages)
{
    // Mid-game: level 4, two researches bought, science to buy more and the points for the next level.
    ASSERT_TRUE(scenerun::writeMidGameSave(mFolder, 5));
    scenerun::SdlGameSession run(mFolder, 5, scenerun::Input::Live, {}, scenerun::Start::SavedGame);
    ASSERT_TRUE(run.started());
    GameInfo& game = *GameInfo::Instance();
    CommonBottomUI& bar = *ScreenManager::Instance->commonBottomUI;
    ASSERT_EQ(game.AscensionLevel(), 4);
    ASSERT_EQ(game.nbResearchAcquired, 2);
    stepFrames(40);

    clickOn(*bar.researchButton);
    stepFrames(60);
    ResearchUI& research = *ScreenManager::Instance->researchUI;
    ASSERT_EQ(ScreenManager::Instance->CurrentScreen, Constants::SCREEN_TYPES::RESEARCH_SCREEN);
    ASSERT_GE(research.allResearchButtons.size(), 9u);
    // Two of the open rows' researches not bought yet: one to buy, one to show.
    std::vector<ResearchButton*> toBuy;
    for (std::size_t i = 0; i < 9 && toBuy.size() < 2; ++i) {
        ResearchButton* button = research.allResearchButtons[i];
        if (game.getResearchLevel(button->researchStruct.researchType) == 0) {
            toBuy.push_back(button);
        }
    }
    ASSERT_EQ(toBuy.size(), 2u);
    clickOn(*toBuy[0]);
    stepFrames(50);
    clickOn(*research.popupResearchInfo->buyResearchButton);
    // The popup shrinks away, then the screen's backdrop fades.
    stepFrames(60);
    ASSERT_EQ(game.nbResearchAcquired, 3);
    shot("research_grid");

    clickOn(*toBuy[1]);
    stepFrames(60);
    ASSERT_TRUE(research.popupResearchInfo->gameObject().activeSelf());
    shot("research_detail");
    research.popupResearchInfo->hide();
    stepFrames(40);
    bar.Back();
    stepFrames(70);
    ASSERT_EQ(ScreenManager::Instance->CurrentScreen, Constants::SCREEN_TYPES::PLANET_SCREEN);

    clickOn(*bar.ascentionButton);
    stepFrames(30);
    PopupAscention& ascension = *PopupAscention::instance;
    ASSERT_TRUE(ascension.gameObject().activeSelf());
    ASSERT_TRUE(ascension.upgradeButton->gameObject().activeInHierarchy());
    shot("ascension_level");
    clickOn(*ascension.upgradeButton);
    stepFrames(200);
    ASSERT_TRUE(ascension.newLevelGroup->activeSelf());
    EXPECT_EQ(game.AscensionLevel(), 5);
    shot("ascension_new_level");
}

}  // namespace
