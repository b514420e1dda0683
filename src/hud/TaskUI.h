#pragma once
// One accepted task as a row of the task list: its text with what it asks and gives, a progress gauge with its
// percentage, the days left when it has a deadline, and the claim button. The row keeps the task's id and looks
// the task up on every use, since a reclaim, a deadline or its faction's removal may erase it at any moment.

#include "platform/core/Component.h"

#include <cstdint>
#include <string>

class AllResourcesText;
class ListOfTasksUI;
class Task;

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

class TaskUI : public engine::Component {
public:
    static constexpr float BLEND_PER_FRAME = 0.01f;
    static constexpr float LEAVE_SECONDS = 1;

    void Init(const Task& pTask, ListOfTasksUI& pList);
    // The gauge moves pBlend of the way to the progress; pCheckDeadline refreshes the days left.
    void UpdateDisplay(float pBlend, bool pCheckDeadline);
    // The claim button: hands a completed task in, then the row slides away.
    void Reclaim();
    // Drops the task, then the row slides away.
    void Abord();
    void Despawn();

    // "Ok" from 100 on, else the whole percent and "%".
    static std::string percentText(float pPercent);

    // The task shown, or null once it has gone.
    const Task* task() const;
    std::uint32_t taskId() const { return mTaskId; }
    bool leaving() const { return mLeaving; }

    engine::Image* imageButton = nullptr;
    AllResourcesText* objectifTxt = nullptr;
    AllResourcesText* rewardTxt = nullptr;
    engine::Label* percentTxt = nullptr;
    engine::Label* nbCycleLeftTxt = nullptr;
    // The days left's icon and label, shown only while a deadline runs.
    engine::GameObject* daysLeftGroup = nullptr;
    engine::Button* claimButton = nullptr;
    ListOfTasksUI* parentListOfTaskUI = nullptr;

protected:
    void update() override;

private:
    void leave();

    std::uint32_t mTaskId = 0;
    bool mLeaving = false;
    float mLeftFor = 0;
};
