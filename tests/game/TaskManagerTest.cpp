/*
 * Drives a faction's commerce offers from the draw of their resources to payment, refusal,
 * deadline or the faction's departure, in a headless game with one lion faction and an emptied
 * stock. A test stocks the types the player may be asked for, has the faction generate offers,
 * then reads them from the waiting list. From there getNextTaskToDisplayed takes the waiting
 * offers away, AcceptTask puts a task in the accepted list, and ReclaimTask or AbordTask ends it
 * and moves the faction's satisfaction. Tests that look at notices, popups or attacks also build a
 * fake of that screen, and the game finds it without being handed it.
 */
#include "game/TaskManager.h"

#include "data/LocalisationDatabase.h"
#include "model/DelegatesAndEvents.h"

#include "support/FakeHud.h"
#include "support/FakeMap.h"
#include "support/FakePlanetScene.h"
#include "support/FakeScreens.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using RES = Constants::RESOURCE_TYPES;
using CIV = Constants::CIV_TYPES;
using EVENT = EventManager::EVENT_TYPE;

// A classic game with one faction that has met the player, and a player holding nothing.
class TaskManagerTest : public ::testing::Test {
protected:
    // Order counts here: the generated factions leave before the lion joins, so it is the one
    // faction that can trade, and the stock is emptied last so that each test's hold() alone
    // decides what the player can pay with.
    TaskManagerTest() : run(21)
    {
        run.newGame(Constants::SCENARIO_NAME::CLASSIC);
        run.removeFactions();
        // The tests' own draws start from one seed, whatever the generated system drew before them: several
        // tests hold types the faction's drawn offer must not be among.
        engine::Random::seed(7);
        faction = &run.addFaction(CIV::LION);
        faction->hasEncounterPlayer = true;
        for (Resource& held : stock().PrimaryResources()) {
            held.setQuantity(0);
        }
    }

    GameDataAssets& hub() const { return *ScriptableObjectManager::Instance; }
    AllResources& stock() const { return run.game().allResources; }
    TaskManager& tasks() const { return run.tasks(); }
    // Sets the quantities rather than adding to them. Types not named keep what they had, which is
    // zero after the constructor, and a second call does not take back the first.
    void hold(std::initializer_list<RES> pTypes, int pQuantity = 1000) const
    {
        for (const RES type : pTypes) {
            stock().getResource(type)->setQuantity(pQuantity);
        }
    }
    // The pointers borrow from the manager's waiting list and hold nothing alive. A test that goes
    // on to accept, pay or drain copies the Task first.
    std::vector<const Task*> waiting() const
    {
        std::vector<const Task*> offers;
        for (const auto& task : tasks().ListOfTaskToDisplayToThePlayer()) {
            offers.push_back(task.get());
        }
        return offers;
    }
    // What one abort costs the faction's satisfaction. It is read from the lion's row, so the
    // expectations follow the table.
    int susceptibility() const { return faction->getAnimalStruct().susceptibility; }

    driver::GameDriver run;
    Faction* faction = nullptr;
};

}  // namespace

// The expected set is worked out from the table and compared for equality, which checks both ways:
// no type outside the rules is drawn, and each type inside them does come up. The 400 draws make a
// miss by chance negligible: with twenty equally likely types, one given type would stay undrawn
// about once in a billion runs.
TEST_F(TaskManagerTest, ARandomResourceIsDrawnOnlyAmongTheTypesThatQualify)
{
    const ResourceSO& table = *hub().resourceSo;
    const struct {
        RES forbidden;
        int limit;
    } cases[] = {{RES::ASCENSION, 100}, {RES::WOOD, 10}, {RES::NONE, 400}, {RES::ICE, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Constants::toName(c.forbidden)) + " " + std::to_string(c.limit));
        std::set<RES> qualifying;
        for (int index = 0; index < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++index) {
            const auto type = static_cast<RES>(index);
            // The limit is inclusive: under a limit of 10, a type scored 10 still qualifies.
            if (type != c.forbidden && table.getResourcesState(type) != Constants::RESOURCE_STATES::ABSTRACT &&
                table.getResourcesScoreValue(type) <= c.limit) {
                qualifying.insert(type);
            }
        }
        std::set<RES> drawn;
        for (int draw = 0; draw < 400; ++draw) {
            const std::optional<Resource> resource = TaskManager::getRandomResource(3, c.forbidden, c.limit);
            // An assertion that stops the test, since the lines below dereference the optional.
            ASSERT_TRUE(resource);
            EXPECT_EQ(resource->Quantity(), 3);
            drawn.insert(resource->PrimaryType());
        }
        EXPECT_EQ(drawn, qualifying);
    }
}

