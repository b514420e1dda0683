#pragma once
// The map's forge: its own place on screen is the sight under which an artificial planet would be placed. Each
// frame of the placement mode it tells, green or red, whether the spot is free, in the player's sight and paid
// for; the held create button places the planet there, pays and returns the map to browsing.

#include "model/Resource.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <vector>

class AllResourcesText;
class GaugeButton;

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

class CreateNewPlanetUI : public engine::Component {
public:
    static constexpr float PUNCH = 0.5f;
    static constexpr float PUNCH_SECONDS = 0.5f;
    static constexpr int PUNCH_VIBRATO = 10;
    static constexpr float PUNCH_ELASTICITY = 1;
    static constexpr float HOLD_SECONDS = 1;

    // The sight, the price and the create button under pObject, the component on pObject.
    static CreateNewPlanetUI& build(engine::GameObject& pObject);

    void CreateNewPlanet();
    void HoldButton();
    void ReleaseButton();
    // The world point under the sight.
    engine::Vec3 placementPoint();
    // Free of any collider, in the player's sight and paid for.
    bool canPlaceAt(engine::Vec3 pPoint) const;
    bool CanCreatePlanet() const { return canCreatePlanet; }
    const std::vector<Resource>& price() const { return createPlanetPrice; }

    AllResourcesText* createNewPlanetPrice = nullptr;
    engine::Image* createNewPlanetImageSight = nullptr;
    engine::Image* createNewPlanetImageGauge = nullptr;
    engine::GameObject* buttonDisplayCreatePlanetUI = nullptr;
    engine::GameObject* createPlanetFX = nullptr;
    engine::Button* createButton = nullptr;
    GaugeButton* createGauge = nullptr;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void colour(bool pAllowed);

    std::vector<Resource> createPlanetPrice;
    bool canCreatePlanet = false;
};
