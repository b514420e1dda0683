#pragma once
// The species page: a button per species in display order, the chosen one's name and story, and the start
// button. The choice is applied to the new game's first planet as it is made, so that the start takes it.

#include "data/Constants.h"
#include "platform/core/Component.h"
#include "platform/ui/UiEvent.h"

#include <vector>

namespace engine {
class Button;
class Label;
class Transform;
}  // namespace engine

class ChooseFaction : public engine::Component {
public:
    // The buttons of every species, once; the first in display order chosen.
    void InitMenu();
    void choose(Constants::CIV_TYPES pSpecies);
    Constants::CIV_TYPES chosen() const { return mChosen; }
    // The species in display order.
    static std::vector<Constants::CIV_TYPES> speciesInOrder();

    engine::Transform* grid = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* storyLabel = nullptr;
    engine::Button* startButton = nullptr;
    std::vector<engine::Button*> buttons;

protected:
    void onEnable() override;

private:
    // The value of each button, in order.
    std::vector<Constants::CIV_TYPES> mValues;
    Constants::CIV_TYPES mChosen = Constants::CIV_TYPES::NONE;
};