// No type within the limit: the draw ends at once with nothing, the wish is NONE and no offer is made.
TEST_F(TaskManagerTest, WhenNoTypeQualifiesNoResourceIsDrawnNoWishIsMadeAndNoOfferEither)
{
    // With the table untouched, a limit of 2 already shuts out every type. The rows are then
    // raised to 1000 because the faction's own draws choose their limits themselves.
    EXPECT_FALSE(TaskManager::getRandomResource(1, RES::NONE, 2));
    for (auto& row : hub().resourceSo->listOfResourceStruct) {
        row.scoreValue = 1000;
    }
    for (int draw = 0; draw < 20; ++draw) {
        faction->GenerateRandomWantedResource();
        EXPECT_EQ(faction->getWantedResourceType(), RES::NONE);
    }
    // The player can pay, so a missing offer comes from the reward side and not from an empty
    // stock.
    hold({RES::WOOD, RES::STONE, RES::IRON});
    // The lion prefers food, which is abstract: every offer draws its resource.
    for (int trade = 0; trade < 20; ++trade) {
        tasks().generateCommerceTaskFromFaction(*faction);
    }
    EXPECT_FALSE(tasks().hasATaskToDisplayed());
}

// The minimum is the dearest score divided by the type's score, rounded up. With a dearest score
// of 100 and a type scored 30, it is 4: 4 * 30 = 120 reaches 100, while 3 * 30 = 90 does not.
TEST_F(TaskManagerTest, TheSmallestAmountIsWorthTheDearestResource)
{
    const int dearest = hub().resourceSo->MaxScoreValue();
    for (int index = 0; index < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++index) {
        const auto type = static_cast<RES>(index);
        SCOPED_TRACE(std::string(Constants::toName(type)));
        const int score = hub().resourceSo->getResourcesScoreValue(type);
        const int minimum = TaskManager::getMinimumInResourceQuantity(type);
        EXPECT_GE(minimum * score, dearest);
        EXPECT_LT((minimum - 1) * score, dearest);
    }
}

// The vectors compare in order, so food must come last although it is held first. Science units
// and ascension are held too but are abstract and left out. The second argument is the type to
// leave out, here the one the player would receive.
TEST_F(TaskManagerTest, ThePlayerTradesHeldTypesThatAreNotAbstractExceptFood)
{
    hold({RES::FOOD, RES::SCIENCE_UNIT, RES::ASCENSION, RES::WOOD, RES::GOLD});
    EXPECT_EQ(TaskManager::getRandomResourcesFromPlayer(stock(), RES::WOOD), (std::vector<RES>{RES::GOLD, RES::FOOD}));
    EXPECT_EQ(TaskManager::getRandomResourcesFromPlayer(stock(), RES::NONE),
              (std::vector<RES>{RES::WOOD, RES::GOLD, RES::FOOD}));
}

