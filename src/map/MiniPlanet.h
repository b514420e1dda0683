#pragma once
// A planet on the map: its picture and shadow on its orbit, the owner circle, shield, gauges, weapon icons, the
// range disc of how far its owner sees, volcano smoke and the speech bubble; it takes projectile hits. Drawn
// unknown, it shows the unknown picture alone and ignores taps.

#include "data/Constants.h"
#include "map/SpaceObjectView.h"
#include "platform/input/PointerHandler.h"

#include <array>
#include <string>
#include <vector>

class BubbleText;
class Faction;
class Planet;
class SolarSystemView;

namespace engine {
class GameObject;
class LineRenderer;
class SpriteRenderer;
class Transform;
}  // namespace engine

class MiniPlanet : public SpaceObjectView, public engine::PointerHandler {
public:
    static constexpr const char* TEMPLATE = "MiniPlanet";
    // The picture turns this many degrees a second.
    static constexpr float SPIN_DEGREES = -20;
    static constexpr float ORBIT_START_DEGREES = 20;
    static constexpr float SMOKE_RADIUS = 0.25f;
    static constexpr float RANGE_EASE = 0.1f;

    // Builds the template's children on pObject.
    static void build(engine::GameObject& pObject);

    void init(SolarSystemView& pParentSolarSystemView, Planet& pPlanet, bool pIsVisible, bool pIsLanding);
    void Display();
    void setDisplayVisible();
    void setDisplayInvisible();
    void UpdateFactionRange();
    void displayRange(float pScale);
    void displayCurrentRange();
    void displayFactionRange(int pLevel);
    void DisplayLevelUpFX();
    void UpdateLifeAndShieldView();
    void dipslayWeaponIcons(bool pValue);
    void displayWeaponIcon(Constants::STRUCTURE_NAMES pName, engine::SpriteRenderer& pIcon);
    void DisplayVolcanoGFX();
    void DespawnGameObjects();
    void CreateOrbitLine();
    // The planet left the system: its explosion, then the view lets go of it.
    void onPlanetDestroyed();
    // Back to the pool, holding no planet.
    void release();

    void Select() override;
    void Deselect() override;
    void takeDamage(int pDamage) override;

    void DisplayThanks(const std::string& pString);
    void DisplayBubbleFactionWillBeUnderAttack();
    void DisplayBubbleFactionIsUnderAttack();
    void DisplayBubbleFactionWhat();
    void DisplayBubbleFactionBadReaction();
    static std::string getHelloMessage(const Faction& pFaction);

    Planet* planet() const { return mPlanet; }
    bool IsVisible() const { return isVisible; }
    // A gauge's fill, 0 .. 1; empty for a maximum of 0.
    static float gaugeFill(int pValue, int pMaximum);
    float lifeFill() const;
    float shieldFill() const;
    bool gaugesShown() const;
    bool rangeShown() const;
    float rangeScale() const;
    bool shieldShown() const;
    bool shadowShown() const;
    bool circleShown() const;
    const std::string& spriteName() const;

    void onPointerUpAsButton() override;

    engine::SpriteRenderer* planetSpriteRenderer = nullptr;
    engine::SpriteRenderer* shadowSprite = nullptr;
    engine::SpriteRenderer* circleSpriteRenderer = nullptr;
    engine::SpriteRenderer* shieldSpriteRenderer = nullptr;
    engine::Transform* rangeTransform = nullptr;
    engine::GameObject* levelUpParticle = nullptr;
    std::array<engine::SpriteRenderer*, 3> weaponSprites{};
    engine::GameObject* gaugeGroup = nullptr;
    engine::Transform* lifeGauge = nullptr;
    engine::Transform* shieldGauge = nullptr;
    engine::LineRenderer* orbitLine = nullptr;
    BubbleText* bubbleText = nullptr;
    // The attack line that ends here, or null; the map clears it when it destroys its lines.
    engine::LineRenderer* lineForAttack = nullptr;
    // The area no new planet may enter; active only while the map places one.
    engine::GameObject* collisionSpriteForBuildMode = nullptr;
    SolarSystemView* parentSolarSystemView = nullptr;
    int segments = 100;
    float initScale = 1;
    float scaleRangeTarget = 0;
    bool isVisible = true;
    std::vector<engine::GameObject*> listOfGameObjectsToDespawn;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void say(const std::string& pText);
    // The planet's faction among the living ones of the map's system.
    Faction* ownerOf(const Planet& pPlanet) const;
    void setShieldPicture();

    Planet* mPlanet = nullptr;
};
