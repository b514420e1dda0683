#pragma once
// A developers' control: a drop-down of the primary resources' icons and a button that adds a large amount of the
// chosen one to the player's stock.

#include "data/Constants.h"
#include "platform/core/Component.h"

namespace engine {
class Button;
class Dropdown;
class Transform;
}  // namespace engine

class GivResourcesButton : public engine::Component {
public:
    static constexpr int AMOUNT = 100000;

    // The control's widgets on a new object under pParent.
    static GivResourcesButton& build(engine::Transform& pParent);

    void AddResource();
    Constants::RESOURCE_TYPES selected() const;

    engine::Dropdown* resourceDropDown = nullptr;
    engine::Button* addButton = nullptr;

protected:
    void start() override;
};
