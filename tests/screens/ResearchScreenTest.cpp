// The research screen and the ascension popup over a started game, opened from the bottom bar: which grid rows
// open at which level, what a research costs and shows, the screen's own backdrop, the back key's one action, and
// the ascension purchase with its new level's page, refused at the last level and in a tutorial.
#include "data/ScriptableObjectManager.h"
#include "data/StructureSO.h"
#include "data/TextUtilsPG.h"
#include "game/GameManager.h"
#include "hud/AllResourcesText.h"
#include "hud/CommonBottomUI.h"
#include "hud/ScreenManager.h"
#include "model/PlayerInfo.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/EncyclopediaElement.h"
#include "screens/EncyclopediaUI.h"
#include "screens/PopupAscention.h"
#include "screens/PopupResearchInfo.h"
#include "screens/ResearchButton.h"
#include "screens/ResearchUI.h"
#include "support/ScreenSceneTest.h"

#include <functional>
#include <string>

namespace screentest {
namespace {

using RES = Constants::RESOURCE_TYPES;

// Each test sets a level or a stock, opens a screen through the bottom bar, then presses buttons
// or calls their actions directly and reads the result from the widgets and the game record. The
// waits in the open and touch helpers let the screens and popups finish their moves before
// anything is checked. The research table and the player record outlive a test, so TearDown puts
// both back.
class ResearchScreenTest : public ScreenSceneTest {
protected:
    // Runs even when a test stops at a failed assertion, so edited rows do not reach the next
    // test. The restore comes before the base teardown, while the table is still reached through
    // its manager.
    void TearDown() override
    {
        if (mKeptRows) {
            ScriptableObjectManager::Instance->researchSo->listOfResearchStruct = *mKeptRows;
        }
        PlayerInfo::Instance() = PlayerInfo();
        ScreenSceneTest::TearDown();
    }

    static GameInfo& game() { return *GameInfo::Instance(); }
    static CommonBottomUI& bar() { return *ScreenManager::Instance->commonBottomUI; }
    static ResearchUI& research() { return *ScreenManager::Instance->researchUI; }
    static PopupResearchInfo& detail() { return *research().popupResearchInfo; }
    static PopupAscention& ascension() { return *PopupAscention::instance; }
    static ResearchButton& button(int pIndex)
    {
        return *research().allResearchButtons.at(static_cast<std::size_t>(pIndex));
    }
    // Counts a null part as not shown, and reads the active state through the parents, so a part
    // inside a hidden group is not shown either. Functions declared here hide any base function of
    // the same name, which is why the reference form is given again.
    static bool shown(const engine::Component* pPart) { return pPart && pPart->gameObject().activeInHierarchy(); }
    static bool shown(const engine::Component& pPart) { return shown(&pPart); }
    static bool shown(const engine::GameObject* pGroup) { return pGroup && pGroup->activeInHierarchy(); }

    // addPrimaryResource takes a change, so the wanted total is turned into one: from 300 held to
    // 1000 wanted, 700 is added.
    static void setStock(RES pType, int pQuantity)
    {
        AllResources& stock = game().allResources;
        stock.addPrimaryResource(static_cast<int>(pType), pQuantity - stock.getResourceQuantity(pType), false);
    }

    // The bar's research button at that level, pressed as the player taps it, and the grid built.
    static void openResearch(int pLevel)
    {
        // The level is set before the screen opens, so the grid is built with the right rows open.
        game().setAscensionLevel(pLevel);
        bar().isDisplayingPlanet = false;
        bar().DisplayPlanet();
        bar().researchButton->press();
        frames(1.2f);
        // A failed assertion here leaves only this helper; the calling test carries on after it.
        ASSERT_EQ(ScreenManager::Instance->CurrentScreen, Constants::SCREEN_TYPES::RESEARCH_SCREEN);
        ASSERT_FALSE(research().allResearchButtons.empty()) << "the grid is built";
    }
    static void openAscension(int pLevel)
    {
        game().setAscensionLevel(pLevel);
        bar().isDisplayingPlanet = false;
        bar().DisplayPlanet();
        bar().ascentionButton->press();
        frames(0.6f);
    }
    // A touch on a grid button, and the popup grown to the middle.
    static void touch(int pIndex)
    {
        button(pIndex).button->press();
        frames(0.8f);
    }

