#pragma once
// The common bottom bar of the planet, research and map screens: the research and ascension buttons and the back
// button, whose icon says where back leads (the map from the planet, a planet from the map, a close in the map's
// special modes and on the research screen). It owns the back key for every screen but the slot menu's own
// states, and acts only on a press nothing above it took.

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

class CommonBottomUI : public engine::Component {
public:
    // The bar's variant.
    enum class MODE { PLANET, RESEARCH, SOLAR_SYSTEM, STARSHIP, WAR_SOLAR_SYSTEM, CREATE_PLANET_SOLAR_SYSTEM };

    // The bar's buttons under pParent (a node over the whole screen).
    static CommonBottomUI& build(engine::Transform& pParent);

    // Nothing when the bar is in its planet variant already.
    void DisplayPlanet();
    void DisplaySolarSystem();
    void DisplayStarshipSolarSystem();
    void DisplayWarSolarSystem();
    void DisplayCreatePlanetSolarSystem();
    void DisplayResearch();
    void DisplayResearchPopup() {}
    void Display(bool pValue);
    void hideSolarSystemButton();
    void Back();
    // The research screen, and the ascension popup.
    void OpenResearch();
    void OpenAscension();

    static constexpr float PUNCH_DEGREES = 360;
    static constexpr float PUNCH_SECONDS = 0.8f;
    static constexpr float GROW_SECONDS = 0.5f;

    engine::Button* researchButton = nullptr;
    engine::Button* ascentionButton = nullptr;
    engine::Button* backButton = nullptr;
    // The back button's picture, and the three it shows.
    engine::Image* backIcon = nullptr;
    engine::Sprite solarSystemSprite;
    engine::Sprite planeteSprite;
    engine::Sprite closeSprite;
    bool isDisplayingPlanet = false;
    engine::Image* bgSolarSystem = nullptr;
    MODE mode = MODE::PLANET;

protected:
    // After every other use of the key in the frame.
    void lateUpdate() override;

private:
    void displayThreeElement(const engine::Sprite& pBackIcon, MODE pMode, bool pMapBackground);
    void punchBackButton();
};
