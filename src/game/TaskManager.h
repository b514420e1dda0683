#pragma once
// The trade offers of the rival factions and the tasks the player accepted: it makes the offers, keeps them
// until the player is told, announces them on the planet and map screens, hands them to the offer popup, pays the
// chosen one, tells the faction how the player answered, follows the accepted tasks' progress on every change of
// the stock and drops those past their deadline. A component of the game scene; tasks are not saved.

#include "data/Constants.h"
#include "game/Task.h"
#include "model/Subscription.h"
#include "platform/core/Singleton.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class AllResources;
class Faction;
class Resource;

class TaskManager : public engine::NewestInstanceWins<TaskManager> {
public:
    // Offers of one trade, at most; a deadline of this many days each.
    static constexpr int OFFERS_PER_TRADE = 3;
    static constexpr int COMMERCE_DEADLINE_DAYS = 30;
    // Score worth of an offer per faction level.
    static constexpr int SCORE_LIMIT_PER_LEVEL = 100;
    // Share of the drawn amount a level adds on top of it.
    static constexpr float AMOUNT_BONUS_PER_LEVEL = 0.25f;

    // Offers. Three at most, one per tradeable type of the player; none when the faction has nothing to offer
    // or the player nothing to trade.
    void generateCommerceTaskFromFaction(const Faction& pFaction);
    bool hasATaskToDisplayed() const { return !listOfTaskToDisplayToThePlayer.empty(); }
    bool hasATaskForThisFaction(const Faction& pFaction) const;
    // Announces the first waiting offer on the planet and map screens, when nothing else holds the player.
    void CheckDisplayTaskOnScreen(Constants::SCREEN_TYPES pScreen);
    // Opens the offer popup with every waiting offer, which leave the waiting list.
    void DisplayNextTask();
    // The first waiting offer, or null when none waits; the waiting list is emptied.
    std::unique_ptr<Task> getNextTaskToDisplayed();

    // The player's answers.
    // The player drops a task (null: nothing); the faction may answer with an attack.
    void AbordTask(const Task* pTask);
    void AbordTask(const Task& pTask) { AbordTask(&pTask); }
    // Pays the task from the stock and grants its reward; false, with nothing paid and the task kept, when the
    // stock is short.
    bool ReclaimTask(const Task& pTask);
    // The player refuses the offers of that faction (null: nothing).
    void CancelTask(Faction* pFaction);
    void AcceptTask(const Task& pTask);
    void removeAllTaskForThisFaction(const Faction& pFaction);
    // Every accepted task whose deadline has come is dropped, once; run once a day.
    void UpdateDeadlines();
    // True while the accepted list holds that task.
    bool isAccepted(const Task& pTask) const;
    // The accepted task of that id, or null once it has gone (handed in, dropped, its faction gone).
    const Task* findTask(std::uint32_t pId) const;

    // Progress of the accepted trades, on every change of the stock while the planet view exists.
    void UpdateResource(Resource& pResource);

    // Resource draws. A random type that is not abstract, not pResourceTypeForbidden and worth at most
    // pScoreValueMax, uniform among those; nothing when no type qualifies.
    static std::optional<Resource> getRandomResource(int pQuantity, Constants::RESOURCE_TYPES pResourceTypeForbidden,
                                                     int pScoreValueMax);
    // The smallest amount of a type worth the dearest resource; at least 1.
    static int getMinimumInResourceQuantity(Constants::RESOURCE_TYPES pType);
    // The types the player could trade: held, not forbidden, not abstract except FOOD, in type order.
    static std::vector<Constants::RESOURCE_TYPES>
    getRandomResourcesFromPlayer(const AllResources& pStock, Constants::RESOURCE_TYPES pResourceTypeForbidden);

    const std::vector<std::unique_ptr<Task>>& ListOfTasks() const { return listOfTasks; }
    const std::vector<std::unique_ptr<Task>>& ListOfTaskToDisplayToThePlayer() const
    {
        return listOfTaskToDisplayToThePlayer;
    }

    int createNewTaskPercent = 0;
    float timeSinceLastTaskDisplayed = 0;
    int nbSimultaneusTasks = 1;

protected:
    void awake() override;
    void onDestroy() override;

private:
    static void removeById(std::vector<std::unique_ptr<Task>>& pList, std::uint32_t pId);

    std::vector<std::unique_ptr<Task>> listOfTasks;
    std::vector<std::unique_ptr<Task>> listOfTaskToDisplayToThePlayer;
    Subscription resourceSubscription;
    Subscription screenSubscription;
};
