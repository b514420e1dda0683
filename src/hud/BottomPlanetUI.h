#pragma once
// The planet info bar: the planet's name, which the player may type over, its wind, temperature and distance to
// the sun, its tag row, and the buttons to the previous and next colonised planet.

#include "platform/core/Component.h"

#include <string>

class TagsUI;

namespace engine {
class GameObject;
class InputField;
class Label;
class Transform;
}  // namespace engine

class BottomPlanetUI : public engine::Component {
public:
    // The bar under pParent (a node over the whole screen), at the bottom.
    static BottomPlanetUI& build(engine::Transform& pParent);

    void UpdateDisplay();
    void UpdateTags();
    // Renames the planet on screen to what was typed, kept as plain text.
    void OnPlanetNameChange(const std::string& pTyped);

    // A distance to the sun as the bar writes it, before its unit.
    static std::string formatDistance(float pSunDistance);

    engine::GameObject* buttonChangePlanetLeft = nullptr;
    engine::GameObject* buttonChangePlanetRight = nullptr;
    engine::Label* windText = nullptr;
    engine::InputField* nameText = nullptr;
    engine::Label* temperatureText = nullptr;
    engine::Label* distanceText = nullptr;
    TagsUI* tagsUI = nullptr;
};
