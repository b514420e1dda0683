/*
 * Runs faction trades through two lists: offers waiting to be shown, and tasks the player
 * accepted. A generated trade enters the waiting list and is announced on a suitable screen;
 * opening the popup empties that list, and an accepted offer comes back as a copy in the other
 * one. From there, stock changes move its progress until it is paid, dropped or overdue. Tasks are
 * matched by id throughout, because the popup and other callers may hold copies. Calls into a
 * faction or the stock can have wide effects, so the methods keep what they need from a task
 * before its entry is erased.
 */
#include "game/TaskManager.h"

#include "data/ListExtension.h"
#include "data/LocalisationDatabase.h"
#include "data/NumberCast.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "model/AllResources.h"
#include "model/DelegatesAndEvents.h"
#include "model/EventManager.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "platform/core/Random.h"
#include "ports/HudPort.h"
#include "ports/PlanetScenePort.h"
#include "ports/ScreensPort.h"

#include <algorithm>
#include <cmath>

namespace {

using RES = Constants::RESOURCE_TYPES;

// Null when there is no hub or it has no table; each caller has its own fallback.
const ResourceSO* resourceTable()
{
    const auto* hub = ScriptableObjectManager::Instance;
    return hub ? hub->resourceSo.get() : nullptr;
}

bool isAbstract(RES pType)
{
    // The state is read from a Resource, so an empty one of that type is built just to ask it.
    return Resource(pType, 0).State() == Constants::RESOURCE_STATES::ABSTRACT;
}

}  // namespace

void TaskManager::awake()
{
    listOfTasks.clear();
    listOfTaskToDisplayToThePlayer.clear();
    // Both handlers capture this, so the subscriptions are kept in members and given up in
    // onDestroy.
    resourceSubscription =
        DelegatesAndEvents::onResourceUpdated.subscribe([this](Resource& pResource) { UpdateResource(pResource); });
    screenSubscription = DelegatesAndEvents::onScreenChanged.subscribe(
        [this](Constants::SCREEN_TYPES pScreen) { CheckDisplayTaskOnScreen(pScreen); });
}

void TaskManager::onDestroy()
{
    resourceSubscription = Subscription();
    screenSubscription = Subscription();
}

// ---- Offers ----

void TaskManager::generateCommerceTaskFromFaction(const Faction& pFaction)
{
    const GameInfo* game = GameInfo::Instance();
    if (!game) {
        return;
    }
    // A level below 1 counts as 1, which keeps the score limit and the range drawn below from
    // collapsing. Level 3 gives a limit of 300.
    const int level = std::max(1, pFaction.level);
    const int scoreLimit = level * SCORE_LIMIT_PER_LEVEL;
    std::optional<Resource> offered;
    const AnimalsSO::AnimalStruct& species = pFaction.getAnimalStruct();
    // One time in three the faction offers its first preferred type, whatever its score; the limit
    // binds only the random draw. An abstract or missing preference falls through to that draw.
    if (engine::Random::range(0, 3) == 0 && !species.prefResoures.empty() &&
        !isAbstract(species.prefResoures.front().PrimaryType())) {
        offered = Resource(species.prefResoures.front().PrimaryType(), 1);
    } else {
        offered = getRandomResource(1, RES::ASCENSION, scoreLimit);
    }
    // Nothing in the table the faction could offer at its level: no trade today.
    if (!offered) {
        return;
    }
    const RES type = offered->PrimaryType();
    const int minimum = getMinimumInResourceQuantity(type);
    // The upper bound is exclusive, hence the + 1. With minimum 5 and level 2 the draw is 5 to 10;
    // a draw of 8 gains 8 * 2 * 0.25 = 4, making 12. At level 1 the draw is always the minimum, so
    // 5 becomes 6 once the bonus of 1.25 is truncated.
    const int drawn = engine::Random::range(minimum, minimum * level + 1);
    const int amount =
        drawn + NumberCast::truncate(static_cast<float>(drawn) * static_cast<float>(level) * AMOUNT_BONUS_PER_LEVEL);
    const auto reward = std::make_shared<const std::vector<Resource>>(std::vector<Resource>{Resource(type, amount)});

    std::vector<RES> tradeable = getRandomResourcesFromPlayer(game->allResources, type);
    // The types arrive in type order; without the shuffle the first few held would be asked for in
    // every trade.
    ListExtension::Shuffle(tradeable);
    const ResourceSO* table = resourceTable();
    // An offer with nothing asked could not be shown: the player holding fewer types gets fewer offers.
    const std::size_t offers = std::min<std::size_t>(OFFERS_PER_TRADE, tradeable.size());
    for (std::size_t index = 0; index < offers; ++index) {
        const int worth = table ? table->getQuantityEquivalent(reward->front(), Resource(tradeable[index], 1)) : 0;
        // At least one unit is asked, even when there is no table or the equivalent comes out as
        // 0.
        std::vector<Resource> required{Resource(tradeable[index], std::max(1, worth))};
        listOfTaskToDisplayToThePlayer.push_back(
            std::make_unique<Task>(Constants::TASK_TYPES::SHIPPING, "task_faction_description", COMMERCE_DEADLINE_DAYS,
                                   0, std::move(required), reward, &pFaction));
    }
    // If the player is already on a suitable screen the trade is announced now; otherwise it waits
    // for a screen change.
    if (const HudPort* hud = HudPort::current()) {
        CheckDisplayTaskOnScreen(hud->CurrentScreen());
    }
}

