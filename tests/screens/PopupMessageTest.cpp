// The faction message popup in the game scene: trade offers and their buttons, the refusal that turns into an
// attack, the attack's timed calls that outlive the popup, the faction-gone notice that waits for other popups and
// removes its faction however it closes, and the popup lock and time scale it shares with the other popups.
#include "screens/PopupMessage.h"
#include "data/AnimalsSO.h"
#include "data/PrefabSO.h"
#include "data/TextDataSO.h"
#include "data/TextUtilsPG.h"
#include "game/SoundBank.h"
#include "game/TaskManager.h"
#include "hud/AllResourcesText.h"
#include "hud/BottomPlanetUI.h"
#include "hud/ScreenManager.h"
#include "hud/UIManager.h"
#include "map/GiveToFactionUI.h"
#include "map/MarketCommerceUI.h"
#include "map/SolarSystemUI.h"
#include "map/SolarSystemView.h"
#include "model/Faction.h"
#include "model/SolarSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ports/ScreensPort.h"
#include "support/ScreenSceneTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

namespace screentest {
namespace {

using RES = Constants::RESOURCE_TYPES;
using MODE = PopupMessage::MODE;

// Fixture for the popup tests in a full game scene. Several tests call SetUp and TearDown
// themselves once per table row, inside the pair googletest already runs, so both must bear being
// run repeatedly in one test.
class PopupMessageTest : public ScreenSceneTest {
protected:
    void SetUp() override
    {
        ScreenSceneTest::SetUp();
        // The pointer belongs to the scene before. Left in place, it would make rival() skip
        // addFaction and hand the next row a faction of an earlier run.
        mRival = nullptr;
    }
    void TearDown() override
    {
        // The species row goes back before the base teardown, because mutableRow finds the table
        // through the scene's manager. The reset makes a second TearDown skip the write.
        if (mHostility) {
            mutableRow(PANDA).hostility = *mHostility;
            mHostility.reset();
        }
        ScreenSceneTest::TearDown();
    }

    static constexpr Constants::CIV_TYPES PANDA = Constants::CIV_TYPES::PANDA;

    static PopupMessage& popup() { return *PopupMessage::instance; }
    static GameInfo& game() { return *GameInfo::Instance(); }
    static AllResources& stock() { return game().allResources; }
    // Sets the stock outright rather than adding to it, so a test knows the exact quantity
    // whatever the run started with.
    static void hold(RES pType, int pQuantity) { stock().getResource(pType)->setQuantity(pQuantity); }
    static SolarSystem& system() { return *game().CurrentSolarSystem(); }
    // A null part counts as hidden, so expecting a part to be shown also checks that the popup has
    // it at all.
    static bool shownPart(const engine::Component* pPart) { return pPart && pPart->gameObject().activeSelf(); }
    static bool shownPart(const engine::GameObject* pPart) { return pPart && pPart->activeSelf(); }
    // The button must have a label among its children; the result is dereferenced without a check.
    static std::string captionOf(engine::Button& pButton)
    {
        return pButton.gameObject().getComponentInChildren<engine::Label>()->text();
    }