// A player holding food and one other tradeable type gets two offers, one per type, never one asking for
// nothing; at level 1 the faction offers the smallest worthwhile amount and a quarter more.
TEST_F(TaskManagerTest, APlayerHoldingFoodAndOneOtherTypeGetsTwoOffersOfEqualWorth)
{
    hold({RES::FOOD, RES::GOLD, RES::SCIENCE_UNIT});
    for (int trade = 0; trade < 30; ++trade) {
        SCOPED_TRACE(trade);
        // Takes away the previous round's offers. Left waiting, they would mix with the new ones
        // and fail the check that all offers share one reward.
        tasks().getNextTaskToDisplayed();
        tasks().generateCommerceTaskFromFaction(*faction);
        const std::vector<const Task*> offers = waiting();
        const Resource reward = offers.front()->RewardResources().front();
        std::set<RES> asked;
        for (const Task* offer : offers) {
            ASSERT_EQ(offer->resourcesThresholdValues.size(), 1u);
            const Resource& required = offer->resourcesThresholdValues.front();
            asked.insert(required.PrimaryType());
            EXPECT_GE(required.Quantity(), 1);
            // Each payment is the reward's equivalent in the type asked. The floor of 1 covers a
            // reward worth less than one unit of that type, which would otherwise be free.
            EXPECT_EQ(required.Quantity(), std::max(1, hub().resourceSo->getQuantityEquivalent(
                                                           reward, Resource(required.PrimaryType(), 1))));
            EXPECT_EQ(offer->SharedRewardResources(), offers.front()->SharedRewardResources());
            EXPECT_EQ(offer->textId, "task_faction_description");
            EXPECT_EQ(offer->endCycle - offer->startCycle, TaskManager::COMMERCE_DEADLINE_DAYS);
            EXPECT_EQ(offer->getFaction(), faction);
        }
        // A reward is not asked for in its own type, so a gold reward leaves food as the one
        // possible payment; with another reward both held types are asked.
        if (reward.PrimaryType() == RES::GOLD) {
            EXPECT_EQ(asked, std::set<RES>{RES::FOOD});
        } else {
            EXPECT_EQ(asked, (std::set<RES>{RES::FOOD, RES::GOLD}));
        }
        const int minimum = TaskManager::getMinimumInResourceQuantity(reward.PrimaryType());
        // The quarter is cut down to a whole number: a minimum of 10 gives 10 + 2 = 12, and a
        // minimum of 3 gives 3 + 0 = 3.
        EXPECT_EQ(reward.Quantity(), minimum + static_cast<int>(0.25f * static_cast<float>(minimum)));
        EXPECT_LE(hub().resourceSo->getResourcesScoreValue(reward.PrimaryType()), TaskManager::SCORE_LIMIT_PER_LEVEL);
    }
    // With nothing held there is nothing to ask for. The last round's offers are drained before
    // the new attempt, or they would count as its result.
    for (Resource& held : stock().PrimaryResources()) {
        held.setQuantity(0);
    }
    tasks().getNextTaskToDisplayed();
    tasks().generateCommerceTaskFromFaction(*faction);
    EXPECT_FALSE(tasks().hasATaskToDisplayed());
}

// Paying one of three offers takes its own requirement and grants the shared reward once.
TEST_F(TaskManagerTest, ThreeOffersShareOneRewardThatIsGrantedOnce)
{
    // Five held types leave at least four to ask for whatever the reward is, and still three
    // offers come. The large quantity makes each of them payable.
    hold({RES::WOOD, RES::STONE, RES::IRON, RES::SAND, RES::COAL}, 100000);
    tasks().generateCommerceTaskFromFaction(*faction);
    ASSERT_EQ(waiting().size(), 3u);
    // Copied because paying changes the list the pointer leads into.
    const Task chosen = *waiting()[1];
    const Resource reward = chosen.RewardResources().front();
    const Resource required = chosen.resourcesThresholdValues.front();
    // A copy of the stock as it was, indexed below by the numeric value of the resource type.
    const std::vector<Resource> before = stock().PrimaryResources();
    const int satisfaction = faction->Satisfaction();
    // Paid straight from the waiting list, with no AcceptTask before it.
    ASSERT_TRUE(tasks().ReclaimTask(chosen));
    for (int index = 0; index < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++index) {
        const auto type = static_cast<RES>(index);
        SCOPED_TRACE(std::string(Constants::toName(type)));
        int expected = before[static_cast<std::size_t>(index)].Quantity();
        expected += type == reward.PrimaryType() ? reward.Quantity() : 0;
        expected -= type == required.PrimaryType() ? required.Quantity() : 0;
        if (type != RES::ASCENSION) {
            EXPECT_EQ(stock().getResourceQuantity(type), expected);
        }
    }
    EXPECT_EQ(faction->Satisfaction(), satisfaction + run.game().getDiplomacyBonus() + 1);
}

TEST_F(TaskManagerTest, AReclaimThePlayerCannotPayPaysNoRewardAndKeepsTheTask)
{
    // One held type gives an offer only if the reward is another type; a wood reward would leave
    // nothing to ask for. The fixture's fixed seed settles that draw.
    hold({RES::WOOD}, 100000);
    tasks().generateCommerceTaskFromFaction(*faction);
    const Task offer = *waiting().front();
    tasks().getNextTaskToDisplayed();
    // The manager keeps its own copy and recognises this one as the same task, so the local copy
    // serves for the later calls.
    tasks().AcceptTask(offer);
    // Emptied after acceptance, so it is the payment that fails. The reclaim must then change
    // nothing: not the stock, not the satisfaction, not the accepted list.
    stock().getResource(RES::WOOD)->setQuantity(0);
    const std::vector<Resource> before = stock().PrimaryResources();
    const int satisfaction = faction->Satisfaction();
    EXPECT_FALSE(tasks().ReclaimTask(offer));
    EXPECT_EQ(stock().PrimaryResources().size(), before.size());
    for (std::size_t index = 0; index < before.size(); ++index) {
        EXPECT_EQ(stock().PrimaryResources()[index].Quantity(), before[index].Quantity());
    }
    EXPECT_TRUE(tasks().isAccepted(offer));
    EXPECT_EQ(faction->Satisfaction(), satisfaction);
}