bool TaskManager::hasATaskForThisFaction(const Faction& pFaction) const
{
    const auto ofFaction = [&pFaction](const std::unique_ptr<Task>& pTask) {
        return pTask->FactionId() == pFaction.Id();
    };
    return std::ranges::any_of(listOfTasks, ofFaction) ||
           std::ranges::any_of(listOfTaskToDisplayToThePlayer, ofFaction);
}

void TaskManager::CheckDisplayTaskOnScreen(Constants::SCREEN_TYPES pScreen)
{
    if (pScreen != Constants::SCREEN_TYPES::PLANET_SCREEN && pScreen != Constants::SCREEN_TYPES::SOLAR_SYSTEM_SCREEN) {
        return;
    }
    const ScreensPort* screens = ScreensPort::current();
    // Returning here loses nothing: the offers stay in the waiting list and the next screen change
    // tries again.
    if (listOfTaskToDisplayToThePlayer.empty() ||
        PlanetScenePort::controlState() != PlanetScenePort::CONTROL_STATE::NORMAL ||
        (screens && screens->isMessagePopupShown())) {
        return;
    }
    // The first offer speaks for the whole list. Its faction must still be found and own a planet,
    // since the event is attached to the first of its planets.
    const Faction* faction = listOfTaskToDisplayToThePlayer.front()->getFaction();
    if (!faction || faction->listOfPlanets.empty()) {
        return;
    }
    EventManager::AddEvent(EventManager::EVENT_TYPE::EVENT_FACTION_WANT_TO_COMMUNICATE, faction->listOfPlanets.front(),
                           nullptr, faction->civType, false, {faction->getStringName()});
    timeSinceLastTaskDisplayed = static_cast<float>(GameManager::getGameTime());
}

void TaskManager::DisplayNextTask()
{
    ScreensPort* screens = ScreensPort::current();
    // Without the popup the offers stay waiting rather than vanish unseen.
    if (!screens || !screens->hasMessagePopup() || listOfTaskToDisplayToThePlayer.empty()) {
        return;
    }
    // The popup receives copies, which keep their ids, so the waiting entries can be destroyed
    // before it opens.
    std::vector<Task> offers;
    offers.reserve(listOfTaskToDisplayToThePlayer.size());
    for (const auto& task : listOfTaskToDisplayToThePlayer) {
        offers.push_back(*task);
    }
    listOfTaskToDisplayToThePlayer.clear();
    screens->displayCommerceWithFaction(LocalisationDatabase::Instance().getString("task_faction_commerce"), offers);
}