    // Created on first use and then the same faction until the next SetUp. The tasks built by
    // offers() and singleTask() point to it, so a test can call rival() afterwards to compare ids
    // or read its satisfaction.
    Faction& rival()
    {
        if (!mRival) {
            mRival = &run->addFaction(PANDA);
        }
        return *mRival;
    }
    // A faction sure to answer a refusal with an attack.
    Faction& hostileRival()
    {
        Faction& faction = rival();
        // Kept for TearDown, since the row is shared by the whole species. Call this once per
        // scene: a second call would save the 1000 written below as the value to restore.
        mHostility = mutableRow(PANDA).hostility;
        mutableRow(PANDA).hostility = 1000;
        faction.military = 3;
        faction.setSatisfaction(Faction::SATISFACTION_MIN);
        return faction;
    }
    // One trade: an offer per asked resource (none: an offer that asks nothing), sharing one reward.
    std::vector<Task> offers(const std::vector<std::vector<Resource>>& pAsked, Resource pReward = {RES::GOLD, 5})
    {
        auto reward = std::make_shared<const std::vector<Resource>>(std::vector<Resource>{pReward});
        std::vector<Task> made;
        // The order of pAsked decides the button: set i belongs to acceptTaskButtons[i], and an
        // empty set still takes up its place.
        for (const std::vector<Resource>& asked : pAsked) {
            made.emplace_back(Constants::TASK_TYPES::SHIPPING, "task_faction_description", 30, 0, asked, reward,
                              &rival());
        }
        return made;
    }
    void openOffers(const std::vector<Task>& pOffers)
    {
        popup().displayCommerceWithFaction(text("task_faction_commerce"), pOffers);
    }
    // A task outside a trade, for the popup with one description and a refusal button. The refusal
    // test expects its length of 10 in the days-left text, so the two must change together.
    Task singleTask()
    {
        return Task(Constants::TASK_TYPES::SHIPPING, "task_faction_description", 10, 0, {{RES::WOOD, 10}},
                    std::make_shared<const std::vector<Resource>>(std::vector<Resource>{{RES::GOLD, 5}}), &rival());
    }
    static bool bottomBarShown() { return UIManager::Instance->bottomPlanetUI->gameObject().activeSelf(); }

private:
    // Gives write access to a row that the table itself only hands out as const. Changes last
    // beyond the test unless they are undone, as TearDown does for hostility.
    static AnimalsSO::AnimalStruct& mutableRow(Constants::CIV_TYPES pSpecies)
    {
        AnimalsSO& table = *ScriptableObjectManager::Instance->animalsSo;
        const AnimalsSO::AnimalStruct* row = table.row(pSpecies);
        for (AnimalsSO::AnimalStruct& held : table.listOfAnimalStruct) {
            // Matched by address, so the entry changed is the very one that row() returns to the
            // game. A null row matches nothing and ends in the throw, which fails the test.
            if (&held == row) {
                return held;
            }
        }
        throw std::out_of_range("no row");
    }

