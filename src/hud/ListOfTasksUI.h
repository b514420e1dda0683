#pragma once
// The task screen's list of the accepted tasks, one row each in the tasks' order, rebuilt each time it is shown;
// the rows of a closed list wait hidden for the next opening. Rows that slide away close up the column.

#include "platform/core/Component.h"

#include <vector>

class TaskUI;

namespace engine {
class GameObject;
class Label;
class Transform;
}  // namespace engine

class ListOfTasksUI : public engine::Component {
public:
    static constexpr float ROW_HEIGHT = 190;
    static constexpr float ROW_GAP = 14;

    // The panel, its close button and its column under pParent, the component on the panel's object.
    static ListOfTasksUI& build(engine::Transform& pParent);

    // Shows a hidden list, hides a shown one; true when it is now shown.
    bool toggle();
    // Takes the row out of the list; it waits hidden for the next opening.
    void Despaw(TaskUI& pRow);

    const std::vector<TaskUI*>& rows() const { return listOfTaskUI; }

    engine::Transform* listOfTaskTransform = nullptr;
    engine::Label* emptyText = nullptr;
    bool shown = false;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void lateUpdate() override;

private:
    TaskUI& takeRow();
    void placeRows();

    std::vector<TaskUI*> listOfTaskUI;
    std::vector<TaskUI*> freeRows;
};
