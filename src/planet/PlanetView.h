#pragma once
// The planet in play: its ring of slot views, atmosphere, clouds, gusts and civ views, and its spin. The spin is
// the game's speed: the clockwise turn measured each frame, over the base spin, is the engine's time scale.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <map>
#include <optional>
#include <vector>

class Civ;
class CivView;
class CloudView;
class Planet;
class Slot;
class SlotMenu;
class SlotView;
class StarshipStructure;
class WindView;

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class PlanetView : public engine::Component {
public:
    // Null once its scene is gone.
    static inline PlanetView* Instance = nullptr;

    // The scene's parts; the scene sets them.
    SlotMenu* slotMenu = nullptr;
    engine::Transform* planetTransform = nullptr;
    engine::SpriteRenderer* atmosphereSprite = nullptr;
    engine::GameObject* levelUpSparkle = nullptr;
    engine::GameObject* starEffect = nullptr;

    float radius = 2.11f;
    // Degrees per second of scaled time, clockwise.
    float rotationSpeed = 5;

    void init(Planet& pPlanet);
    Planet* planet() const { return myPlanet; }
    // Null entries never; empty when no ring is built.
    const std::vector<SlotView*>& ArrayOfSlots() const { return arrayOfSlots; }
    bool hasRing() const { return mHasRing; }
    SlotView* slotViewAt(int pIndex) const;

    CivView* getCivView(Civ& pCiv);
    void removeACivView(CivView& pCivView);
    // The view of that civ, if it has one.
    CivView* findCivView(const Civ& pCiv) const;
    void UpdateCivView();
    void UpdateCivView(Slot& pSlot);
    void checkClouds();
    void checkFogWar(SlotView& pSlotView);
    void LandAShip(StarshipStructure& pShip, int pSlotIndex);
    void DisplayLevelUpAnimation();
    void ReinitRotation();

    // Spin by drag, the pointer in world units.
    void press(engine::Vec2 pPointer);
    // The same with the pointer read through the main camera.
    void pressAtPointer();
    void OnMouseDragSlotView(SlotView& pSlotView, engine::Vec2 pPointer);
    void dragBody(engine::Vec2 pPointer);
    void releaseBody();
    bool DuringDragPlanet() const { return duringDragPlanet; }
    void setDuringDragPlanet(bool pDuring) { duringDragPlanet = pDuring; }

    const std::vector<CloudView*>& clouds() const { return listOfClouds; }
    const std::vector<WindView*>& gusts() const { return listOfWind; }
    std::size_t civViewCount() const { return listOfCivView.size(); }

    // A clockwise turn over the frame time, in degrees per second; none for
    // no turn, a counter-clockwise one or no time.
    static std::optional<float> clockwiseRate(float pTurnedClockwise, float pFrameTime);
    // The game speed a measured spin gives: the rate over the base spin, 1 to 100.
    static float gameSpeed(std::optional<float> pRate, float pBaseSpeed);
    // The body's angle in degrees, within a turn of zero.
    float angle() const { return mAngle; }
    // The base spin of the data tables.
    static float baseSpeed();

    // Clears the ring, civ views and atmosphere back to the pool (what disabling does).
    void teardown();

    static constexpr const char* BODY_NAME = "PlanetView";
    static constexpr float MAX_GAME_SPEED = 100;
    // One gust per 4 of wind, up to this many: more than the shipped winds give, few enough for any phone.
    static constexpr int MAX_GUSTS = 32;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void buildRing();
    void clearAtmosphere();
    void addClouds(int pCount);
    void removeClouds(int pCount, int pKeep);
    void applyAngle();
    // Turns the body by pDegrees (negative is clockwise).
    void turnBy(float pDegrees);
    float pointerAngle(engine::Vec2 pPointer);
    void followFinger(engine::Vec2 pPointer);

    std::vector<SlotView*> arrayOfSlots;
    bool mHasRing = false;
    Planet* myPlanet = nullptr;
    std::vector<CloudView*> listOfClouds;
    std::vector<WindView*> listOfWind;
    std::map<const Civ*, CivView*> listOfCivView;
    float baseAngle = 0;
    // The body's angle, and the turn made since the last frame's measure (negative is clockwise): the rate is
    // the turn itself, never two angles read modulo a turn.
    float mAngle = 0;
    float mTurned = 0;
    bool mouseDown = false;
    bool duringDragPlanet = false;
};
