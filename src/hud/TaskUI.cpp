/*
 * Drives one task row through two states: following its task, then leaving. While following, each
 * frame looks the task up by id and refreshes the gauge, claim button and days left; a failed
 * lookup starts the leaving state. While leaving, the row shrinks vertically and is finally handed
 * back to its list. Init puts a row back into the first state.
 */
#include "hud/TaskUI.h"

#include "data/LocalisationDatabase.h"
#include "game/Task.h"
#include "game/TaskManager.h"
#include "hud/AllResourcesText.h"
#include "hud/ListOfTasksUI.h"
#include "model/GameInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <algorithm>

void TaskUI::Init(const Task& pTask, ListOfTasksUI& pList)
{
    parentListOfTaskUI = &pList;
    mTaskId = pTask.Id();
    mLeaving = false;
    mLeftFor = 0;
    // Undoes the flattening left by an earlier departure, so a row can be initialised again.
    transform().setLocalScale({1, 1, 1});
    if (objectifTxt) {
        const AllResourcesText::Lists lists{&pTask.resourcesThresholdValues, &pTask.RewardResources()};
        objectifTxt->displayResourceWithText(LocalisationDatabase::Instance().getString(pTask.textId), &lists);
    }
    if (imageButton) {
        imageButton->setFillAmount(0);
    }
    // A blend of 1 puts the gauge straight at its target instead of creeping up from 0. The days
    // left stay hidden until the next update checks the deadline.
    UpdateDisplay(1, false);
}

const Task* TaskUI::task() const
{
    const TaskManager* tasks = TaskManager::Instance;
    return tasks && mTaskId != 0 ? tasks->findTask(mTaskId) : nullptr;
}

// The cast drops the fraction, so 99.9 gives "99%" and "Ok" appears only once 100 is really
// reached.
std::string TaskUI::percentText(float pPercent)
{
    return pPercent >= 100 ? std::string("Ok") : std::to_string(static_cast<int>(pPercent)) + "%";
}

void TaskUI::UpdateDisplay(float pBlend, bool pCheckDeadline)
{
    const Task* shown = task();
    if (!shown) {
        // Handed in, dropped by the day's deadline check or gone with its faction: the row follows.
        if (!mLeaving) {
            leave();
        }
        return;
    }
    const float percent = shown->Percent();
    if (percentTxt) {
        percentTxt->setText(percentText(percent));
    }
    if (imageButton) {
        const float target = std::clamp(percent / 100, 0.f, 1.f);
        // Covers a share of the remaining distance, so the gauge slows as it nears the target:
        // with a blend of 0.01 and a target of 0.5, it goes from 0 to 0.005, then to 0.00995.
        imageButton->setFillAmount(imageButton->fillAmount() + (target - imageButton->fillAmount()) * pBlend);
    }
    if (claimButton) {
        claimButton->setInteractable(shown->isValid && !mLeaving);
    }
    const GameInfo* game = GameInfo::Instance();
    // An endCycle of 0 means no deadline. With endCycle 12 and 10 days elapsed, 2 days are left.
    const int daysLeft = game && shown->endCycle != 0 ? shown->endCycle - game->nbDaysElapsed : 0;
    // The day's deadline check drops a task at 0 days left; the row only reads it.
    const bool running = pCheckDeadline && daysLeft >= 1;
    if (running && nbCycleLeftTxt) {
        nbCycleLeftTxt->setText(std::to_string(daysLeft));
    }
    if (daysLeftGroup) {
        daysLeftGroup->setActive(running);
    }
}

void TaskUI::Reclaim()
{
    const Task* shown = mLeaving ? nullptr : task();
    if (!shown || !shown->isValid) {
        return;
    }
    // The id is copied and the task looked up afresh afterwards, because the call may erase the
    // task and leave the pointer dangling.
    const std::uint32_t id = mTaskId;
    shown->Reclaim();
    // A stock short of the price keeps the task, and the row.
    const TaskManager* tasks = TaskManager::Instance;
    if (!tasks || !tasks->findTask(id)) {
        leave();
    }
}

void TaskUI::Abord()
{
    const Task* shown = mLeaving ? nullptr : task();
    if (!shown) {
        return;
    }
    shown->Abord();
    leave();
}

// Only marks the row and disables its claim button; update does the shrinking. From here on
// Reclaim and Abord do nothing.
void TaskUI::leave()
{
    mLeaving = true;
    mLeftFor = 0;
    if (claimButton) {
        claimButton->setInteractable(false);
    }
}

void TaskUI::Despawn()
{
    if (parentListOfTaskUI) {
        parentListOfTaskUI->Despaw(*this);
    }
}

void TaskUI::update()
{
    if (!mLeaving) {
        UpdateDisplay(BLEND_PER_FRAME, true);
        return;
    }
    // Unscaled time keeps the row shrinking even when game time is slowed or stopped. After 0.25
    // of the 1 second, the height is 0.75.
    mLeftFor += engine::Time::unscaledDeltaTime();
    const float left = std::max(0.f, 1 - mLeftFor / LEAVE_SECONDS);
    const engine::Vec3 scale = transform().localScale();
    transform().setLocalScale({scale.x, left, scale.z});
    if (left <= 0) {
        // Comes last, as the list takes the row over and nothing here should touch it afterwards.
        Despawn();
    }
}
