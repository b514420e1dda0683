#pragma once
// The details of a species on the start-team page: its portrait, emblem and favourite ground, its story, its
// critical production, production speed, resistance and evolution speed, the food it eats, its starting resources
// and its first research; the choose button puts it into the team's current slot.

#include "data/Constants.h"
#include "platform/core/Component.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class Slider;
class Transform;
}  // namespace engine

class AllResourcesText;
class ChooseAvailableCiv;

class PopupChooseFaction : public engine::Component {
public:
    // The panel under pParent, hidden.
    static PopupChooseFaction& build(engine::Transform& pParent);

    void Display(Constants::CIV_TYPES pType);
    void UpdateInfo();
    // Its choose button.
    void ChooseFaction();
    void Hide();
    void Desactive();

    engine::Image* bigFactionImage = nullptr;
    engine::Image* factionIcon = nullptr;
    engine::Image* slotGroundType = nullptr;
    std::vector<engine::Image*> foodEatenSprites;
    engine::Label* description = nullptr;
    engine::Label* factionName = nullptr;
    engine::Label* criticalChanceText = nullptr;
    engine::Label* esperenceText = nullptr;
    engine::Label* bonusTimeProdText = nullptr;
    engine::Label* researchText = nullptr;
    // The row of the first research, hidden when the species has none.
    engine::GameObject* researchRow = nullptr;
    engine::Slider* resistanceSlider = nullptr;
    engine::Slider* evolutionSpeedSlider = nullptr;
    AllResourcesText* criticalText = nullptr;
    AllResourcesText* resourceForLoadout = nullptr;
    engine::Button* chooseButton = nullptr;
    ChooseAvailableCiv* chooseAvailableCiv = nullptr;
    Constants::CIV_TYPES civType = Constants::CIV_TYPES::NONE;

    // A share written as a percentage in its shortest form: 0.08 is "8%", 0.125 "12.5%".
    static std::string percent(float pShare);
};