std::unique_ptr<Task> TaskManager::getNextTaskToDisplayed()
{
    std::unique_ptr<Task> first;
    if (!listOfTaskToDisplayToThePlayer.empty()) {
        // The first offer is moved out before the clear, which destroys the others.
        first = std::move(listOfTaskToDisplayToThePlayer.front());
    }
    listOfTaskToDisplayToThePlayer.clear();
    return first;
}

// ---- The player's answers ----

void TaskManager::AbordTask(const Task* pTask)
{
    if (!pTask) {
        return;
    }
    // The task may be the accepted list's own entry: keep what is needed before it goes.
    const std::uint32_t taskId = pTask->Id();
    // A faction that has left the system is not told and cannot attack, but the task is still
    // removed.
    if (Faction* faction = pTask->getFaction()) {
        faction->TaskAbordByPlayer();
        if (faction->canAttackPLayer()) {
            faction->Attack();
        }
    }
    // The attack may already have taken the task off the list; removal by id then finds nothing
    // and does no harm.
    removeById(listOfTasks, taskId);
}

bool TaskManager::ReclaimTask(const Task& pTask)
{
    GameInfo* game = GameInfo::Instance();
    // The purchase is the gate: reward, days and the faction's reaction come only after it
    // succeeds.
    if (!game || !game->allResources.buyWithPrimaryResources(pTask.resourcesThresholdValues)) {
        return false;
    }
    // Everything still needed is taken from pTask before the stock and the calendar move, since
    // pTask may be an entry of listOfTasks. Sharing the reward pointer keeps the list alive
    // without copying it.
    const std::uint32_t taskId = pTask.Id();
    const std::shared_ptr<const std::vector<Resource>> reward = pTask.SharedRewardResources();
    const int days = pTask.nbDaysToAdd;
    Faction* faction = pTask.getFaction();
    game->allResources.addResources(*reward);
    game->AddDays(days);
    if (faction) {
        faction->TaskCompletedByPlayer();
    }
    removeById(listOfTasks, taskId);
    return true;
}

void TaskManager::CancelTask(Faction* pFaction)
{
    // No list is touched here: DisplayNextTask has already emptied the waiting list when it opened
    // the popup.
    if (pFaction) {
        pFaction->TaskRefuseByPlayer();
    }
}

void TaskManager::AcceptTask(const Task& pTask)
{
    // A gift is settled at once and never enters the accepted list, so the removal at the end of
    // ReclaimTask has nothing to find.
    if (pTask.taskType == Constants::TASK_TYPES::GIFT) {
        ReclaimTask(pTask);
    } else {
        // The list owns its own copy, and the event passes that one, because it is the copy whose
        // progress is updated. The caller's task stays as it was.
        listOfTasks.push_back(std::make_unique<Task>(pTask));
        DelegatesAndEvents::TaskAccepted(*listOfTasks.back());
    }
    timeSinceLastTaskDisplayed = static_cast<float>(GameManager::getGameTime());
}

void TaskManager::removeAllTaskForThisFaction(const Faction& pFaction)
{
    const auto ofFaction = [&pFaction](const std::unique_ptr<Task>& pTask) {
        return pTask->FactionId() == pFaction.Id();
    };
    // The tasks go silently: unlike AbordTask, this neither tells the faction nor gives it a
    // chance to attack.
    std::erase_if(listOfTasks, ofFaction);
    std::erase_if(listOfTaskToDisplayToThePlayer, ofFaction);
}

void TaskManager::UpdateDeadlines()
{
    const GameInfo* game = GameInfo::Instance();
    if (!game) {
        return;
    }
    // Ids are gathered first because AbordTask erases from listOfTasks, which would break a loop
    // still running over it.
    std::vector<std::uint32_t> due;
    for (const auto& task : listOfTasks) {
        // With endCycle 42, day 41 leaves 1 and the task stays; day 42 leaves 0 and it is due. The
        // test for 0 spares tasks without a deadline.
        if (task->endCycle != 0 && task->endCycle - game->nbDaysElapsed <= 0) {
            due.push_back(task->Id());
        }
    }
    // A drop may start an attack that changes the list: each due task is looked up again.
    for (const std::uint32_t taskId : due) {
        const auto found =
            std::ranges::find_if(listOfTasks, [taskId](const auto& pTask) { return pTask->Id() == taskId; });
        if (found != listOfTasks.end()) {
            // A copy is passed so that the argument outlives the list entry erased during the
            // call.
            const Task task = **found;
            AbordTask(task);
        }
    }
}