// The refusal button drops every waiting offer and counts one abort; with none waiting it does nothing.
TEST_F(TaskManagerTest, TheNoticesRefusalDropsEveryOfferAsOneAbortAndNothingWhenNoneWaits)
{
    // Three held types make three offers only while the drawn reward is none of them, which again
    // rests on the seed.
    hold({RES::WOOD, RES::STONE, RES::IRON});
    tasks().generateCommerceTaskFromFaction(*faction);
    ASSERT_EQ(waiting().size(), 3u);
    tasks().AbordTask(tasks().getNextTaskToDisplayed().get());
    EXPECT_FALSE(tasks().hasATaskToDisplayed());
    // Satisfaction starts at 0, so three dropped offers cost one susceptibility rather than three.
    EXPECT_EQ(faction->Satisfaction(), -susceptibility());
    tasks().AbordTask(tasks().getNextTaskToDisplayed().get());
    EXPECT_EQ(faction->Satisfaction(), -susceptibility());
}

TEST_F(TaskManagerTest, AWorstEnemyMayAnswerADroppedTaskWithAnAttack)
{
    fakes::FakeMap map;
    map.mapShown = true;
    // Hostility, satisfaction and military are all forced, so that the lion is a worst enemy with
    // the means to attack when its offer is dropped.
    hub().animalsSo->listOfAnimalStruct[static_cast<std::size_t>(CIV::LION)].hostility = 101;
    faction->satisfaction = -50;
    faction->military = 5;
    hold({RES::WOOD});
    tasks().generateCommerceTaskFromFaction(*faction);
    tasks().AbordTask(tasks().getNextTaskToDisplayed().get());
    EXPECT_GE(map.log.count("FactionAttack"), 1u);
    map.log.clear();
    // Given again so that the absence of an attack below cannot be put down to a lack of military.
    faction->military = 5;
    // Unlike AbordTask, CancelTask brings no attack, even from this faction, and it accepts a null
    // one.
    tasks().CancelTask(faction);
    tasks().CancelTask(nullptr);
    EXPECT_EQ(map.log.count("FactionAttack"), 0u);
}

// The deadline drops an accepted task once, however often the day or the task list's row asks.
TEST_F(TaskManagerTest, TheDeadlineAbortsATaskOnce)
{
    hold({RES::WOOD});
    tasks().generateCommerceTaskFromFaction(*faction);
    const Task offer = *waiting().front();
    tasks().getNextTaskToDisplayed();
    tasks().AcceptTask(offer);
    // The end day itself is already too late: for a task ending on day 30, day 29 keeps it and day
    // 30 drops it.
    run.game().nbDaysElapsed = offer.endCycle - 1;
    tasks().UpdateDeadlines();
    EXPECT_TRUE(tasks().isAccepted(offer));
    EXPECT_EQ(faction->Satisfaction(), 0);
    run.game().nbDaysElapsed = offer.endCycle;
    tasks().UpdateDeadlines();
    tasks().UpdateDeadlines();
    // The copy is no longer among the accepted tasks, so these calls find nothing to drop and cost
    // no more satisfaction.
    offer.Abord();
    offer.Abord();
    EXPECT_FALSE(tasks().isAccepted(offer));
    EXPECT_EQ(faction->Satisfaction(), -susceptibility());
}

TEST_F(TaskManagerTest, TheDayDropsTasksPastTheirDeadline)
{
    // Two days to run, with neither reward nor faction: dropping it must work with nobody to
    // displease. The first day leaves it in the list and the second reaches its end.
    tasks().AcceptTask(Task(Constants::TASK_TYPES::SHIPPING, "task_faction_description", 2, 0, {Resource(RES::PROB, 1)},
                            nullptr, nullptr));
    ASSERT_EQ(tasks().ListOfTasks().size(), 1u);
    run.days(1);
    EXPECT_EQ(tasks().ListOfTasks().size(), 1u);
    run.days(1);
    EXPECT_TRUE(tasks().ListOfTasks().empty());
}

