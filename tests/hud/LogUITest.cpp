// The event log panel in the game scene: which notices it takes while open or closed, the buttons and the
// objectives of each kind of notice, the message it writes, its fold on real time whatever the time scale, its
// voice, and what its buttons do.
#include "hud/LogUI.h"

#include "data/LocalisationDatabase.h"
#include "data/TextUtilsPG.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "game/TaskManager.h"
#include "hud/ResourceView.h"
#include "hud/ScreenUI.h"
#include "map/MiniPlanet.h"
#include "map/SolarSystemTopUI.h"
#include "map/SolarSystemUI.h"
#include "map/SolarSystemView.h"
#include "model/EventManager.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Scenario.h"
#include "model/SolarSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ports/HudPort.h"
#include "screens/VictoryUI.h"
#include "support/ScreenSceneTest.h"
#include "support/SoundLog.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using TYPE = EventManager::EVENT_TYPE;
using OPTION = Constants::VICTORY_OPTION;

// Drives the log panel of a running game scene from outside: notices go in through the HUD's port,
// buttons are tapped by the scene driver, and the outcome is read back from LogUI::Instance. Most
// cases run in tables that share one panel, so a case has to leave it closed for the next. Checks
// made right after a post need no frame, while folding and timed closing need frames stepped.
// Tests that step through a whole showing first destroy the EventManager, so that no notice of the
// running game reopens or replaces the panel under test.
class LogUITest : public screentest::ScreenSceneTest {
protected:
    void SetUp() override
    {
        // Must come first: log() dereferences LogUI::Instance, which needs the scene to be built.
        ScreenSceneTest::SetUp();
        // The welcome read.
        log().hide();
        // Starts at normal speed, since the closing test runs the game at scales 0 and 100.
        engine::Time::setTimeScale(1);
    }

    static LogUI& log() { return *LogUI::Instance; }
    // A notice as the core posts it, through the HUD's port.
    static void post(TYPE pType, bool pAlert, const std::string& pPlanet = "",
                     const std::vector<std::string>& pParams = {""})
    {
        // The player's faction is read at each call, so a test that changes it beforehand posts
        // with the new one.
        HudPort::current()->displayEvent(pType, 0, pPlanet, nullptr, pAlert, GameInfo::Instance()->playerFaction,
                                         pParams);
    }
    static bool open() { return log().isDisplayed(); }
    // A tap on a button once the panel has unfolded.
    static void press(engine::Button& pButton)
    {
        // Twice the fold time is more than one unfolding takes, so the tap lands on a panel that
        // is fully open. This steps the game too, so the panel's own countdown runs on meanwhile.
        frames(2 * LogUI::FOLD_SECONDS);
        driver::SceneDriver::tap(pButton);
    }
    static TYPE shownType() { return log().shownEvent().eventType; }
    static bool visible(const engine::Button* pButton) { return pButton->gameObject().activeSelf(); }
    // The core's notices stop here: only the test's reach the panel.
    static void silenceTheGame() { engine::destroy(EventManager::Instance->gameObject()); }
    // Real seconds until the panel closes, stepping fixed frames, at most pLimit.
    static float secondsUntilClosed(float pLimit)
    {
        float elapsed = 0;
        // The limit ends the loop for a panel that stays open; the result is then about pLimit,
        // which fails the caller's comparison instead of hanging the test.
        while (open() && elapsed < pLimit) {
            frame();
            // Counts the fixed step whatever the time scale is, so the sum stands for real time
            // and not game time.
            elapsed += STEP;
        }
        return elapsed;
    }
};

