// The research screen and the ascension popup drawn by the SDL backend on real frames of a seeded new game, reached
// as the player reaches them (the bottom bar's buttons, a touch on a research), written as pictures to be looked at
// (ORBOLITH_SHOTS).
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

using RES = Constants::RESOURCE_TYPES;

class ResearchShotTest : public scenerun::SdlSceneTest {
protected:
    void shot(const std::string& pName)
    {
        EXPECT_TRUE(scenerun::SdlGameSession::screenshot(mFolder / (pName + ".png"))) << pName;
    }
    static void give(RES pType, int pQuantity)
    {
        GameInfo::Instance()->allResources.addPrimaryResource(static_cast<int>(pType), pQuantity, false);
    }
};

TEST_F(ResearchShotTest, TheGridItsDetailPopupAndBothAscensionPages)
{
    scenerun::SdlGameSession run(mFolder, 5);
    ASSERT_TRUE(run.started());
    GameInfo& game = *GameInfo::Instance();
    CommonBottomUI& bar = *ScreenManager::Instance->commonBottomUI;
    // Mid-game: level 4, two researches bought, science to buy a third.
    game.setAscensionLevel(4);
    give(RES::SCIENCE_UNIT, 5000);
    bar.isDisplayingPlanet = false;
    bar.DisplayPlanet();
    stepFrames(40);

    clickOn(*bar.researchButton);
    stepFrames(60);
    ResearchUI& research = *ScreenManager::Instance->researchUI;
    ASSERT_EQ(ScreenManager::Instance->CurrentScreen, Constants::SCREEN_TYPES::RESEARCH_SCREEN);
    ASSERT_GE(research.allResearchButtons.size(), 9u);
    // Two of the open rows' researches the species does not start with.
    std::vector<ResearchButton*> toBuy;
    for (std::size_t i = 0; i < 9 && toBuy.size() < 3; ++i) {
        ResearchButton* button = research.allResearchButtons[i];
        if (game.getResearchLevel(button->researchStruct.researchType) == 0) {
            toBuy.push_back(button);
        }
    }
    ASSERT_EQ(toBuy.size(), 3u);
    for (int i : {0, 1}) {
        clickOn(*toBuy[static_cast<std::size_t>(i)]);
        stepFrames(50);
        research.buyResearch();
        // The popup shrinks away, then the screen's backdrop fades.
        stepFrames(60);
    }
    ASSERT_EQ(game.nbResearchAcquired, 2);
    shot("research_grid");

    clickOn(*toBuy[2]);
    stepFrames(60);
    ASSERT_TRUE(research.popupResearchInfo->gameObject().activeSelf());
    shot("research_detail");
    research.popupResearchInfo->hide();
    stepFrames(40);
    bar.Back();
    stepFrames(70);
    ASSERT_EQ(ScreenManager::Instance->CurrentScreen, Constants::SCREEN_TYPES::PLANET_SCREEN);

    give(RES::ASCENSION, 6000);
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
