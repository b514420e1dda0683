/*
 * Declares the component that shows on screen whatever the map has selected and the mode the map
 * is in. SolarSystemView drives it: a selection opens the panel for a planet or an asteroid, a
 * deselection closes it, and an attack by a faction or the loss of the selected planet switches
 * the mode. The widget pointers are public and start out null, so code that reaches through them,
 * as SolarSystemView does with topUI, has to test them first.
 */
#pragma once
// The map's HUD: the planet panel that follows the selected planet or asteroid (its figures and the buttons to
// visit, send the waiting ship, attack, trade or give), the one-line message, the switches between the map's
// modes and the top banner.

#include "data/Constants.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <array>
#include <string>
#include <vector>

// Forward declarations are enough here because the class holds these types only by pointer or
// takes them by reference. A source file that uses their members needs the full headers.
class InterestPoint;
class MiniPlanet;
class Planet;
class Resource;
class PlanetAttackerUI;
class SolarSystemTopUI;
class TagsUI;
class WeaponInfoUI;

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Label;
class Slider;
class Transform;
}  // namespace engine

class SolarSystemUI : public engine::Component {
public:
    // Null until a panel has been set up, so callers test it on each use: the map can select,
    // deselect and lose planets without a panel.
    static inline SolarSystemUI* Instance = nullptr;

    static constexpr float TRIP_STEP_SECONDS = 1.3f;
    static constexpr float CAMERA_BACK_SECONDS = 1;
    static constexpr float CAMERA_BACK_DECAL = -0.35f;
    static constexpr float MUSIC_VOLUME_AFTER_WAR = 0.1f;
    // Sizes civTypeImages below, so a picture index must stay within 0 to 3.
    static constexpr int SPECIES_PICTURES = 4;

    // The panel's widgets under pParent, the component on pParent's object.
    static SolarSystemUI& build(engine::GameObject& pObject);

    bool canDisplayCreatePlanetButton() const;
    void displayPlanetUI(Planet& pPlanet);
    void displayInterestPointUI(const InterestPoint& pInterestPoint);
    // Runs on each deselection of the map and whenever the map is cleared, even if nothing was
    // selected, so it must accept a panel that is already closed.
    void hidePlanetUI();
    void UpdateLifeAndShield(const Planet& pPlanet);
    void UpdateResourceProduct(const Planet& pPlanet);
    void UpdateCurrentPlanetResourceProduct();
    void OnPlanetNameChange(const std::string& pText);
    void landOnCurrentPlanet();
    // The message popup's market and gift pages, on the selected planet's faction.
    void TradeWithCurrentFaction();
    void GiveToCurrentFaction();
    // SolarSystemView::FactionAttack passes false, after it has made the attacking planet the
    // map's current object and before the first missile is launched.
    void displayAttackMode(bool pIsAttackFromPlayer);
    // Also called when the selected planet is destroyed. By then the map has dropped its selection
    // and taken the planet's view off its lists.
    void displayNormalMode();
    // The planet-creation panel comes with the placement; the mode is entered all the same.
    void DisplayCreatePlanet();
    void selectAttackerPlanet(MiniPlanet& pMiniPlanet);
    void hideAttackerPlanet();
    void displayMessage(const std::string& pText);
    void displayMessage(const std::string& pText, float pDelay);
    void displayMessageResource(const std::vector<Resource>& pResources, float pDelay);
    void hideMessage();

    Planet* CurrentPlanet() const { return currentPlanet; }
    bool panelShown() const;
    // The two overloads differ only in pointer type, so a bare nullptr is ambiguous and will not
    // compile; pass a typed pointer.
    static bool shown(const engine::Component* pPart);
    static bool shown(const engine::GameObject* pPart);

    engine::GameObject* planetUI = nullptr;
    engine::Label* planetShield = nullptr;
    engine::Label* planetNbCiv = nullptr;
    engine::Label* planetEnergie = nullptr;
    engine::Label* planetPollution = nullptr;
    engine::Label* planetAscention = nullptr;
    engine::Label* planetRegen = nullptr;
    engine::Label* planetDescription = nullptr;
    engine::Label* planetType = nullptr;
    engine::Label* planetLife = nullptr;
    engine::Label* distanceTxt = nullptr;
    engine::Label* costTxt = nullptr;
    engine::Slider* lifeSlider = nullptr;
    engine::Slider* shieldSlider = nullptr;
    engine::Label* resourceProductText = nullptr;
    engine::Label* planetDistance = nullptr;
    engine::Label* planetWind = nullptr;
    engine::Label* planetTemperature = nullptr;
    engine::GameObject* messageTransform = nullptr;
    engine::Label* messageText = nullptr;
    engine::Button* landButton = nullptr;
    engine::Button* tripButton = nullptr;
    engine::Button* tradeButton = nullptr;
    engine::Button* giveToFactionButton = nullptr;
    engine::Image* giveToFactionImage = nullptr;
    std::array<engine::Image*, SPECIES_PICTURES> civTypeImages{};
    engine::InputField* planetNameInput = nullptr;
    // SolarSystemView hides this banner at the start of a selection and shows it again only for a
    // planet that belongs to the player or to a faction.
    SolarSystemTopUI* topUI = nullptr;
    engine::GameObject* ShieldGroup = nullptr;
    engine::GameObject* PlanetDetailGroup = nullptr;
    engine::GameObject* CivTypeGroup = nullptr;
    engine::GameObject* LifeGroup = nullptr;
    engine::GameObject* RessourcesGroup = nullptr;
    engine::GameObject* descriptionGroup = nullptr;
    engine::GameObject* distanceGroup = nullptr;
    engine::GameObject* TagGroup = nullptr;
    TagsUI* TagUI = nullptr;
    engine::GameObject* attackSight = nullptr;
    engine::Button* attackButton = nullptr;
    engine::GameObject* attackUI = nullptr;
    engine::GameObject* attackerUI = nullptr;
    WeaponInfoUI* weaponInfoUI = nullptr;
    PlanetAttackerUI* planetAttackerUI = nullptr;
    engine::GameObject* planetInfo = nullptr;
    engine::GameObject* createPlanetUI = nullptr;
    engine::GameObject* createPlanetButton = nullptr;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Routine waitAndGoToLastViewPlanet(float pDelay);
    void placePanel();

    // A plain pointer to a planet held elsewhere; null means that no planet is set.
    Planet* currentPlanet = nullptr;
    bool nameEditable = false;
};