// Each case posts a first notice, closes it or leaves it open, then posts a second and looks at
// which one the panel holds. No frame is stepped between the two posts, so the panel cannot time
// out in between.
TEST_F(LogUITest, AnOpenPanelGivesWayOnlyToAnAlertOfAnotherTypeAndNeverWhileTheEndShows)
{
    const struct {
        const char* name;
        TYPE first;
        bool firstLeftOpen;
        TYPE second;
        bool secondAlert;
        // Whether the second notice replaces the first. Either way the panel ends up open, so only
        // its content tells the two apart.
        bool taken;
    } cases[] = {
        {"closed, a notice", TYPE::EVENT_NEW_CIV, false, TYPE::EVENT_SCORE, false, true},
        {"closed, an alert of the same type", TYPE::EVENT_NEW_CIV, false, TYPE::EVENT_NEW_CIV, true, true},
        {"open, a notice of another type", TYPE::EVENT_NEW_CIV, true, TYPE::EVENT_SCORE, false, false},
        {"open, a notice of the same type", TYPE::EVENT_NEW_CIV, true, TYPE::EVENT_NEW_CIV, false, false},
        {"open, an alert of the same type", TYPE::EVENT_NEW_CIV, true, TYPE::EVENT_NEW_CIV, true, false},
        {"open, an alert of another type", TYPE::EVENT_NEW_CIV, true, TYPE::EVENT_NO_MORE_FOOD, true, true},
        {"the victory open, an alert", TYPE::EVENT_VICTORY, true, TYPE::EVENT_NO_MORE_FOOD, true, false},
        {"the game over open, an alert", TYPE::EVENT_GAME_OVER, true, TYPE::EVENT_VICTORY, true, false},
        {"the victory closed, a notice", TYPE::EVENT_VICTORY, false, TYPE::EVENT_SCORE, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Posted as an alert on a panel that the previous case left closed, so it is taken
        // whatever its type.
        post(c.first, true, "First");
        ASSERT_TRUE(open());
        if (!c.firstLeftOpen) {
            log().hide();
        }
        post(c.second, c.secondAlert, "Second");
        EXPECT_TRUE(open());
        EXPECT_EQ(shownType(), c.taken ? c.second : c.first);
        // Several cases post the same type twice, where the type alone cannot show which notice
        // won; the planet name can.
        EXPECT_EQ(log().shownEvent().planetName, c.taken ? "Second" : "First");
        // Also closes the victory and the game over, which would otherwise refuse the next case's
        // first notice.
        log().hide();
    }
}

// Scale 0 shows that the panel still closes while the game stands still, and scale 100 that a fast
// game does not shorten the reading time.
TEST_F(LogUITest, ItClosesTenPointFourRealSecondsAfterOpeningAtAnyTimeScale)
{
    silenceTheGame();
    for (const float scale : {1.f, 0.f, 100.f}) {
        SCOPED_TRACE(scale);
        engine::Time::setTimeScale(scale);
        post(TYPE::EVENT_NEW_CIV, true);
        // The limit of 20 is nearly twice the expected 10.4 seconds, so a late closing is still
        // measured as such.
        const float closedAfter = secondsUntilClosed(20);
        // The time shown plus one unfolding and one folding. Time is counted in whole steps, so
        // the result can be a step off; the extra half step absorbs float rounding.
        EXPECT_NEAR(closedAfter, LogUI::SHOWN_SECONDS + 2 * LogUI::FOLD_SECONDS, 1.5f * STEP);
        EXPECT_FALSE(open());
    }
    engine::Time::setTimeScale(1);
}

TEST_F(LogUITest, AReplacingAlertStartsTheTenSecondsAgain)
{
    silenceTheGame();
    post(TYPE::EVENT_NEW_CIV, true);
    frames(6);
    // An alert of another type, because an open panel refuses anything else. The first notice has
    // already used up part of its time, so a countdown that was not restarted would close the
    // panel too early.
    post(TYPE::EVENT_NO_MORE_FOOD, true);
    // Counting starts at the second post, so the full duration is expected again.
    const float closedAfter = secondsUntilClosed(20);
    EXPECT_NEAR(closedAfter, LogUI::SHOWN_SECONDS + 2 * LogUI::FOLD_SECONDS, 1.5f * STEP);
}

// Whether the objectives show depends on the type of notice together with the scenario's victory
// option or mode, so each case sets all three. A colony of the player's shows them when colonising
// is asked, yet a rival's colony does not under the same option; the victory shows them even with
// no option set.
TEST_F(LogUITest, EachKindOfNoticeShowsItsButtonsItsObjectivesAndStaysOpenOnlyForTheEnd)
{
    silenceTheGame();
    // The reference is to the scenario in play, so changing its fields below changes what the
    // panel reads.
    Scenario& scenario = useScenario(Constants::SCENARIO_NAME::BUILDER);
    const struct {
        const char* name;
        TYPE type;
        OPTION options;
        bool modeType;
        bool communicate;
        bool noThanks;
        // One flag for both continue and end game, which appear together.
        bool endButtons;
        bool objectives;
        bool staysOpen;
    } cases[] = {
        {"a colony, colonising asked", TYPE::EVENT_NEW_PLANET_COLONIZE, OPTION::COLONIZER, false, true, false, false,
         true, false},
        {"a colony, colonising not asked", TYPE::EVENT_NEW_PLANET_COLONIZE, OPTION::SCORE, false, true, false, false,
         false, false},
        {"a settler lost, population asked", TYPE::EVENT_CIV_KILLED, OPTION::POPULATION, false, true, false, false,
         true, false},
        {"an offer", TYPE::EVENT_FACTION_WANT_TO_COMMUNICATE, OPTION::SCORE, false, true, true, false, false, false},
        {"a rival colonising", TYPE::EVENT_FACTION_ACTION_COLONIZE, OPTION::COLONIZER, false, true, false, false, false,
         false},
        {"the game over", TYPE::EVENT_GAME_OVER, OPTION::SCORE, false, true, false, false, false, true},
        {"the victory, no option", TYPE::EVENT_VICTORY, OPTION{}, false, false, false, true, true, true},
        {"a faction destroyed", TYPE::EVENT_FACTION_DESTROYED, OPTION::DESTRUCTOR, false, true, false, false, true,
         false},
        {"an ally, allies asked", TYPE::EVENT_FACTION_ALLIED, OPTION::ALLY, false, true, false, false, true, false},
        {"a research, research asked", TYPE::EVENT_RESEARCH_ADDED, OPTION::NB_RESEARCH, false, true, false, false, true,
         false},
        {"the welcome of a mission", TYPE::EVENT_HELLO, OPTION::SCORE, false, true, false, false, true, false},
        {"the welcome of a mode", TYPE::EVENT_HELLO, OPTION::SCORE, true, true, false, false, false, false},
        {"any other", TYPE::EVENT_NO_MORE_ROOM, OPTION::SCORE, false, true, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scenario.victoryOption = c.options;
        scenario.modeType = c.modeType;
        // Posted after the scenario is set up, since the panel chooses its objectives as it opens.
        post(c.type, true);
        ASSERT_TRUE(open());
        EXPECT_EQ(visible(log().communicateButton), c.communicate);
        EXPECT_EQ(visible(log().nothanksButton), c.noThanks);
        EXPECT_EQ(visible(log().continueButton), c.endButtons);
        EXPECT_EQ(visible(log().endGameButton), c.endButtons);
        EXPECT_EQ(log().objectifContainer->activeSelf(), c.objectives);
        // The whole showing with both folds, and a tenth of a second to spare so that rounding
        // cannot leave the panel open.
        frames(LogUI::SHOWN_SECONDS + 2 * LogUI::FOLD_SECONDS + 0.1f);
        EXPECT_EQ(open(), c.staysOpen);
        // Needed after the game over and the victory, which are still open here and would refuse
        // the next notice.
        log().hide();
    }
}

// messageOf is static, so the table checks the text without a panel; one post at the end checks
// that the panel writes the same.
TEST_F(LogUITest, TheMessageNamesThePlanetTheChiefAndTheSpecies)
{
    LocalisationDatabase& texts = LocalisationDatabase::Instance();
    const std::string chief = texts.getString("FACTION_CHIEF_3");
    // The title stands twice to show that both places are filled, and the numbers go in by
    // position: "120" for {0} and "9" for {1}.
    texts.locationDictionnary["EVENT_SCORE"] = "{TITLE}: {0} points, {1} days. {TITLE}!";
    const struct {
        const char* name;
        TYPE type;
        std::string planet;
        std::vector<std::string> params;
        std::string expected;
    } cases[] = {
        {"the chief's title and the numbers",
         TYPE::EVENT_SCORE,
         "",
         {"120", "9"},
         chief + ": 120 points, 9 days. " + chief + "!"},
        {"a planet in brackets",
         TYPE::EVENT_NO_MORE_ROOM,
         "Greenhaven",
         {""},
         texts.getString("EVENT_NO_MORE_ROOM") + " [<color=#04869d>Greenhaven</color>]"},
        {"the colonising species",
         TYPE::EVENT_FACTION_ACTION_COLONIZE,
         "",
         {""},
         TextUtilsPG::replaceText(texts.getString("EVENT_FACTION_ACTION_COLONIZE"), {texts.getString("FACTION_5")})},
        {"the welcome of the player's species",
         TYPE::EVENT_HELLO,
         "Home",
         {""},
         texts.getString("TUTO_WELCOME_FACTION_3") + " [<color=#04869d>Home</color>]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The event's species is 5 and the player's is 3, so a message that mixed them up would
        // show: colonising must name FACTION_5, while the title and the welcome must use number 3.
        const EventManager::STRUCT_EVENT event{.eventType = c.type,
                                               .planetName = c.planet,
                                               .resource = {},
                                               .isAnAlert = true,
                                               .civType = static_cast<Constants::CIV_TYPES>(5)};
        EXPECT_EQ(LogUI::messageOf(event, c.params, static_cast<Constants::CIV_TYPES>(3)), c.expected);
    }
    texts.locationDictionnary.erase("EVENT_SCORE");
    GameInfo::Instance()->playerFaction = static_cast<Constants::CIV_TYPES>(3);
    post(TYPE::EVENT_NO_MORE_ROOM, true, "Greenhaven");
    // Index 1 is the planet in brackets, the case with the type and planet just posted; reordering
    // the table breaks this line.
    EXPECT_EQ(log().logText->text(), cases[1].expected) << "the panel writes it";
}

// The bar is checked straight after the post and straight after the tap, so it must switch at once
// and not when a fold ends.
TEST_F(LogUITest, OpeningSpeaksAndHidesTheBarWhichClosingShowsAgain)
{
    // Created before the post, so that it is listening when the panel speaks.
    fakes::SoundLog sounds;
    ResourceView& bar = *ScreenUI::Instance->resourceView;
    ASSERT_TRUE(bar.gameObject().activeSelf());
    post(TYPE::EVENT_NEW_CIV, true);
    long voices = 0;
    for (const auto voice : {SoundManager::SOUND_ID::FACTION_TALK_1, SoundManager::SOUND_ID::FACTION_TALK_2,
                             SoundManager::SOUND_ID::FACTION_TALK_3, SoundManager::SOUND_ID::FACTION_TALK_4}) {
        voices += sounds.played(voice);
    }
    // The sum over the four voices must be one: any of them may speak, but only one and only once.
    EXPECT_EQ(voices, 1);
    EXPECT_FALSE(bar.gameObject().activeSelf());
    press(*log().communicateButton);
    EXPECT_FALSE(open());
    EXPECT_TRUE(bar.gameObject().activeSelf());
}

TEST_F(LogUITest, OnTheMapTheBannerMakesWayAndComesBackWithTheSelection)
{
    GameManager::Instance->ZoomAtSolarSystem();
    frames(2);
    SolarSystemView& map = *SolarSystemView::Instance;
    SolarSystemTopUI& banner = *SolarSystemUI::Instance->topUI;
    ASSERT_TRUE(map.isShown());
    // The banner is up only with something selected, so a colonised planet is picked before the
    // notice is posted.
    ASSERT_TRUE(map.Select(*map.getMiniPlanet(*GameInfo::Instance()->colonizedPlanets.front())));
    ASSERT_TRUE(banner.gameObject().activeSelf());
    post(TYPE::EVENT_NEW_CIV, true);
    EXPECT_FALSE(banner.gameObject().activeSelf());
    press(*log().communicateButton);
    EXPECT_FALSE(open());
    EXPECT_TRUE(banner.gameObject().activeSelf());
    // The panel hides the banner without dropping the selection, which is why closing can bring it
    // back.
    EXPECT_NE(map.CurrentSpaceObject(), nullptr);
    EXPECT_FALSE(ScreenUI::Instance->resourceView->gameObject().activeSelf()) << "the map has no resource bar";
}

// The order of the cases matters: end game leaves the game over, after which the continue case
// could no longer find it going on.
TEST_F(LogUITest, TheEndsButtonsOpenTheirScreensOrLetTheGameGoOn)
{
    const struct {
        const char* name;
        TYPE type;
        // A pointer to a member of LogUI, so that one loop can look at and press a different
        // button in each case.
        engine::Button* LogUI::*button;
        bool victoryScreen;
    } cases[] = {
        {"continue after the victory", TYPE::EVENT_VICTORY, &LogUI::continueButton, false},
        {"end game after the victory", TYPE::EVENT_VICTORY, &LogUI::endGameButton, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        post(c.type, true);
        ASSERT_TRUE(visible(log().*c.button));
        // The parentheses are needed because a leading * binds tighter than .* and would be
        // applied to log() itself.
        press(*(log().*c.button));
        EXPECT_FALSE(open());
        EXPECT_EQ(shown(*ScreenUI::Instance->victoryUI), c.victoryScreen);
        EXPECT_EQ(GameManager::Instance->GameIsOver(), c.victoryScreen);
    }
}

TEST_F(LogUITest, NoThanksRefusesTheWaitingOfferAndNothingWhenNoneWaits)
{
    SolarSystem& system = *GameInfo::Instance()->CurrentSolarSystem();
    ASSERT_FALSE(system.factions.empty());
    Faction& faction = *system.factions.front();
    TaskManager& tasks = *TaskManager::Instance;
    // The pass with an offer comes first; the second relies on that refusal having emptied the
    // waiting tasks.
    for (const bool waiting : {true, false}) {
        SCOPED_TRACE(waiting ? "an offer waits" : "no offer waits");
        // Set again in each pass, because the first refusal lowers it. From the maximum, any loss
        // shows.
        faction.setSatisfaction(Faction::SATISFACTION_MAX);
        if (waiting) {
            tasks.generateCommerceTaskFromFaction(faction);
            ASSERT_TRUE(tasks.hasATaskToDisplayed());
        } else {
            ASSERT_FALSE(tasks.hasATaskToDisplayed());
        }
        post(TYPE::EVENT_FACTION_WANT_TO_COMMUNICATE, true);
        press(*log().nothanksButton);
        EXPECT_FALSE(open());
        EXPECT_FALSE(tasks.hasATaskToDisplayed());
        // Below the maximum exactly when an offer was waiting; with none, the button only closes
        // the panel.
        EXPECT_EQ(faction.Satisfaction() < Faction::SATISFACTION_MAX, waiting) << "the faction is told";
    }
}

}  // namespace
