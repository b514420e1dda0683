// The task screen's list in the game scene: a row per accepted task with its percentage, gauge and days left, the
// hand-in button, rows that leave when their task goes (handed in, dropped by the day's deadline check, its faction
// gone), and the planet tag rows of the info bar and the map panel with their links.
#include "HudSceneTest.h"

#include "data/LinkText.h"
#include "data/PrefabSO.h"
#include "game/Task.h"
#include "game/TaskManager.h"
#include "hud/AllResourcesText.h"
#include "hud/BottomPlanetUI.h"
#include "hud/ListOfTasksUI.h"
#include "hud/ScreenManager.h"
#include "hud/ScreenUI.h"
#include "hud/TagsUI.h"
#include "hud/TaskUI.h"
#include "hud/UIManager.h"
#include "model/Faction.h"
#include "model/SolarSystem.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/Popup.h"

#include <memory>
#include <string>
#include <vector>

namespace hudtest {
namespace {

using TAG = Constants::PLANET_TAGS;

// The accepted tasks live in the TaskManager and the rows in the ListOfTasksUI. A test changes the
// first, runs frames and checks how the second has followed, so a row read without a frame in
// between may still show the earlier state.
class TaskListTest : public HudSceneTest {
protected:
    static TaskManager& tasks() { return *TaskManager::Instance; }
    static ListOfTasksUI& list() { return *ScreenManager::Instance->listOfTasksUI; }

