#pragma once
// The species page: a stepped column of every species in display order whose top cell is the species chosen, its
// portrait, name and story with arrows to step to the next or previous species, and the start button. The choice
// is applied to the new game's first planet as it is made, so that the start takes it.

#include "data/Constants.h"
#include "platform/core/Routine.h"
#include "screens/CarousselContent.h"

#include <vector>

namespace engine {
class Button;
class Image;
class Label;
class Transform;
}  // namespace engine

class ChooseFaction : public CarousselContent {
public:
    // The buttons of every species, once; the first in display order chosen.
    void InitMenu() override;
    bool UpdateContent(CarousselButton& pButton) override;
    void choose(Constants::CIV_TYPES pSpecies);
    Constants::CIV_TYPES chosen() const { return mChosen; }
    // The species in display order.
    static std::vector<Constants::CIV_TYPES> speciesInOrder();

    // The arrows: the portrait slides away, and the next (or previous) species lands a moment later.
    void moveToNextFaction();
    void moveToPreviousFaction();
    void SelectFistButton();

    static constexpr float ARROW_LANDING = 0.5f;
    static constexpr float PORTRAIT_SLIDE = 0.4f;
    static constexpr float OFF_LEFT = -800;
    static constexpr float OFF_RIGHT = 1800;

    // The carousel's node: the species buttons are its only children.
    engine::Transform* column = nullptr;
    engine::Image* bigFactionImage = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* storyLabel = nullptr;
    engine::Button* startButton = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Button* previousButton = nullptr;
    std::vector<engine::Button*> buttons;
    // The display position of the species shown.
    int currentIndex = 0;

protected:
    void onEnable() override;

private:
    void step(int pDirection);
    engine::Routine waitAndChangeCurrentFaction(float pDelay, int pIndex, int pDirection);

    Constants::CIV_TYPES mChosen = Constants::CIV_TYPES::NONE;
    float mPortraitX = 0;
};