    // Filled only by tests that edit the research table, and before they edit it. When it is
    // empty, TearDown leaves the table alone.
    std::optional<std::vector<ResearchSO::ResearchStruct>> mKeptRows;
};

TEST_F(ResearchScreenTest, AtAscensionFiveTheRowsOfLevelsTwoToFiveOpenAndTheRestStayClosed)
{
    openResearch(5);
    // With three offers a level from level 2 on, button i belongs to level 2 + i / 3. Button 11 is
    // the last of level 5 and is open, while button 12 is the first of level 6 and is closed.
    ASSERT_EQ(research().allResearchButtons.size(), 30u) << "three offers for each level 2 to 11";
    const struct {
        int index;
        bool open;
    } cases[] = {{0, true}, {5, true}, {11, true}, {12, false}, {20, false}, {29, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ResearchButton& cell = button(c.index);
        EXPECT_EQ(cell.button->interactable(), c.open);
        EXPECT_EQ(shown(cell.iconImage), c.open) << "a closed research shows no icon";
        EXPECT_EQ(shown(cell.lockedImage), c.open) << "an open one shows its frame";
    }
    // Bought some other way, a research of a closed row keeps its acquired look and can be touched.
    game().AcquiredFreeResearch(button(14).researchStruct.researchType);
    // The research was granted behind the screen's back, so the buttons are refreshed before they
    // are read. Button 14 belongs to level 6, still above the current level.
    research().updateAllButtons();
    EXPECT_TRUE(button(14).button->interactable());
    EXPECT_TRUE(shown(button(14).iconImage));
    EXPECT_FALSE(shown(button(14).lockedImage));
    EXPECT_FLOAT_EQ(button(14).iconImage->transform().localScale().x, ResearchButton::ACQUIRED_ICON_SCALE);
    EXPECT_FLOAT_EQ(button(0).iconImage->transform().localScale().x, ResearchButton::OPEN_ICON_SCALE);
}

// Both sides of the price limit are tried on the same research: the exact price must leave 0
// units, and one unit less must leave the stock as it was.
TEST_F(ResearchScreenTest, ScienceUnitsEqualToThePriceBuyAndOneShortDoNot)
{
    openResearch(3);
    const Constants::RESEARCH_TYPES type = button(1).researchStruct.researchType;
    const int price = game().getPriceForNextResearch();
    ASSERT_GT(price, 0);
    const struct {
        int units;
        bool bought;
    } cases[] = {{price, true}, {price - 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        // The first case buys, so the acquired levels and their count are cleared each time; the
        // price read before the loop then holds for both cases.
        game().researchAcquired.assign(game().researchAcquired.size(), 0);
        game().nbResearchAcquired = 0;
        setStock(RES::SCIENCE_UNIT, c.units);
        touch(1);
        ASSERT_EQ(research().currentButton, &button(1));
        EXPECT_EQ(shown(detail().buyResearchButton), c.bought) << "the buy button only when it can be paid";
        // Called directly in both cases, because with one unit short the button is hidden: the
        // action itself has to refuse.
        research().buyResearch();
        EXPECT_EQ(game().getResearchLevel(type), c.bought ? 1 : 0);
        EXPECT_EQ(game().allResources.getResourceQuantity(RES::SCIENCE_UNIT), c.bought ? 0 : c.units);
        if (c.bought) {
            EXPECT_NE(research().scienceUnitCostText->getText().find(
                          TextUtilsPG::FormatNumber(game().getPriceForNextResearch())),
                      std::string::npos)
                << "the price line shows the next price";
        }
        frames(0.7f);
        EXPECT_EQ(shown(detail()), !c.bought) << "a purchase closes the popup";
        // Only the refused case leaves the popup up, and it is then closed by hand.
        if (shown(detail())) {
            detail().hide();
            frames(0.7f);
        }
    }
}

TEST_F(ResearchScreenTest, ATwoLevelResearchReadsItsNextLevelAndIsNotSoldPastItsLast)
{
    openResearch(2);
    const Constants::RESEARCH_TYPES type = button(0).researchStruct.researchType;
    auto& rows = ScriptableObjectManager::Instance->researchSo->listOfResearchStruct;
    // Copied before the table grows, for TearDown to put back.
    mKeptRows = rows;
    // The number of levels of a research is its number of rows, so a second row of the same type
    // makes it a two-level one.
    rows.push_back(*ScriptableObjectManager::Instance->researchSo->getResearchStruct(type));
    // Far more than needed, so that a refusal can only come from the level.
    setStock(RES::SCIENCE_UNIT, 1000000);
    // The same text is right for both cases: at level 1 it names the next level, and at level 2 it
    // stays on the last one.
    const std::string levelTwo = text("level") + " 2";
    const struct {
        int level;
        bool buy;
    } cases[] = {{1, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        game().AcquireFreeResearch(type, c.level);
        touch(0);
        ASSERT_TRUE(shown(detail()));
        EXPECT_EQ(detail().levelText->text(), levelTwo);
        EXPECT_EQ(detail().titleText->text(), text(ResearchSO::nameKey(type)));
        EXPECT_EQ(shown(detail().buyResearchButton), c.buy);
        const int units = game().allResources.getResourceQuantity(RES::SCIENCE_UNIT);
        // The buy action itself refuses a research at its last level, whatever button calls it.
        research().buyResearch();
        // Units go down only when the purchase went through, so this compares the spending itself
        // with what the case expects.
        EXPECT_EQ(game().allResources.getResourceQuantity(RES::SCIENCE_UNIT) < units, c.buy);
        detail().hide();
        frames(0.7f);
    }
}

TEST_F(ResearchScreenTest, AResearchWithoutItsRowIsLoggedAndShownClosed)
{
    // Level 11 opens the whole grid, so a closed look can only come from the missing row.
    openResearch(11);
    const Constants::RESEARCH_TYPES type = button(0).researchStruct.researchType;
    auto& rows = ScriptableObjectManager::Instance->researchSo->listOfResearchStruct;
    mKeptRows = rows;
    // Every row of the type is removed; one left behind would still be found.
    std::erase_if(rows, [type](const auto& pRow) { return pRow.researchType == type; });
    engine::LogCapture log;
    // The log capture must already exist at this call, since the message is written during it. The
    // cell was open until now, so the checks below see a real change.
    research().updateButtonState(button(0), type, true);
    EXPECT_TRUE(log.contains("EEEEEEh je connais pas cette recherche la " + std::string(Constants::toName(type))));
    EXPECT_FALSE(button(0).button->interactable());
    EXPECT_FALSE(shown(button(0).iconImage));
}

TEST_F(ResearchScreenTest, TheScreensBackdropHidesOnTheTwentiethFrameOnceThePopupLetsGo)
{
    openResearch(2);
    touch(0);
    engine::Image& backdrop = *research().popupBackgroundImage;
    ASSERT_TRUE(shown(&backdrop));
    EXPECT_GT(backdrop.color().a, 0.5f) << "it dims while the popup holds the input";
    // The fade starts from a known alpha, which makes the number of frames to the end exact;
    // whatever alpha the opening had reached would shift it.
    backdrop.setColor({0, 0, 0, ResearchUI::BACKDROP_ALPHA});
    // Frees the input at once, without the frames of a closing animation, so the count below
    // starts with the first frame after the release.
    detail().desactive();
    ASSERT_NE(state(), STATE::DURING_POPUP);
    // The backdrop must still be up for 19 frames; the single frame after the loop is the
    // twentieth.
    for (int i = 1; i < 20; ++i) {
        frame();
        ASSERT_TRUE(shown(&backdrop)) << "frame " << i;
    }
    frame();
    EXPECT_FALSE(shown(&backdrop));
}

TEST_F(ResearchScreenTest, TheBackKeyClosesTheDetailPopupFirstThenTheScreen)
{
    openResearch(2);
    touch(0);
    ASSERT_EQ(state(), STATE::DURING_POPUP);
    // The popup and the screen could both answer this key. The wait lets the popup finish closing,
    // and the screen must still be there afterwards.
    pressBack();
    frames(0.7f);
    EXPECT_FALSE(shown(detail()));
    EXPECT_EQ(ScreenManager::Instance->CurrentScreen, Constants::SCREEN_TYPES::RESEARCH_SCREEN)
        << "one press, one action";
    pressBack();
    frames(0.2f);
    EXPECT_EQ(ScreenManager::Instance->CurrentScreen, Constants::SCREEN_TYPES::PLANET_SCREEN);
    EXPECT_FALSE(shown(&research()));
}

TEST_F(ResearchScreenTest, TheAscensionPopupReadsThePointsOwnedOverThePriceWhenShort)
{
    // With a price of 1000 at level 2, 300 points are short: the buy button gives way to the text,
    // and the gauge fills to 300 / 1000 = 0.3.
    setStock(RES::ASCENSION, 300);
    openAscension(2);
    ASSERT_TRUE(shown(&ascension()));
    EXPECT_FALSE(shown(ascension().upgradeButton));
    ASSERT_TRUE(shown(ascension().nextLevel));
    // The whole markup is compared, link included, and the sprite index is the resource's own enum
    // value.
    EXPECT_EQ(ascension().nextLevel->getText(),
              "300/1000<link=ENCYCLOPEDIA-RESOURCES-ASCENSION><sprite=\"icons_ressources\" index=" +
                  std::to_string(static_cast<int>(RES::ASCENSION)) + "></link>");
    EXPECT_EQ(ascension().levelText->text(), "2");
    EXPECT_EQ(ascension().levelNameText->text(), text("ASCENTION_LEVEL_NAME_2"));
    EXPECT_NEAR(ascension().gaugeFill->fillAmount(), 0.3f, 1e-6f);
}

TEST_F(ResearchScreenTest, NoButtonBuysAnAscensionLevelAtTheLastLevelOrInATutorial)
{
    // Three objects offer the same purchase. Each is called directly, since hiding the button of
    // one does not stop the others.
    const std::function<void()> buys[] = {
        [] { ascension().BuyAscensionLevel(); },
        [] { research().BuyAscensionLevel(); },
        [] { detail().BuyAscensionLevel(); },
    };
    const struct {
        const char* name;
        int level;
        bool tutorial;
    } cases[] = {{"the last level", Constants::ASCENCION_LEVEL_MAX, false}, {"a tutorial", 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, so that only one reason to refuse is present: the last level
        // without a tutorial, then level 3 in a tutorial.
        useScenario(Constants::SCENARIO_NAME::BUILDER).isTutorial = c.tutorial;
        setStock(RES::ASCENSION, 100000000);
        game().setAscensionLevel(c.level);
        // Called by itself, without the bar, to refresh what the popup shows for the level and
        // stock just set.
        ascension().initDisplay();
        EXPECT_FALSE(shown(ascension().upgradeButton)) << "the points would pay";
        EXPECT_TRUE(shown(ascension().nextLevel));
        for (const auto& buy : buys) {
            buy();
            EXPECT_EQ(game().AscensionLevel(), c.level);
        }
        // Ends the popup's display before the next case changes the level.
        ascension().desactive();
    }
}

TEST_F(ResearchScreenTest, ABoughtLevelGrantsScienceAndThenShowsEachStructureItOpens)
{
    // Exactly the price from level 2, so the purchase is just possible. Science starts at 0, so
    // its whole stock afterwards is the grant.
    setStock(RES::ASCENSION, 1000);
    setStock(RES::SCIENCE_UNIT, 0);
    openAscension(2);
    ASSERT_TRUE(shown(ascension().upgradeButton));
    // The level, the grant and the spent points are all checked before a frame runs: the purchase
    // is immediate and only the page change waits.
    ascension().upgradeButton->press();
    EXPECT_EQ(game().AscensionLevel(), 3);
    EXPECT_EQ(game().allResources.getResourceQuantity(RES::SCIENCE_UNIT), GameInfo::SCIENCE_UNIT_PER_LEVEL);
    EXPECT_LT(game().allResources.getResourceQuantity(RES::ASCENSION), 1000) << "the price is spent";
    EXPECT_FALSE(shown(ascension().closeButton));
    EXPECT_TRUE(research().displayNewLevel) << "the game record tells the research screen through the port";
    // The two waits fall on either side of the 0.7 s switch: 0.6 s still shows the first page, and
    // 0.8 s in total shows the new level's one.
    frames(0.6f);
    EXPECT_TRUE(shown(ascension().AscentionGroup)) << "the level page until 0.7 s have passed";
    frames(0.2f);
    EXPECT_FALSE(shown(ascension().AscentionGroup));
    ASSERT_TRUE(shown(ascension().newLevelGroup));
    EXPECT_EQ(ascension().levelNameText->text(), text("ASCENTION_LEVEL_NAME_3"));

    const auto rows = ScriptableObjectManager::Instance->structureSo->getListOfStructureUnlockedForLevel(3);
    ASSERT_EQ(rows.size(), 11u);
    // There are more buttons than this level needs: the first 11 show its structures and the last
    // 5 stay hidden.
    ASSERT_EQ(ascension().listOfStructuresUnlocked.size(), 16u) << "as many as level 5 opens";
    for (std::size_t i = 0; i < ascension().listOfStructuresUnlocked.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown(ascension().listOfStructuresUnlocked[i]), i < rows.size());
        if (i < rows.size()) {
            EXPECT_TRUE(PlayerInfo::Instance().IsStructureUnlocked(rows[i].structureName));
            // Each opens the encyclopedia on its own structure's entry.
            ascension().listOfStructuresUnlocked[i]->press();
            frames(0.1f);
            const EncyclopediaElement* entry = EncyclopediaUI::instance->currentEncyclopediaElement;
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->link, "ENCYCLOPEDIA-STRUCTURES-" + std::string(Constants::toName(rows[i].structureName)));
            // Closed again in each round, so the next button is pressed from the popup and the
            // entry read next is the one it opened.
            GameManager::Instance->displayEncyclopedia(false);
            frames(0.1f);
        }
    }
    // A structure's link opens the encyclopedia over the popup; closing it comes back to the popup.
    ascension().listOfStructuresUnlocked.front()->press();
    frames(0.1f);
    EXPECT_EQ(state(), STATE::ENCYCLOPEDIA);
    GameManager::Instance->displayEncyclopedia(false);
    frames(0.1f);
    EXPECT_TRUE(shown(&ascension()));
    // The popup kept its place under the encyclopedia, so closing that gives back the locked state
    // and not NORMAL.
    EXPECT_EQ(state(), STATE::DURING_POPUP);

    // The buy page's close button was hidden by the purchase, so the popup is left through this
    // call; the input is free once it has closed.
    ascension().closeAfterLevelUp();
    frames(1.0f);
    EXPECT_FALSE(shown(&ascension()));
    EXPECT_EQ(state(), STATE::NORMAL);
}

}  // namespace
}  // namespace screentest