// Offers made away from the planet and the map wait for the next switch to one of them, and for the player to
// be free of popups and drags.
TEST_F(TaskManagerTest, OffersMadeOnOtherScreensAreAnnouncedAtTheNextSwitchToThePlanetOrTheMap)
{
    fakes::FakeHud hud;
    fakes::FakeScreens screens;
    fakes::FakePlanetScene scene;
    hold({RES::WOOD});
    const struct {
        Constants::SCREEN_TYPES made;
        Constants::SCREEN_TYPES next;
    } cases[] = {
        {Constants::SCREEN_TYPES::RESEARCH_SCREEN, Constants::SCREEN_TYPES::PLANET_SCREEN},
        {Constants::SCREEN_TYPES::TASK_SCREEN, Constants::SCREEN_TYPES::SOLAR_SYSTEM_SCREEN},
    };
    // Counts by event type, so that other notices the game raises do not matter.
    const auto announced = [&hud] {
        return std::ranges::count_if(hud.notices, [](const auto& pNotice) {
            return pNotice.eventType == EVENT::EVENT_FACTION_WANT_TO_COMMUNICATE;
        });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Constants::toName(c.made)));
        hud.notices.clear();
        tasks().getNextTaskToDisplayed();
        hud.currentScreen = c.made;
        tasks().generateCommerceTaskFromFaction(*faction);
        ASSERT_TRUE(tasks().hasATaskToDisplayed());
        EXPECT_EQ(announced(), 0);
        // A popup or a drag holds the announcement back.
        screens.messagePopupShown = true;
        hud.currentScreen = c.next;
        // Two switches are blocked, one by the popup and one by the drag, and neither may use up
        // the pending announcement. The third, with both gone, gives exactly one notice.
        DelegatesAndEvents::ScreenChanged(c.next);
        screens.messagePopupShown = false;
        scene.controlStateValue = PlanetScenePort::CONTROL_STATE::DRAG_CIV;
        DelegatesAndEvents::ScreenChanged(c.next);
        EXPECT_EQ(announced(), 0);
        scene.controlStateValue = PlanetScenePort::CONTROL_STATE::NORMAL;
        DelegatesAndEvents::ScreenChanged(c.next);
        ASSERT_EQ(announced(), 1);
        const auto& notice = hud.notices.back();
        EXPECT_EQ(notice.planetName, faction->listOfPlanets.front()->name);
        EXPECT_EQ(notice.civType, CIV::LION);
        EXPECT_FALSE(notice.isAnAlert);
        EXPECT_EQ(notice.params, std::vector<std::string>{faction->getStringName()});
    }
    // Made on the planet screen, the offer is announced at once.
    hud.notices.clear();
    tasks().getNextTaskToDisplayed();
    hud.currentScreen = Constants::SCREEN_TYPES::PLANET_SCREEN;
    tasks().generateCommerceTaskFromFaction(*faction);
    EXPECT_EQ(announced(), 1);
}

TEST_F(TaskManagerTest, TheCommunicateButtonHandsEveryOfferToThePopupOnce)
{
    hold({RES::WOOD, RES::STONE});
    tasks().generateCommerceTaskFromFaction(*faction);
    // No popup to show them: the offers keep waiting.
    tasks().DisplayNextTask();
    EXPECT_EQ(waiting().size(), 2u);
    fakes::FakeScreens screens;
    // Nor with screens that have no message popup yet.
    screens.messagePopupPresent = false;
    tasks().DisplayNextTask();
    EXPECT_EQ(waiting().size(), 2u);
    EXPECT_TRUE(screens.commerceOffers.empty());
    screens.messagePopupPresent = true;
    tasks().DisplayNextTask();
    // One entry for each time the popup is opened; this one carries both offers together.
    ASSERT_EQ(screens.commerceOffers.size(), 1u);
    EXPECT_EQ(screens.commerceOffers[0].size(), 2u);
    EXPECT_TRUE(screens.log.contains("displayCommerceWithFaction \"" +
                                     LocalisationDatabase::Instance().getString("task_faction_commerce") + "\""));
    EXPECT_FALSE(tasks().hasATaskToDisplayed());
    // Nothing waits any more, so the popup is not opened a second time.
    tasks().DisplayNextTask();
    EXPECT_EQ(screens.commerceOffers.size(), 1u);
}

