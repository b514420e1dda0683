// A mid-game save written by the headless driver, continued from the title and played by touch and the back key
// with fixed frames: the bottom bar's research button, a research bought from its card, the ascension popup and its
// level bought, a structure of the new level opened in the encyclopedia, another entry, the encyclopedia's back
// button, its close button, and the back key closing the popup over the planet. Recorded, replayed, and every frame
// of the replay compared with the recording's.
#include "data/Constants.h"
#include "game/GameManager.h"
#include "hud/CommonBottomUI.h"
#include "hud/ScreenManager.h"
#include "model/GameInfo.h"
#include "model/PlayerInfo.h"
#include "planet/ControleManager.h"
#include "planet/MainCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/EncyclopediaElement.h"
#include "screens/EncyclopediaUI.h"
#include "screens/PopupAscention.h"
#include "screens/PopupResearchInfo.h"
#include "screens/ResearchButton.h"
#include "screens/ResearchUI.h"
#include "screens/TitleUI.h"
#include "support/SdlGameSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using RES = Constants::RESOURCE_TYPES;
using STATE = ControleManager::CONTROL_STATE;

// The same seed writes the saved game and starts the replayed session, so the amounts and the
// research on offer are repeatable from one execution to the next.
constexpr std::uint32_t SEED = 13;

// A null part counts as not shown, so a wait can poll a view that does not exist yet. The
// hierarchy is tested, not the part's own flag: an active button under an inactive parent is not
// shown.
bool shown(const engine::Component* pPart)
{
    return pPart && pPart->gameObject().activeInHierarchy();
}

int science()
{
    return GameInfo::Instance()->allResources.getResource(RES::SCIENCE_UNIT)->Quantity();
}

// Whether the node's centre lies on the phone's screen between its top and bottom bars.
bool onScreen(engine::Component& pNode)
{
    // Corners 0 and 2 are diagonal opposites, so the mean of their heights is the centre: 300 and
    // 380 give 340, which is accepted. The limits themselves, 200 and 1080, are rejected, and the
    // horizontal position is not looked at.
    const auto corners = pNode.gameObject().getComponent<engine::RectTransform>()->worldCorners();
    const float y = (corners[0].y + corners[2].y) / 2;
    return y > 200 && y < 1080;
}

// The saved game is written once under mFolder, and each run gets its own copy before its session
// starts. The walk is one chain: every step starts from the screen the previous one left, so steps
// cannot be reordered or dropped alone.
class ResearchReplayTest : public scenerun::DigestedSceneTest {
protected:
    // Both runs continue the same saved game.
    void beforeSession(const fs::path& pRunFolder) override
    {
        const fs::path save = pRunFolder / "user" / Constants::SAVE_FILENAME;
        // The copy does not create missing folders, so the parent has to be made first. It also
        // throws if the target already exists, so a run's folder must not hold a save yet.
        fs::create_directories(save.parent_path());
        fs::copy_file(mFolder / "saved" / "user" / Constants::SAVE_FILENAME, save);
    }

