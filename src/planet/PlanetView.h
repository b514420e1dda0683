#pragma once
// The planet in play: its ring of slot views, atmosphere, clouds, gusts and civ views, and its spin. The spin is
// the game's speed: the clockwise turn measured each frame, over the base spin, is the engine's time scale.

#include "data/PrefabSO.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <map>
#include <optional>
#include <unordered_set>
#include <vector>

class Civ;
class CivView;
class CloudView;
class GravityObject;
class Planet;
class Resource;
class ResourceBloc;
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
    // The pull on blocks and crates, on the view's own object.
    GravityObject* gravityObject = nullptr;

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

    // ---- resource blocks and crates ----
    // A production's burst from the slot at pIndex: its quantity split into blocks by the view table, largest
    // first, at most BURST_BLOCKS_MAX of them (a quantity may reach 999,999,999). Nothing without a ring.
    void DisplayResourceBlocExtract(int pIndex, const Resource& pResource);
    // A building's price drawn onto its site at pIndex, block by block; a routine its structure view runs.
    engine::Routine AddResourceBlocForConstruction(int pIndex, std::vector<Resource> pPrice);
    // A crate to tap, dropped from the slot at pIndex; not for a resource of NONE (logged).
    void AddBonusResourceToCollect(int pIndex, const Resource& pResource);
    // One block of that scale, dressed for the resource, at the slot's bubble anchor, tracked; null without a
    // template.
    ResourceBloc* generateOneResourceBloc(int pScale, SlotView& pSlotView, const Resource& pResource);
    void AddTransformInGravityField(engine::GameObject& pObject);
    void RemoveTransformInGravityField(engine::GameObject& pObject);
    // Blocks and crates made here and still in play.
    std::size_t trackedObjectCount() const;

    // The scales a burst of pQuantity throws, largest first, and the blocks a price entry throws onto a site.
    static std::vector<int> burstScales(long long pQuantity, const PrefabSO::Blocs& pRules);
    static int constructionBlocs(int pQuantity, const PrefabSO::Blocs& pRules);
    static constexpr int BURST_BLOCKS_MAX = 30;

    static constexpr const char* BODY_NAME = "PlanetView";
    // The body's picking rank: under the slots, whatever the order the pool made them in.
    static constexpr int BODY_PICK_PRIORITY = -1;
    // The round ground under the body, which blocks and crates roll on; under every touch area and every block.
    static constexpr const char* GROUND_NAME = "PlanetGround";
    static constexpr int GROUND_PICK_PRIORITY = -3;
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
    GravityObject* gravity();
    void track(engine::GameObject& pObject);
    // Each block or crate still in play handled once: a crate collected, a block back to the pool.
    void clearTrackedObjects();
    static int drawBetween(const std::array<int, 2>& pRange);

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
    // In the order they were made, so that clearing is the same on every run; the set answers membership.
    std::vector<engine::Ref<engine::GameObject>> listOfGameObjectToDestroyWhenHidden;
    std::unordered_set<const engine::GameObject*> mTracked;
    std::size_t mCompactAt = 0;
};