bool TaskManager::isAccepted(const Task& pTask) const
{
    return std::ranges::any_of(listOfTasks, [&pTask](const auto& pHeld) { return pHeld->Id() == pTask.Id(); });
}

const Task* TaskManager::findTask(std::uint32_t pId) const
{
    const auto found = std::ranges::find_if(listOfTasks, [pId](const auto& pHeld) { return pHeld->Id() == pId; });
    // The list keeps ownership, so the pointer is good only until that entry is erased; callers
    // that wait should keep the id and look it up again.
    return found != listOfTasks.end() ? found->get() : nullptr;
}

// The changed resource is ignored: each shipping task is measured against the whole primary stock,
// as it may require several types. setPercent then raises the validation event when a task becomes
// complete.
void TaskManager::UpdateResource(Resource& /*pResource*/)
{
    const PlanetScenePort* scene = PlanetScenePort::current();
    const GameInfo* game = GameInfo::Instance();
    if (!scene || !scene->hasPlanetView() || !game) {
        return;
    }
    for (const auto& task : listOfTasks) {
        if (task->taskType == Constants::TASK_TYPES::SHIPPING) {
            task->setPercent(Resource::getPercentageOfResources(game->allResources.PrimaryResources(),
                                                                task->resourcesThresholdValues));
        }
    }
}

void TaskManager::removeById(std::vector<std::unique_ptr<Task>>& pList, std::uint32_t pId)
{
    std::erase_if(pList, [pId](const std::unique_ptr<Task>& pTask) { return pTask->Id() == pId; });
}

// ---- Resource draws ----

std::optional<Resource> TaskManager::getRandomResource(int pQuantity, Constants::RESOURCE_TYPES pResourceTypeForbidden,
                                                       int pScoreValueMax)
{
    const ResourceSO* table = resourceTable();
    if (!table) {
        return std::nullopt;
    }
    // The same odds as drawing again and again until a type qualifies, without the endless draw when none does.
    std::vector<RES> qualifying;
    for (int index = 0; index < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++index) {
        const auto type = static_cast<RES>(index);
        if (type != pResourceTypeForbidden && !isAbstract(type) &&
            table->getResourcesScoreValue(type) <= pScoreValueMax) {
            qualifying.push_back(type);
        }
    }
    // An empty list must stop here, as the draw below needs at least one index to choose from.
    if (qualifying.empty()) {
        return std::nullopt;
    }
    const auto drawn = static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(qualifying.size())));
    return Resource(qualifying[drawn], pQuantity);
}

int TaskManager::getMinimumInResourceQuantity(Constants::RESOURCE_TYPES pType)
{
    const ResourceSO* table = resourceTable();
    const int score = table ? table->getResourcesScoreValue(pType) : 0;
    // This also covers a missing table, whose score is taken as 0, so the division and the table
    // access below are reached only with a real table and a positive score.
    if (score <= 0) {
        return 1;
    }
    // Dividing as double keeps the fraction for the rounding up: a top score of 100 and a score of
    // 30 give 3.33, hence 4, where integer division would give 3.
    return std::max(1, NumberCast::truncate(std::ceil(static_cast<double>(table->MaxScoreValue()) / score)));
}

std::vector<Constants::RESOURCE_TYPES>
TaskManager::getRandomResourcesFromPlayer(const AllResources& pStock, Constants::RESOURCE_TYPES pResourceTypeForbidden)
{
    std::vector<RES> types;
    for (int index = 0; index < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++index) {
        const auto type = static_cast<RES>(index);
        // Types with no stock are left out, so an empty result means the player has nothing to
        // trade and no offer is made.
        if (pStock.getResourceQuantity(type) > 0 && type != pResourceTypeForbidden &&
            (type == RES::FOOD || !isAbstract(type))) {
            types.push_back(type);
        }
    }
    return types;
}