// Accepted trades follow the stock while the planet view exists, and are told valid once.
TEST_F(TaskManagerTest, AnAcceptedTradeFollowsTheStockAndIsValidatedOnce)
{
    fakes::FakePlanetScene scene;
    int accepted = 0;
    int validated = 0;
    // The handlers hold references to the counters, which are declared first and so outlive both
    // subscriptions.
    const Subscription onAccepted = DelegatesAndEvents::onTaskAccepted.subscribe([&accepted](Task&) { ++accepted; });
    const Subscription onValidated = DelegatesAndEvents::onTaskValided.subscribe([&validated](Task&) { ++validated; });
    tasks().AcceptTask(Task(Constants::TASK_TYPES::SHIPPING, "task_faction_description", 30, 0,
                            {Resource(RES::WOOD, 100)}, nullptr, faction));
    EXPECT_EQ(accepted, 1);
    // The manager's own task, since the stock updates that one and not a copy. It is not read
    // again once Reclaim has emptied the list.
    const Task& task = *tasks().ListOfTasks().front();
    // The wood held goes 40, 110, 111, 61, 111, 112 against a threshold of 100. Passing it at 110
    // validates the task and 111 does not repeat the event. Falling to 61 makes it invalid, and
    // the rise to 111 goes unseen without the planet view. With the view back, 112 validates it a
    // second time.
    stock().addResource(Resource(RES::WOOD, 40));
    EXPECT_FLOAT_EQ(task.Percent(), 40.0f);
    EXPECT_FALSE(task.isValid);
    stock().addResource(Resource(RES::WOOD, 70));
    stock().addResource(Resource(RES::WOOD, 1));
    EXPECT_TRUE(task.isValid);
    EXPECT_EQ(validated, 1);
    stock().addResource(Resource(RES::WOOD, -50));
    EXPECT_FALSE(task.isValid);
    scene.planetViewExists = false;
    stock().addResource(Resource(RES::WOOD, 50));
    EXPECT_FALSE(task.isValid);
    scene.planetViewExists = true;
    stock().addResource(Resource(RES::WOOD, 1));
    EXPECT_EQ(validated, 2);
    task.Reclaim();
    EXPECT_TRUE(tasks().ListOfTasks().empty());
    // Satisfaction rises although the task had no reward to grant.
    EXPECT_EQ(faction->Satisfaction(), run.game().getDiplomacyBonus() + 1);
}

TEST_F(TaskManagerTest, AGiftIsPaidAsSoonAsItIsAccepted)
{
    const int initDays = run.game().initDays;
    // A gift asks for nothing, so AcceptTask pays it on the spot and it never stays in the list.
    // The 5 is the number of days added to initDays and the 7 is the gold granted.
    tasks().AcceptTask(
        Task(Constants::TASK_TYPES::GIFT, "task_faction_description", 0, 5, {},
             std::make_shared<const std::vector<Resource>>(std::vector<Resource>{Resource(RES::GOLD, 7)}), nullptr));
    EXPECT_TRUE(tasks().ListOfTasks().empty());
    EXPECT_EQ(stock().getResourceQuantity(RES::GOLD), 7);
    EXPECT_EQ(run.game().initDays, initDays + 5);
}

// A faction that leaves the system takes its offers and tasks with it; a copy kept elsewhere no longer finds it.
TEST_F(TaskManagerTest, AFactionLeavingTheSystemTakesItsTasksAndNoTaskFindsItAgain)
{
    hold({RES::WOOD, RES::STONE});
    tasks().generateCommerceTaskFromFaction(*faction);
    const Task kept = *waiting().front();
    tasks().AcceptTask(kept);
    Faction& other = run.addFaction(CIV::PANDA);
    other.hasEncounterPlayer = true;
    // The panda's task is there to show that the clearing goes by faction and does not empty the
    // whole list.
    tasks().AcceptTask(Task(Constants::TASK_TYPES::SHIPPING, "task_faction_description", 30, 0,
                            {Resource(RES::WOOD, 1)}, nullptr, &other));
    run.controller().AbandonFaction(*faction);
    // Nothing updates this copy when the lion leaves, so getFaction has to look the faction up
    // when asked; a stored pointer would still be set here.
    EXPECT_EQ(kept.getFaction(), nullptr);
    EXPECT_FALSE(tasks().hasATaskToDisplayed());
    ASSERT_EQ(tasks().ListOfTasks().size(), 1u);
    EXPECT_EQ(tasks().ListOfTasks().front()->getFaction(), &other);
    // Paying or dropping the orphan copy tells no one.
    tasks().ReclaimTask(kept);
    tasks().AbordTask(kept);
    // The remaining faction must neither gain from the payment nor lose from the abort of a task
    // that was not its own.
    EXPECT_EQ(other.Satisfaction(), 0);
}