    // An accepted shipping task asking pAsked for pReward, running pDays days from today (0: no deadline).
    static Task& accept(std::vector<Resource> pAsked, std::vector<Resource> pReward, int pDays,
                        const Faction* pFaction = nullptr)
    {
        // The new task is found again as the last of the list, which relies on AcceptTask
        // appending. The list holds its tasks by smart pointer, so the returned reference survives
        // later calls to accept, but it must not be used once the task is handed in or dropped.
        tasks().AcceptTask(Task(Constants::TASK_TYPES::SHIPPING, "task_faction_description", pDays, 0,
                                std::move(pAsked), std::make_shared<const std::vector<Resource>>(std::move(pReward)),
                                pFaction));
        return *tasks().ListOfTasks().back();
    }
    // A faction of the system on a planet of its own, friendly enough never to attack.
    static Faction& addFaction()
    {
        SolarSystem& system = *game().CurrentSolarSystem();
        Planet& home = system.addAPlanet(std::make_unique<Planet>("Faction home"));
        auto made = std::make_unique<Faction>();
        // Taken before the pointer is moved into the system below. The move changes the owner and
        // not the address, so the reference stays good for the caller.
        Faction& faction = *made;
        faction.civType = Constants::CIV_TYPES::CHICKEN;
        // Read before the push_back below, so the index equals the slot the faction is about to
        // take: with two factions already there it becomes 2.
        faction.factionIndex = static_cast<int>(system.factions.size());
        faction.addAPlanet(home);
        faction.setSatisfaction(60);
        system.factions.push_back(std::move(made));
        return faction;
    }
    static void openList()
    {
        // displayTaskUI is a toggle: called on a list already open it would close it, hence the
        // check.
        if (!list().shown) {
            ScreenManager::Instance->displayTaskUI();
        }
        frame();
    }
    // The index also counts rows that are still sliding away, so a later row keeps its number
    // until the slide ends. A missing row throws out of at() and fails the test instead of reading
    // past the end.
    static TaskUI& row(std::size_t pIndex = 0) { return *list().rows().at(pIndex); }
    static void setStock(Constants::RESOURCE_TYPES pType, int pQuantity)
    {
        // addResource takes a change and not a total, so the present quantity is subtracted: with
        // 30 in stock, asking for 100 adds 70 and asking for 0 adds -30.
        stock().addResource(Resource(pType, pQuantity - stock().getResourceQuantity(pType)), false);
    }
};

TEST_F(TaskListTest, ARowReadsItsTasksProgressTruncated)
{
    struct Case {
        float percent;
        const char* shown;
    };
    // 49.99 and 99.9 would read 50% and 100% if rounded, the second while the button is still off.
    // From 100 up the text is Ok, and 130 also checks that the gauge stops at 1.
    for (const Case test : {Case{49.99f, "49%"}, Case{99.9f, "99%"}, Case{100, "Ok"}, Case{0, "0%"}, Case{130, "Ok"}}) {
        SCOPED_TRACE(test.shown);
        accept({Resource(RES::WOOD, 10)}, {Resource(RES::GOLD, 1)}, 0).setPercent(test.percent);
        openList();
        // The tasks of earlier rounds stay accepted, so the row of this round's task is the last
        // one.
        TaskUI& shown = row(list().rows().size() - 1);
        EXPECT_EQ(shown.percentTxt->text(), test.shown);
        // Drawn at once when the list opens.
        EXPECT_NEAR(shown.imageButton->fillAmount(), std::min(test.percent, 100.f) / 100, 0.01f);
        // The button opens at exactly 100, the same limit at which the text turns to Ok.
        EXPECT_TRUE(shown.claimButton->interactable() == (test.percent >= 100));
        // A task without a deadline has no days left.
        EXPECT_FALSE(shown.daysLeftGroup->activeSelf());
        // Closes the list, so that the next round's openList goes through a real opening instead
        // of finding it already shown.
        ScreenManager::Instance->displayTaskUI();
    }
}

TEST_F(TaskListTest, EachOpeningListsEveryAcceptedTaskOnceWithItsText)
{
    accept({Resource(RES::WOOD, 10)}, {Resource(RES::GOLD, 1)}, 0);
    accept({Resource(RES::STONE, 4)}, {Resource(RES::IRON, 2)}, 0);
    openList();
    ASSERT_EQ(list().rows().size(), 2u);
    // Compared by address: two tasks with equal contents would not pass for one another, and the
    // rows must keep the order of the list.
    EXPECT_EQ(row(0).task(), tasks().ListOfTasks()[0].get());
    EXPECT_EQ(row(1).task(), tasks().ListOfTasks()[1].get());
    const std::string text = row(1).objectifTxt->getText();
    // Stone is what the second task asks and iron what it pays, so the two searches cover both
    // sides of the exchange. They look for the identifiers in the text, which do not depend on its
    // wording.
    EXPECT_NE(text.find("ENCYCLOPEDIA-RESOURCES-STONE"), std::string::npos) << text;
    EXPECT_NE(text.find("ENCYCLOPEDIA-RESOURCES-IRON"), std::string::npos) << text;
    EXPECT_FALSE(list().emptyText->gameObject().activeSelf());
    // Closed and opened again: the same two rows, not four.
    ScreenManager::Instance->displayTaskUI();
    EXPECT_EQ(ScreenManager::Instance->CurrentScreen, Constants::SCREEN_TYPES::PLANET_SCREEN);
    openList();
    EXPECT_EQ(list().rows().size(), 2u);
    // The children are counted as well as the rows, because a row object left under the parent
    // would not show in rows().
    EXPECT_EQ(list().listOfTaskTransform->childCount(), 2u);
}

TEST_F(TaskListTest, TheDaysLeftComeFromTheEndDayAndTheDaysCheckDropsTheTaskOnce)
{
    Faction& faction = addFaction();
    // Set before the task is accepted, because the end day is worked out from it: 9 + 3 gives 12.
    // The row then reads 12 - 9 = 3 days left.
    game().nbDaysElapsed = 9;
    accept({Resource(RES::WOOD, 10)}, {Resource(RES::GOLD, 1)}, 3, &faction);
    ASSERT_EQ(tasks().ListOfTasks().back()->endCycle, 12);
    openList();
    EXPECT_TRUE(row().daysLeftGroup->activeSelf());
    EXPECT_EQ(row().nbCycleLeftTxt->text(), "3");

    // The last day come, the row only reads it: the day's own check drops the task.
    const int satisfaction = faction.Satisfaction();
    game().nbDaysElapsed = 12;
    // On day 12 nothing is left to count, so the days disappear, yet neither the row nor the
    // faction's satisfaction may move: drawing a row must not have effects on the game.
    frames(5);
    EXPECT_FALSE(row().daysLeftGroup->activeSelf());
    EXPECT_FALSE(row().leaving());
    EXPECT_EQ(faction.Satisfaction(), satisfaction);
    tasks().UpdateDeadlines();
    // Kept as the mark for the later checks: a second penalty for the same task would move the
    // satisfaction away from this value.
    const int dropped = faction.Satisfaction();
    EXPECT_LT(dropped, satisfaction);
    EXPECT_TRUE(tasks().ListOfTasks().empty());
    // UpdateDeadlines takes the task out at once, but the row only finds out when it next runs, so
    // it is asked after a frame.
    frame();
    EXPECT_TRUE(row().leaving());
    // Later checks and frames while the row slides drop nothing more; a second later it is gone.
    game().nbDaysElapsed = 13;
    tasks().UpdateDeadlines();
    // The cast drops any fraction of a frame, and the two extra frames carry the slide past its
    // end.
    frames(static_cast<int>(TaskUI::LEAVE_SECONDS / STEP) + 2);
    EXPECT_EQ(faction.Satisfaction(), dropped);
    EXPECT_TRUE(list().rows().empty());
    EXPECT_TRUE(list().emptyText->gameObject().activeSelf());
}

TEST_F(TaskListTest, AHandedInRowPaysOnceAndIgnoresLaterClaims)
{
    setStock(RES::FOOD, 100);
    // Starting from no gold, the stock after a claim is the reward itself: 5 for one payment, 10
    // for two. In the same way food goes from 100 to 70 once and would reach 40 the second time.
    setStock(RES::GOLD, 0);
    accept({Resource(RES::FOOD, 30)}, {Resource(RES::GOLD, 5)}, 0).setPercent(100);
    accept({Resource(RES::FOOD, 30)}, {Resource(RES::GOLD, 5)}, 0);
    openList();
    TaskUI& claimed = row(0);
    claimed.claimButton->press();
    EXPECT_EQ(stock().getResourceQuantity(RES::FOOD), 70);
    EXPECT_EQ(stock().getResourceQuantity(RES::GOLD), 5);
    EXPECT_TRUE(claimed.leaving());
    // Short of the whole slide, so the claimed row still exists and can be pressed again.
    frames(10);
    // A second tap during the slide, even with the other task now valid, pays nothing.
    tasks().ListOfTasks().front()->setPercent(100);
    // Called directly as well as through the button, so that the row's own guard is tried even if
    // the button would swallow the press.
    claimed.Reclaim();
    claimed.claimButton->press();
    EXPECT_EQ(stock().getResourceQuantity(RES::FOOD), 70);
    EXPECT_EQ(stock().getResourceQuantity(RES::GOLD), 5);
    EXPECT_EQ(tasks().ListOfTasks().size(), 1u);
    // The task below its requirement keeps its row and its claim does nothing.
    setStock(RES::FOOD, 100);
    // With the food back at 100 the 30 asked could be paid, so the percentage alone stands in the
    // way of this claim.
    tasks().ListOfTasks().front()->setPercent(50);
    // The claimed row is still sliding at index 0, so the remaining task is at index 1. Once the
    // slide is over it moves up to index 0, where the last check reads it.
    row(1).claimButton->press();
    row(1).Reclaim();
    EXPECT_EQ(stock().getResourceQuantity(RES::FOOD), 100);
    EXPECT_FALSE(row(1).leaving());
    frames(static_cast<int>(TaskUI::LEAVE_SECONDS / STEP) + 2);
    ASSERT_EQ(list().rows().size(), 1u);
    EXPECT_EQ(row().task(), tasks().ListOfTasks().front().get());
}

TEST_F(TaskListTest, ARowWhoseFactionLeavesSlidesAwayWithoutItsTask)
{
    Faction& faction = addFaction();
    accept({Resource(RES::WOOD, 10)}, {Resource(RES::GOLD, 1)}, 5, &faction);
    openList();
    // Takes the task out with neither a hand-in nor a deadline, so the row has to notice by itself
    // that its task is gone.
    tasks().removeAllTaskForThisFaction(faction);
    frame();
    EXPECT_TRUE(row().leaving());
    EXPECT_EQ(row().task(), nullptr);
    // Both are called on a row whose task is already null: they have to return without touching
    // it, and the slide has to finish as usual.
    row().Reclaim();
    row().Abord();
    frames(static_cast<int>(TaskUI::LEAVE_SECONDS / STEP) + 2);
    EXPECT_TRUE(list().rows().empty());
}

TEST_F(TaskListTest, TheTagRowShowsEveryTagOfThePlanetWindyToo)
{
    struct Case {
        const char* name;
        int tags;
        std::vector<int> icons;
    };
    // The tags are flags joined with a bitwise or, through int because a scoped enum has no such
    // operator of its own. The expected icons are listed in rising order, the order in which the
    // loop below collects them.
    const Case cases[] = {
        {"mining and polluted", static_cast<int>(TAG::MINING) | static_cast<int>(TAG::POLLUTED), {4, 11}},
        {"verdurous and technologic", static_cast<int>(TAG::VERDUROUS) | static_cast<int>(TAG::TECHNOLOGIC), {0, 5}},
        {"windy", static_cast<int>(TAG::WINDY), {14}},
        {"none", 0, {}},
    };
    BottomPlanetUI& bar = *UIManager::Instance->bottomPlanetUI;
    TagsUI& tags = *bar.tagsUI;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        planet().planetTag = static_cast<TAG>(test.tags);
        bar.UpdateTags();
        ASSERT_EQ(tags.tags.size(), static_cast<std::size_t>(TagsUI::ICONS));
        EXPECT_EQ(tags.gameObject().activeSelf(), test.tags != 0);
        std::vector<int> shown;
        for (int i = 0; i < TagsUI::ICONS; ++i) {
            if (tags.iconShown(i)) {
                shown.push_back(i);
            }
        }
        // With no tag the whole row is inactive, so what its icons say one by one is left out of
        // the comparison.
        if (test.tags != 0) {
            EXPECT_EQ(shown, test.icons);
        }
    }
    // Each icon its own picture, in tag order.
    EXPECT_EQ(tags.tags[4]->sprite().name, PrefabSO::current()->tagSpriteOf(4));
    // The line above compares the icon with the sprite table; these literal names check the table
    // itself, so a shifted entry cannot agree with itself unnoticed.
    EXPECT_EQ(tags.tags[4]->sprite().name, "tags/mining");
    EXPECT_EQ(tags.tags[11]->sprite().name, "tags/polluted");
    EXPECT_EQ(tags.tags[14]->sprite().name, "tags/windy");
    // A null planet changes nothing.
    tags.DisplayTags(nullptr);
    // Icon 14 was last shown by the windy case. The empty case after it must therefore hide only
    // the row and leave the icons as they were, or this would already be false.
    EXPECT_TRUE(tags.iconShown(14));
}

TEST_F(TaskListTest, ATagIconFollowsItsOwnLinkIntoTheEncyclopedia)
{
    planet().planetTag = static_cast<TAG>(static_cast<int>(TAG::SCIENTIFIC) | static_cast<int>(TAG::AGRICULTURAL));
    UIManager::Instance->bottomPlanetUI->UpdateTags();
    TagsUI& tags = *UIManager::Instance->bottomPlanetUI->tagsUI;
    // openLink is shared by the whole program, so the game's handler is kept here and put back
    // below. The replacement holds a reference to the local vector and must not outlive this test;
    // until it is replaced only EXPECTs are used, as an ASSERT would return early.
    const auto gameLink = LinkText::openLink;
    std::vector<std::string> opened;
    LinkText::openLink = [&opened](const std::string& pLink) { opened.push_back(pLink); };
    tags.tags[6]->gameObject().getComponent<engine::Button>()->press();
    tags.tags[3]->gameObject().getComponent<engine::Button>()->press();
    // The links come in the order of the presses, icon 6 before icon 3, and not in the order of
    // the icons.
    EXPECT_EQ(opened, (std::vector<std::string>{"ENCYCLOPEDIA-TAGS-SCIENTIFIC", "ENCYCLOPEDIA-TAGS-AGRICULTURAL"}));
    EXPECT_EQ(TagsUI::linkOf(14), "ENCYCLOPEDIA-TAGS-WINDY");
    // The game's own link opens the encyclopedia, which stops the clock.
    LinkText::openLink = gameLink;
    ASSERT_TRUE(LinkText::openLink);
    // Read before the press, so that even the first frame after it would show up as a difference.
    const auto before = game().time;
    tags.tags[6]->gameObject().getComponent<engine::Button>()->press();
    EXPECT_EQ(control().ControlState(), STATE::ENCYCLOPEDIA);
    frames(30);
    EXPECT_EQ(game().time, before);
}

TEST_F(TaskListTest, TheBackKeyClosesTheListBeforeThePauseAndThePauseBeforeTheList)
{
    // The key goes down once and is lifted after one frame. The sixty frames that follow give a
    // closing list or popup time to finish before its state is read.
    const auto pressBack = [] {
        engine::Input::inject(engine::InputEvent::keyDown(engine::Key::Back));
        frame();
        engine::Input::inject(engine::InputEvent::keyUp(engine::Key::Back));
        for (int i = 0; i < 60; ++i) {
            frame();
        }
    };
    const auto pauseShown = [] { return ScreenUI::Instance->popupPause->gameObject().activeSelf(); };
    openList();
    pressBack();
    EXPECT_FALSE(list().shown);
    EXPECT_FALSE(pauseShown()) << "one press, one action";
    pressBack();
    EXPECT_TRUE(pauseShown());

    pressBack();
    // The second half needs the pause gone, since it opens the list first and lays the pause over
    // it.
    ASSERT_FALSE(pauseShown());
    openList();
    ScreenUI::Instance->displayPausePopup();
    frame();
    pressBack();
    EXPECT_FALSE(pauseShown());
    EXPECT_TRUE(list().shown) << "the pause over the list closes first";
}

}  // namespace
}  // namespace hudtest
