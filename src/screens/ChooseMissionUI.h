#pragma once
// The mission list: a button per mode or per challenge, and the card of the one chosen (its name, its story, the
// player's best result) with the button that starts it.

#include "data/Constants.h"
#include "platform/core/Component.h"
#include "platform/ui/UiEvent.h"

#include <vector>

namespace engine {
class Button;
class Label;
class Transform;
}  // namespace engine

class ChooseMissionUI : public engine::Component {
public:
    // The buttons of the modes (pIsMode) or of the challenges, the first chosen.
    void InitMenu(bool pIsMode);
    void choose(Constants::SCENARIO_NAME pScenario);
    Constants::SCENARIO_NAME chosen() const { return mChosen; }
    // The scenarios the list shows, in order.
    static std::vector<Constants::SCENARIO_NAME> scenariosOf(bool pIsMode);

    engine::Transform* list = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* descriptionLabel = nullptr;
    engine::Label* bestLabel = nullptr;
    engine::Button* launchButton = nullptr;
    std::vector<engine::Button*> buttons;
    // The chosen scenario, when the launch button is pressed.
    engine::UiEvent<Constants::SCENARIO_NAME> onLaunch;

private:
    // The value of each button, in order.
    std::vector<Constants::SCENARIO_NAME> mValues;
    Constants::SCENARIO_NAME mChosen = Constants::SCENARIO_NAME::RAPID;
};
