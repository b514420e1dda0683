#pragma once
// The objectives list of the event log panel: one row per victory condition of the scenario, each with its icon
// and a gauge of how far the player is. It fills itself each time it is shown, reusing the rows it made before.

#include "platform/core/Component.h"

#include <vector>

namespace engine {
class Transform;
}  // namespace engine

class ObjectiveInfo;
class Scenario;

class ObjectiveContainer : public engine::Component {
public:
    // The list under pParent, its template row hidden.
    static ObjectiveContainer& build(engine::Transform& pParent);

    // Hides every row and adds one per condition of pScenario (null: none).
    void Init(const Scenario* pScenario);
    void hideObjectives();
    // A free row, or a new one placed right after the template.
    ObjectiveInfo& getObjectiveInfo();

    ObjectiveInfo* firstObjective = nullptr;
    const Scenario* scenario = nullptr;
    std::vector<ObjectiveInfo*> listOfObjective;
    std::vector<ObjectiveInfo*> listOfFreeObjective;

protected:
    void onEnable() override;
};
