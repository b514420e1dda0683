#pragma once
// The map's top banner: the player's figures, or those of the faction whose planet is selected with its
// relationship gauge and steps.

#include "platform/core/Component.h"

#include <array>
#include <string>

class Faction;

namespace engine {
class GameObject;
class Image;
class Label;
class Slider;
class Transform;
}  // namespace engine

class SolarSystemTopUI : public engine::Component {
public:
    static SolarSystemTopUI& build(engine::Transform& pParent);

    void DisplayPlayer();
    void DisplayFaction(const Faction& pFaction);
    bool isFactionDisplayed(const Faction& pFaction) const;
    void SetDisplay(bool pValue);

    const Faction* shownFaction() const { return faction; }
    // How many relationship steps are lit.
    int litSteps() const;

    engine::Label* titleTxt = nullptr;
    engine::Label* levelTxt = nullptr;
    engine::Label* colonyTxt = nullptr;
    engine::Label* scoreTxt = nullptr;
    engine::Label* populationTxt = nullptr;
    engine::Label* researchTxt = nullptr;
    engine::Label* militaryTxt = nullptr;
    engine::Label* logUI = nullptr;
    engine::Image* factionImage = nullptr;
    engine::Image* factionImageBg = nullptr;
    engine::GameObject* factionInfo = nullptr;
    engine::GameObject* relationshipGroup = nullptr;
    std::array<engine::Image*, 4> relationShipImageActions{};
    engine::Slider* relastionshipSlider = nullptr;

protected:
    void onEnable() override { DisplayPlayer(); }

private:
    const Faction* faction = nullptr;
};