    // The fatal assertions return from the function they stand in, which is why this returns void.
    // They end the walk at the first step whose result the later ones need.
    void walk()
    {
        ASSERT_TRUE(until([] { return shown(driver::SceneDriver::titleViews()->firstTouchButton); }, 10));
        tap(*driver::SceneDriver::titleViews()->firstTouchButton);
        ASSERT_TRUE(until([] { return shown(driver::SceneDriver::titleViews()->continueButton); }))
            << "the title offers the saved game";
        tap(*driver::SceneDriver::titleViews()->continueButton);
        ASSERT_TRUE(until(app::NewGameStart::landed, app::NewGameStart::MAX_SECONDS)) << "the saved game comes back";
        frames(10);
        GameInfo& game = *GameInfo::Instance();
        // These two values are the base for the later checks: 2 researches become 3 after the buy,
        // and level 4 becomes 5.
        ASSERT_EQ(game.AscensionLevel(), 4) << "the save's level";
        ASSERT_EQ(game.nbResearchAcquired, 2) << "the save's researches";
        CommonBottomUI& bar = *ScreenManager::Instance->commonBottomUI;
        ASSERT_TRUE(shown(bar.researchButton));

        tap(*bar.researchButton);
        ASSERT_TRUE(until([] {
            return ScreenManager::Instance->CurrentScreen == Constants::SCREEN_TYPES::RESEARCH_SCREEN;
        })) << "the research button opens the grid";
        frames(30);
        ResearchUI& research = *ScreenManager::Instance->researchUI;
        ResearchButton* offer = nullptr;
        // The first match ends the loop. The index serves both as the position in the list and as
        // the argument of the unlock test. Level 0 is required so that one buy must give exactly
        // level 1.
        for (std::size_t i = 0; i < research.allResearchButtons.size() && !offer; ++i) {
            ResearchButton* button = research.allResearchButtons[i];
            if (research.isUnlock(static_cast<int>(i)) &&
                game.getResearchLevel(button->researchStruct.researchType) == 0) {
                offer = button;
            }
        }
        ASSERT_NE(offer, nullptr) << "an open research not bought yet";
        // Kept apart from the button, to look up this research's level after the buy.
        const Constants::RESEARCH_TYPES bought = offer->researchStruct.researchType;
        tap(*offer);
        ASSERT_TRUE(until([&] { return shown(research.popupResearchInfo); })) << "a touched research opens its card";
        frames(50);
        // Price and stock are both read before the tap, because the buy changes them. With 500
        // units and a price of 120, 380 must remain.
        const int price = game.getPriceForNextResearch();
        const int before = science();
        tap(*research.popupResearchInfo->buyResearchButton);
        // Compared before the closing wait, so that nothing later frames do to the stock can blur
        // the exact difference.
        EXPECT_EQ(science(), before - price) << "the price paid in science units";
        // The card shrinks away, then the screen's backdrop fades.
        until([&] { return !shown(research.popupResearchInfo) && !shown(research.popupBackgroundImage); });
        frames(10);
        EXPECT_EQ(game.nbResearchAcquired, 3) << "the card's buy button buys it";
        EXPECT_EQ(game.getResearchLevel(bought), 1);
        // The wait above is not asserted, so a card that stays open is reported here.
        EXPECT_FALSE(shown(research.popupResearchInfo));

        tap(*bar.backButton);
        ASSERT_TRUE(until([] {
            return ScreenManager::Instance->CurrentScreen == Constants::SCREEN_TYPES::PLANET_SCREEN;
        })) << "the bar's close button leads back to the planet";
        frames(30);

        ASSERT_TRUE(shown(bar.ascentionButton));
        tap(*bar.ascentionButton);
        PopupAscention& ascension = *PopupAscention::instance;
        ASSERT_TRUE(until([&] { return shown(ascension.upgradeButton); })) << "the ascension popup offers the buy";
        frames(20);
        tap(*ascension.upgradeButton);
        ASSERT_TRUE(until([&] { return ascension.newLevelGroup->activeSelf(); })) << "the new level's page";
        frames(45);
        EXPECT_EQ(game.AscensionLevel(), 5) << "the popup's buy raises the level";
        // Taking the front of an empty list is undefined, so an empty one must stop the walk here.
        ASSERT_FALSE(ascension.listOfStructuresUnlocked.empty());
        engine::Button& structure = *ascension.listOfStructuresUnlocked.front();
        ASSERT_TRUE(shown(&structure));

        tap(structure);
        frames(30);
        EncyclopediaUI& panel = *EncyclopediaUI::instance;
        ASSERT_TRUE(shown(&panel)) << "a new structure opens the encyclopedia";
        ASSERT_NE(panel.currentEncyclopediaElement, nullptr);
        EncyclopediaElement& opened = *panel.currentEncyclopediaElement;
        // A copy of the text, because the return to this entry is later checked by link and not by
        // element.
        const std::string link = opened.link;
        // A reverse search from position 0 can only match at the very start, so this tests the
        // prefix.
        EXPECT_EQ(link.rfind("ENCYCLOPEDIA-STRUCTURES-", 0), 0u) << link;
        EXPECT_TRUE(opened.content->activeSelf()) << "on its entry, expanded";
        EXPECT_EQ(ControleManager::Instance->ControlState(), STATE::ENCYCLOPEDIA);

        // Another entry of the page, then the back button: the structure's entry again.
        EncyclopediaElement* other = nullptr;
        // The first entry that qualifies is kept. It must be another one than the open entry, and
        // its header must lie between the bars, where a touch can reach it.
        for (EncyclopediaElement* entry : panel.listOfEncyclopediaElement) {
            if (!other && entry != &opened && shown(entry) && onScreen(*entry->headerImage)) {
                other = entry;
            }
        }
        ASSERT_NE(other, nullptr) << "another entry on screen";
        tap(*other->headerImage);
        frames(20);
        ASSERT_EQ(panel.currentEncyclopediaElement, other);
        EXPECT_NE(other->link, link);
        // One entry has been left behind, so there is exactly one step back. After it is taken,
        // the button must be disabled again.
        EXPECT_TRUE(panel.historyBackButton->interactable());
        tap(*panel.historyBackButton);
        frames(20);
        ASSERT_NE(panel.currentEncyclopediaElement, nullptr) << "back opens the previous entry";
        EXPECT_EQ(panel.currentEncyclopediaElement->link, link);
        EXPECT_TRUE(panel.currentEncyclopediaElement->content->activeSelf());
        EXPECT_FALSE(panel.historyBackButton->interactable()) << "and has nothing more to go back to";

        ASSERT_NE(panel.closeButton, nullptr);
        tap(*panel.closeButton);
        frames(20);
        EXPECT_FALSE(shown(&panel)) << "the close button closes the encyclopedia";
        EXPECT_NE(ControleManager::Instance->ControlState(), STATE::ENCYCLOPEDIA);
        EXPECT_TRUE(ascension.gameObject().activeSelf()) << "over the popup it was opened from";

        // With the encyclopedia closed, the popup is the topmost thing left for the key to close.
        backKey();
        frames(30);
        EXPECT_FALSE(ascension.gameObject().activeSelf()) << "the back key closes the popup";
        EXPECT_EQ(ScreenManager::Instance->CurrentScreen, Constants::SCREEN_TYPES::PLANET_SCREEN);
        EXPECT_EQ(ControleManager::Instance->ControlState(), STATE::NORMAL);
        EXPECT_EQ(ControleManager::Instance->popupHolds(), 0u);
        EXPECT_TRUE(bar.isDisplayingPlanet);
        // Dropping the 24 characters of the prefix leaves the structure's name: a link ending in
        // "-STRUCTURES-FARM" gives "FARM". This ties the entry that was read to what the new level
        // really unlocked for the player.
        EXPECT_TRUE(PlayerInfo::Instance().IsStructureUnlocked(
            Constants::getStructureName(link.substr(std::string("ENCYCLOPEDIA-STRUCTURES-").size()))));
    }
};

}  // namespace

TEST_F(ResearchReplayTest, ABuyTheAscensionANewStructuresEntryAndBackReplayToTheSameFrames)
{
    // The save must exist before any session begins, since each run copies it from this folder.
    ASSERT_TRUE(scenerun::writeMidGameSave(mFolder / "saved", SEED));
    // The session starts at the title and not in the saved game, so the walk itself has to press
    // continue.
    expectReplayedFrames(SEED, scenerun::Start::Title, [this] { walk(); });
}