    Faction* mRival = nullptr;
    // Holds a value only while the species row is altered; empty tells TearDown there is nothing
    // to restore.
    std::optional<int> mHostility;
};

// Goes through the port instead of the popup, so it also proves that the scene has installed a
// port that leads to this popup.
TEST_F(PopupMessageTest, TheGameScenesPortOpensThePopup)
{
    ScreensPort& port = *ScreensPort::current();
    EXPECT_TRUE(port.hasMessagePopup());
    EXPECT_FALSE(port.isMessagePopupShown());
    port.displayFactionAttack("They come", rival());
    EXPECT_TRUE(port.isMessagePopupShown());
    EXPECT_EQ(popup().FactionId(), rival().Id());
    // Portraits are looked up by the species' number, so their order in the prefab data has to
    // follow CIV_TYPES.
    EXPECT_EQ(popup().factionImage->sprite().name, PrefabSO::current()->bigSpriteFactionOf(static_cast<int>(PANDA)));
    EXPECT_EQ(state(), STATE::DURING_POPUP);
}

TEST_F(PopupMessageTest, TheOffersButtonsFollowTheResearchAndTheStock)
{
    struct Case {
        const char* name;
        bool negociation;
        bool shown[3];
        bool pressable[3];
    };
    // The stock set below gives the third column its values: 137 wood covers 10 and 50 stone
    // covers 20, but 5 iron does not cover 30. That last offer stays visible and only loses its
    // press.
    const Case cases[] = {
        {"without the research only the first offer", false, {true, false, false}, {true, false, false}},
        {"with it every offer, the unaffordable one not pressable", true, {true, true, true}, {true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own scene, so research acquired in one row cannot reach another.
        SetUp();
        if (c.negociation) {
            game().AcquiredFreeResearch(Constants::RESEARCH_TYPES::NEGOCIATION);
        }
        // 137 shares no run of digits with the 10 asked, so finding it in the caption can only
        // mean the stock.
        hold(RES::WOOD, 137);
        hold(RES::STONE, 50);
        hold(RES::IRON, 5);
        openOffers(offers({{{RES::WOOD, 10}}, {{RES::STONE, 20}}, {{RES::IRON, 30}}}));
        ASSERT_TRUE(shown(popup()));
        EXPECT_TRUE(shownPart(popup().commerceTransform));
        EXPECT_FALSE(shownPart(popup().okButton));
        EXPECT_FALSE(shownPart(popup().noButton));
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            engine::Button& button = *popup().acceptTaskButtons[i];
            EXPECT_EQ(shownPart(&button), c.shown[i]);
            // A hidden button's interactable state is left unchecked; only the shown ones promise
            // anything to the player.
            if (c.shown[i]) {
                EXPECT_EQ(button.interactable(), c.pressable[i]);
            }
        }
        // "Give {0}" with the asked resource, then the stock of that resource in parentheses.
        const std::string caption = captionOf(*popup().acceptTaskButtons[0]);
        // Takes the wording up to the placeholder from the text table, so the check holds in
        // whichever language is active. It relies on the text having a {0}, which the content test
        // at the end verifies.
        const std::string lead = text("task_faction_ok").substr(0, text("task_faction_ok").find("{0}"));
        EXPECT_EQ(caption.rfind(lead, 0), 0u) << caption;
        // The angle brackets are the ends of the markup tags around the number, so this also
        // checks that the requirement is styled and not plain text.
        EXPECT_NE(caption.find(">10<"), std::string::npos) << "the requirement: " << caption;
        // The last opening parenthesis starts the stock part. Searching from there keeps a number
        // in the requirement from passing as the stock.
        const std::size_t open = caption.rfind(" (");
        ASSERT_NE(open, std::string::npos) << caption;
        EXPECT_NE(caption.find("137", open), std::string::npos) << "the stock: " << caption;
        EXPECT_EQ(caption.back(), ')');
        TearDown();
    }
}

// Iron goes from 100 to 70 and gold from 0 to 5. Paying twice would show as 40 iron or 10 gold,
// and taking the first offer as well would leave 90 wood.
TEST_F(PopupMessageTest, AcceptingTheThirdOfferPaysItAndGrantsTheSharedRewardOnce)
{
    game().AcquiredFreeResearch(Constants::RESEARCH_TYPES::NEGOCIATION);
    hold(RES::WOOD, 100);
    hold(RES::STONE, 100);
    hold(RES::IRON, 100);
    hold(RES::GOLD, 0);
    openOffers(offers({{{RES::WOOD, 10}}, {{RES::STONE, 20}}, {{RES::IRON, 30}}}, {RES::GOLD, 5}));
    // Lets the opening animation run before the press, as a player would see it.
    frames(0.5f);
    popup().acceptTaskButtons[2]->press();
    // Its buttons still stand while it shrinks: a second answer must not pay twice.
    popup().acceptTaskButtons[0]->press();
    popup().acceptTaskButtons[2]->press();
    // Long enough for the closing animation; until it ends the popup still counts as shown.
    frames(0.55f);
    EXPECT_EQ(stock().getResourceQuantity(RES::IRON), 70);
    EXPECT_EQ(stock().getResourceQuantity(RES::WOOD), 100);
    EXPECT_EQ(stock().getResourceQuantity(RES::STONE), 100);
    EXPECT_EQ(stock().getResourceQuantity(RES::GOLD), 5);
    EXPECT_FALSE(shown(popup()));
    EXPECT_EQ(state(), STATE::NORMAL);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(PopupMessageTest, ButtonsWithoutAnOfferOrARequirementAreHiddenAndAnEmptyTradeDoesNotOpen)
{
    game().AcquiredFreeResearch(Constants::RESEARCH_TYPES::NEGOCIATION);
    hold(RES::WOOD, 100);
    hold(RES::STONE, 100);
    struct Case {
        const char* name;
        std::vector<std::vector<Resource>> asked;
        bool opens;
        bool shown[3];
    };
    // In the second row the middle offer asks nothing, and the stone offer keeps the third button
    // instead of moving up. The last two rows leave no button to press, so the popup must not open
    // at all.
    const Case cases[] = {
        {"two offers hide the third button", {{{RES::WOOD, 10}}, {{RES::STONE, 10}}}, true, {true, true, false}},
        {"an offer that asks nothing has no button",
         {{{RES::WOOD, 10}}, {}, {{RES::STONE, 10}}},
         true,
         {true, false, true}},
        {"no offer", {}, false, {}},
        {"only offers that ask nothing", {{}, {}}, false, {}},
    };
    // These rows share one scene, so each popup that opens has to be closed before the next row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openOffers(offers(c.asked));
        EXPECT_EQ(shown(popup()), c.opens);
        if (!c.opens) {
            EXPECT_EQ(state(), STATE::NORMAL) << "nothing locks the game";
            // A popup that took its hold before finding nothing to offer would leave the game
            // locked with nothing on screen to close.
            EXPECT_EQ(ControleManager::Instance->popupHolds(), 0u);
            continue;
        }
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(shownPart(popup().acceptTaskButtons[i]), c.shown[i]);
        }
        // Without this wait the popup of the second row would still be shown when the third row
        // expects none.
        popup().hide();
        frames(0.55f);
    }
}

TEST_F(PopupMessageTest, RefusingASingleTaskOfAHostileFactionTurnsThePopupIntoTheAttackAnnouncement)
{
    struct Case {
        const char* name;
        bool hostile;
    };
    // The same refusal is given to both factions; only hostility and satisfaction decide whether
    // the popup closes or changes into the announcement.
    for (const Case& c : {Case{"hostile", true}, Case{"friendly", false}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        Faction& faction = c.hostile ? hostileRival() : rival();
        if (!c.hostile) {
            faction.setSatisfaction(20);
        }
        // Read before the refusal. The later check allows equality because the hostile faction
        // already stands at SATISFACTION_MIN and has no room to fall.
        const int satisfaction = faction.Satisfaction();
        popup().display(text("task_faction_description"), singleTask());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "a single offer stops the game";
        EXPECT_TRUE(shownPart(popup().noButton));
        EXPECT_TRUE(shownPart(popup().nbTurnLeftText));
        EXPECT_EQ(popup().nbTurnLeftText->text(), TextUtilsPG::replaceText(text("MESSAGE_DAYS_LEFT"), {"10"}));
        frames(0.5f);
        popup().noButton->press();
        EXPECT_LE(faction.Satisfaction(), satisfaction) << "a refusal never pleases";
        if (c.hostile) {
            // Checked right after the press, with no frame in between: the popup changes mode in
            // place and never closes on the way to the announcement.
            EXPECT_TRUE(shown(popup()));
            EXPECT_EQ(popup().Mode(), MODE::FACTION_ATTACK);
            EXPECT_FALSE(shownPart(popup().closeButton)) << "no way out but the OK";
            EXPECT_TRUE(shownPart(popup().okButton));
            EXPECT_FALSE(shownPart(popup().noButton));
            // Back at the opening scale although the popup had already run for half a second, so
            // the opening animation has restarted.
            EXPECT_FLOAT_EQ(scaleOf(popup()), Popup::OPEN_FROM_SCALE) << "it grows again";
            EXPECT_EQ(popup().description->getText(),
                      TextUtilsPG::replaceText(text("faction_attack"), {faction.getStringName()}));
        } else {
            frames(0.55f);
            EXPECT_FALSE(shown(popup()));
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "every closing gives the game back";
        }
        TearDown();
    }
}

// Pressing OK closes the popup but leaves calls pending that switch to the map and start the
// attack. They must run without the popup on screen and look the faction up again when they are
// due, as it may be gone by then.
TEST_F(PopupMessageTest, TheAttacksTimedCallsOutliveThePopupAndFindTheFactionAgain)
{
    struct Case {
        const char* name;
        bool factionLeaves;
    };
    for (const Case& c : {Case{"the faction attacks from the map", false}, Case{"the faction has left", true}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        Faction& faction = rival();
        faction.military = 3;
        // Kept by value, because the row where the faction leaves must not read the reference
        // again after AbandonFaction.
        const std::uint32_t id = faction.Id();
        ScreensPort::current()->displayFactionAttack("They come", faction);
        frames(0.5f);
        ASSERT_TRUE(bottomBarShown());
        popup().okButton->press();
        EXPECT_FALSE(bottomBarShown()) << "the bottom bar goes at once";
        frames(0.55f);
        EXPECT_FALSE(shown(popup()));
        EXPECT_TRUE(popup().attackPending()) << "still to come after the popup closed";
        if (c.factionLeaves) {
            // Removes the faction between the OK and the timed calls, the one moment when a stored
            // pointer would go stale.
            GameManager::Instance->AbandonFaction(faction);
            ASSERT_EQ(system().findFaction(id), nullptr);
        } else {
            // Shows that the attack has not struck yet, so the minimum found later can only come
            // from the timed calls.
            EXPECT_GT(faction.Satisfaction(), Faction::SATISFACTION_MIN);
        }
        // With the 0.55 before it, 2.65 seconds pass after the OK, enough for the last pending
        // call.
        frames(2.1f);
        EXPECT_FALSE(popup().attackPending());
        // Expected in both rows: the move to the map happens even if the faction has left, and
        // only the attack is dropped.
        EXPECT_EQ(ScreenManager::Instance->CurrentScreen, Constants::SCREEN_TYPES::SOLAR_SYSTEM_SCREEN);
        if (!c.factionLeaves) {
            EXPECT_EQ(faction.Satisfaction(), Faction::SATISFACTION_MIN) << "it attacked";
        }
        TearDown();
    }
}

// Escape closes the announcement, whose close button is hidden, without the attack.
TEST_F(PopupMessageTest, EscapeClosesAnAnnouncedAttackWithoutStartingIt)
{
    Faction& faction = rival();
    faction.military = 3;
    const int satisfaction = faction.Satisfaction();
    ScreensPort::current()->displayFactionAttack("They come", faction);
    frames(0.5f);
    pressBack();
    // Longer than the 2.65 seconds the previous test gives the attack, so one started by mistake
    // would have shown its effects by now.
    frames(3);
    EXPECT_FALSE(shown(popup()));
    EXPECT_FALSE(popup().attackPending());
    EXPECT_TRUE(bottomBarShown());
    EXPECT_EQ(faction.Satisfaction(), satisfaction);
    EXPECT_EQ(ScreenManager::Instance->CurrentScreen, Constants::SCREEN_TYPES::PLANET_SCREEN);
}

// The removal hangs on the closing itself and not on the OK button, so each way out must end with
// the faction gone from the system.
TEST_F(PopupMessageTest, TheFactionGoneNoticeRemovesItsFactionHoweverItCloses)
{
    struct Case {
        const char* name;
        // A plain function pointer suffices because the lambdas capture nothing. The Escape row
        // ignores its argument, as the key goes through the scene's own back handling.
        void (*close)(PopupMessage&);
    };
    const Case cases[] = {
        {"OK", [](PopupMessage& pPopup) { pPopup.okButton->press(); }},
        {"the close button", [](PopupMessage& pPopup) { pPopup.closeButton->press(); }},
        {"Escape", [](PopupMessage&) { pressBack(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Only the id is usable after the closing. rival() would still return the removed faction
        // until the next SetUp clears the pointer.
        const std::uint32_t id = rival().Id();
        ScreensPort::current()->displayFactionAbandon("We leave", rival());
        ASSERT_TRUE(shown(popup()));
        EXPECT_EQ(popup().Mode(), MODE::FACTION_ABANDON);
        frames(0.5f);
        c.close(popup());
        frames(0.55f);
        EXPECT_FALSE(shown(popup()));
        EXPECT_EQ(system().findFaction(id), nullptr);
        EXPECT_EQ(state(), STATE::NORMAL);
        TearDown();
    }
}

// Covers two kinds of wait: behind another popup, and behind this same popup while it shows
// offers, where the notice must not overwrite the mode on screen.
TEST_F(PopupMessageTest, AFactionGoneBehindAnOpenPopupIsShownOnceThatPopupCloses)
{
    struct Case {
        const char* name;
        bool underPause;
    };
    for (const Case& c : {Case{"under the pause", true}, Case{"under the offers", false}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        hold(RES::WOOD, 100);
        Faction& faction = rival();
        const std::uint32_t id = faction.Id();
        if (c.underPause) {
            screen().displayPausePopup();
            frames(0.5f);
            ScreensPort::current()->displayFactionAbandon("We leave", faction);
            // The repeat is deliberate: two requests for one faction must give one notice. A
            // second copy would appear within the 1.5 seconds after the OK.
            ScreensPort::current()->displayFactionAbandon("We leave", faction);
            EXPECT_FALSE(shown(popup()));
            frames(1);
            EXPECT_FALSE(shown(popup())) << "it waits";
            screen().hidePausePopup();
        } else {
            openOffers(offers({{{RES::WOOD, 10}}}));
            frames(0.5f);
            // Here the notice comes from the game's own removal of a faction and not from the
            // port, so its text is built from faction_killed and the faction's name.
            GameManager::Instance->killFaction(faction);
            EXPECT_EQ(popup().Mode(), MODE::COMMERCE) << "the offers stay on screen";
            frames(1);
            popup().hide();
        }
        // Covers both the closing of the popup in front and the opening of the waiting notice.
        frames(0.8f);
        ASSERT_TRUE(shown(popup()));
        EXPECT_EQ(popup().Mode(), MODE::FACTION_ABANDON);
        EXPECT_EQ(popup().FactionId(), id);
        // The name is read from the faction here, which is possible because it stays in the system
        // until its notice closes.
        const std::string expected = c.underPause
                                         ? std::string("We leave")
                                         : TextUtilsPG::replaceText(text("faction_killed"), {faction.getStringName()});
        EXPECT_EQ(popup().description->getText(), expected);
        popup().okButton->press();
        frames(1.5f);
        EXPECT_EQ(system().findFaction(id), nullptr);
        EXPECT_FALSE(shown(popup())) << "shown once";
        TearDown();
    }
}

// Replacing the notice is not closing it: the leaving faction must stay until the player has seen
// the notice again and closed it.
TEST_F(PopupMessageTest, AFactionGoneNoticeReplacedByAnotherModeComesBack)
{
    Faction& leaving = rival();
    const std::uint32_t id = leaving.Id();
    // A second faction is needed so that FactionId() can tell the returning notice from the
    // announcement that replaced it.
    Faction& other = run->addFaction(Constants::CIV_TYPES::LION);
    ScreensPort::current()->displayFactionAbandon("We leave", leaving);
    frames(0.5f);
    ScreensPort::current()->displayFactionAttack("They come", other);
    // Escape dismisses the announcement without starting the attack, so nothing but the returning
    // notice is left to appear.
    pressBack();
    frames(1.2f);
    ASSERT_TRUE(shown(popup()));
    EXPECT_EQ(popup().Mode(), MODE::FACTION_ABANDON);
    EXPECT_EQ(popup().FactionId(), id);
    pressBack();
    frames(0.55f);
    EXPECT_EQ(system().findFaction(id), nullptr);
}

// Two popups hold the lock at once. Closing the upper one may release only its own hold, so the
// state stays DURING_POPUP until the pause closes too and the count of holds reaches 0.
TEST_F(PopupMessageTest, OverThePauseThePopupTakesEscapeFirstAndLeavesThePausesLockAndStop)
{
    screen().displayPausePopup();
    frames(0.5f);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0);
    popup().displayFactionInfo("News", rival());
    EXPECT_TRUE(ControleManager::Instance->holdsPopupLock(&popup()));
    // Opening resets the time scale, as every popup's opening does; the pause stops the game again.
    engine::Time::setTimeScale(0);
    frames(0.5f);
    pressBack();
    EXPECT_TRUE(shown(pause())) << "the topmost closes first";
    // Checked straight after Escape and again once the popup has gone, since either the start or
    // the end of the closing could set the time running under the pause.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "the pause keeps the game stopped";
    frames(0.55f);
    EXPECT_FALSE(shown(popup()));
    EXPECT_TRUE(shown(pause()));
    EXPECT_EQ(state(), STATE::DURING_POPUP) << "the popup frees only its own hold";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    screen().hidePausePopup();
    frames(0.4f);
    EXPECT_EQ(state(), STATE::NORMAL);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(ControleManager::Instance->popupHolds(), 0u);
}

// Both buttons act on the faction of the planet the panel shows, and both pages live in the same
// popup, so opening one must leave the other and the offers hidden.
TEST_F(PopupMessageTest, TheMapsTradeAndGiftButtonsOpenTheMarketAndGiftPages)
{
    struct Case {
        const char* name;
        MODE mode;
        bool market;
        bool gift;
    };
    const Case cases[] = {{"trade", MODE::MARKET, true, false}, {"gift", MODE::GIFT, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SolarSystemUI& panel = *SolarSystemUI::Instance;
        // Has to come first: it gives the panel the current faction that the trade and gift calls
        // use.
        panel.displayPlanetUI(*rival().listOfPlanets.front());
        if (c.market) {
            panel.TradeWithCurrentFaction();
            EXPECT_EQ(popup().description->getText(), text("COMMERCE_MARKET_DESCRIPTION"));
        } else {
            panel.GiveToCurrentFaction();
        }
        EXPECT_EQ(popup().FactionId(), rival().Id());
        EXPECT_EQ(popup().Mode(), c.mode);
        EXPECT_EQ(shownPart(popup().marketCommerce), c.market);
        EXPECT_EQ(shownPart(popup().giftTransform), c.gift);
        EXPECT_FALSE(shownPart(popup().commerceTransform));
        EXPECT_FALSE(shownPart(popup().okButton));
        // These pages have no OK button, so the close button must be there as a way out.
        EXPECT_TRUE(shownPart(popup().closeButton));
        popup().hide();
        frames(0.55f);
    }
}

// Needs no scene: it reads the shipped data files directly, so a missing text, portrait or voice
// fails here and not as a gap in the game.
TEST(PopupMessageContent, ItsTextsPortraitsAndVoicesAreShipped)
{
    const std::string assets = ORBOLITH_TEST_ASSETS;
    std::ifstream in(assets + "/data/textDataBase.json");
    TextDataSO table;
    // With exceptions turned off, malformed JSON gives a discarded value instead of throwing, and
    // the table's own result decides the assertion.
    ASSERT_TRUE(table.DoSomethingWithTheData(nlohmann::json::parse(in, nullptr, false)));
    struct Key {
        const char* name;
        // Checked in both directions: a translation that lost its {0} would drop the value, and a
        // {0} in a text that gets no value would reach the player as it stands.
        bool placeholder;
    };
    const Key keys[] = {{"task_faction_ok", true},   {"task_faction_commerce", true},
                        {"faction_attack", true},    {"faction_abandon", true},
                        {"faction_killed", true},    {"MESSAGE_OK", false},
                        {"MESSAGE_NO", false},       {"MESSAGE_DELIVER_NOW", false},
                        {"MESSAGE_DAYS_LEFT", true}, {"COMMERCE_MARKET_DESCRIPTION", false}};
    for (const Key& key : keys) {
        SCOPED_TRACE(key.name);
        const TextDataSO::LanguageStruct* row = table.find(key.name);
        ASSERT_NE(row, nullptr);
        // Each language is checked by itself, because a complete English line says nothing about
        // the other three.
        for (const std::string* line : {&row->en, &row->fr, &row->ru, &row->es}) {
            EXPECT_FALSE(line->empty());
            EXPECT_EQ(line->find("{0}") != std::string::npos, key.placeholder) << *line;
        }
    }

    std::ifstream prefabs(assets + "/data/PrefabSO.json");
    const nlohmann::json record = nlohmann::json::parse(prefabs, nullptr, false);
    const auto& portraits = record.at(0).at("bigSpriteFaction");
    // One portrait per species, as the list is indexed by the species' number; a shorter list
    // would leave the last ones without a picture.
    ASSERT_EQ(portraits.size(), static_cast<std::size_t>(Constants::NUMBER_OF_CIV_TYPE));
    for (const auto& name : portraits) {
        // The data holds bare sprite names; the folder and the .svg extension are added here.
        EXPECT_TRUE(std::filesystem::exists(assets + "/sprites/" + name.get<std::string>() + ".svg")) << name;
    }

    // The voices the log panel plays when a faction speaks: rendered and audible.
    std::vector<std::string> reports;
    const SoundBank bank = SoundBank::load(assets + "/" + SoundBank::SHIPPED_FILE, reports);
    for (const auto voice : {SoundManager::SOUND_ID::FACTION_TALK_1, SoundManager::SOUND_ID::FACTION_TALK_2,
                             SoundManager::SOUND_ID::FACTION_TALK_3, SoundManager::SOUND_ID::FACTION_TALK_4}) {
        SCOPED_TRACE(static_cast<int>(voice));
        // The effects are indexed by the sound id's number, so the bank's order has to match
        // SOUND_ID.
        const engine::AudioClipRef& clip = bank.effects[static_cast<std::size_t>(voice)].clip;
        ASSERT_NE(clip, nullptr);
        // One non-zero sample is enough. A clip of pure silence would pass the null check above
        // and still leave the faction mute.
        EXPECT_TRUE(std::ranges::any_of(clip->samples(), [](std::int16_t pSample) { return pSample != 0; }));
    }
}

}  // namespace
}  // namespace screentest
