#pragma once
// The map of the current solar system: one map object per planet, sorted by distance to the sun, the sun, the
// decor, the attack lines and the selection. It draws what the player sees (SolarSystem::isElementVisibleByPlayer)
// and turns a selection into the panel, the banner and a camera move. The content lives from displayPlanets to
// hidePlanets; no map object keeps a planet that has left the system.

#include "data/Constants.h"
#include "model/Subscription.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/render/Color.h"
#include "ports/MapPort.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class ChooseDestinationHelperUI;
class Faction;
class InterestPoint;
class InterestPointView;
class MiniPlanet;
class MissileView;
class Planet;
class Resource;
class SolarSystem;
class SpaceObjectView;

namespace engine {
class GameObject;
class LineRenderer;
class SpriteRenderer;
class Transform;
}  // namespace engine

class SolarSystemView : public engine::Component {
public:
    using STATE = MapPort::STATE;

    static inline SolarSystemView* Instance = nullptr;

    static constexpr float SELECTOR_TURN_SECONDS = 10;
    static constexpr float SUN_TURN_SECONDS = 120;
    static constexpr float LINE_WIDTH = 0.1f;
    static constexpr float TRAVEL_LINE_END_WIDTH = 0.2f;
    static constexpr float SELECT_CAMERA_SPEED = 10;
    static constexpr float SIGHT_STEP_SECONDS = 0.3f;
    static inline const engine::Color ATTACK_LINE_COLOR{1, 0, 0, 0.9f};
    static inline const engine::Color TRAVEL_LINE_COLOR{1, 1, 1, 0.5f};

    // Building and clearing.
    void displayPlanets(SolarSystem& pSolarSystem, Planet* pPlanet);
    void hidePlanets();
    MiniPlanet* CreateMiniPlanet(Planet& pPlanet);
    // Shown only with the research ASTEROID. The index form is null past the system's points.
    InterestPointView* CreateInterestPointView(InterestPoint& pInterestPoint);
    InterestPointView* CreateInterestPointView(int pIndex);
    void UpdateMiniPlanetDisplay(int pSize);
    void UpdateAllFactionRange();

    // Lookups. getMiniPlanet is null for a planet without a map object.
    MiniPlanet* getMiniPlanet(const Planet& pPlanet) const;
    MiniPlanet* getCurrentMiniPlanet() const;
    bool isCurrentPlanet(const MiniPlanet& pMiniPlanet) const;
    bool isElementVisibleByPlayer(const engine::Transform& pElement) const;
    bool isElementVisibleByPlayer(engine::Vec3 pPosition) const;
    bool isDuringAttack() const;

    // Selection.
    bool Select(SpaceObjectView& pSpaceObject);
    void Deselect();
    void Deselect(SpaceObjectView* pSpaceObjectView);
    bool selectCurrentMiniPlanet();
    bool selectCurrentMiniPlanet(const Faction& pFaction);
    // Selects pPlanet after pDelay seconds, if it is still on the map then.
    void waitAndSelect(MiniPlanet* pPlanet, float pDelay);
    // Shows, 0.3 s apart, the asteroids and then the planets that have come into sight.
    void UpdateInterestPointAndPlanet();

    // Zooming onto a planet.
    bool canZoomOnCurrentPlanet() const;
    void zoomOnCurrentPlanet();
    void zoomOnLastViewedPlanet();

    // Camera.
    void MoveCameraTo(engine::Vec3 pPosition, float pDecal, float pSpeed);
    void MoveCameraByTimeTo(engine::Vec3 pPosition, float pTime, float pDecal);

    // Modes and lines.
    void SetToAttackMode();
    void setToNormalMode();
    void DrawAttackLines();
    void DrawLine(engine::Vec3 pStart, MiniPlanet& pMiniPlanet, engine::Color pColor);
    void DrawTravelLine(engine::Vec3 pStart, MiniPlanet& pMiniPlanet, engine::Color pColor);
    // Attacks. The player's total attack spends the budgets of the price (it does not pay it), one shot every
    // SHOT_STEP_SECONDS over the colonies' weapons; nothing is fired without a live selected target.
    void AttackTotal(const std::vector<Resource>& pAttackPrice);
    void Attack(Constants::PROJECTILE_TYPES pProjectileType, MiniPlanet& pPlanetAttacker, int pNumberOfProjectiles,
                float pBaseDelay);
    void Attack(SpaceObjectView& pAttackerPlanet, SpaceObjectView& pTargetPlanet,
                Constants::PROJECTILE_TYPES pProjectileType, int pProjectileNumber, float pBaseDelay);
    void Attack(Constants::PROJECTILE_TYPES pProjectileType, float pBaseDelay);
    void FactionAttack(Planet& pAttacker, Planet& pTarget, Constants::PROJECTILE_TYPES pProjectile, int pNumber);
    // One shot after pDelay seconds; skipped when the launcher or the target has gone or died meanwhile.
    void LaunchMissile(MiniPlanet& pAttackerPlanet, SpaceObjectView& pTargetPlanet,
                       Constants::PROJECTILE_TYPES pProjectileType, float pDelay);
    void RemoveMissile(MissileView& pMissile);
    const std::vector<MissileView*>& ListOfMissile() const { return listOfMissile; }
    // Shots in the air and shots still waiting for their launch.
    std::size_t shotsInFlight() const { return listOfMissile.size() + pendingLaunches.size(); }
    // The planet's faction among the system's living ones, never through a faction that has left.
    Faction* factionOf(const Planet& pPlanet) const;
    static constexpr float SHOT_STEP_SECONDS = 0.1f;
    static constexpr float PLAYER_SHOT_SECONDS = 0.5f;
    static constexpr float COLONY_STEP_SECONDS = 0.5f;
    static constexpr int LAUNCH_POINTS = 22;
    static constexpr float LAUNCH_RADIUS = 0.7f;
    static constexpr float RISE_DISTANCE = 0.2f;
    static constexpr float RISE_SECONDS = 0.5f;
    // The end of a drag from the selected colony onto a target: one missile at it.
    void MouseUp(MiniPlanet* pMiniPlanet);
    static float getDistanceAstronomicDistanceBetweenTwoElement(engine::Vec3 pPosition1, engine::Vec3 pPosition2);

    SolarSystem* solarSystem() const { return mSolarSystem; }
    SpaceObjectView* CurrentSpaceObject() const { return currentSpaceObject; }
    // The selection is a planet or asteroid of this map still alive.
    bool hasLiveTarget() const { return isLiveTarget(currentSpaceObject); }
    SpaceObjectView* TargetSpaceObject() const { return targetSpaceObject; }
    void setTargetSpaceObject(SpaceObjectView* pTarget) { targetSpaceObject = pTarget; }
    const std::vector<MiniPlanet*>& miniPlanets() const { return miniPlanetsList; }
    const std::vector<InterestPointView*>& ListOfInterestPoints() const { return listOfInterestPoints; }
    MiniPlanet* LastViewedPlanet() const { return lastViewedPlanet; }
    bool DuringDrag() const { return duringDrag; }
    bool isShown() const;
    // The sun's centre in the world, the origin without the scene part.
    engine::Vec3 sunPosition() const;
    std::size_t attackLineCount() const { return listOfGameObjectAfterAttack.size(); }
    bool hasTravelLine() const { return travelLine != nullptr; }

    STATE State() const { return state; }
    void setState(STATE pState) { state = pState; }

    // Scene parts: the shown content's root, the sun's centre, the marker and the four decor layers.
    engine::GameObject* content = nullptr;
    engine::GameObject* sunParentGameObject = nullptr;
    engine::GameObject* miniPlanetSelector = nullptr;
    std::array<engine::Transform*, 4> backgrounds{};
    // Shown over the planet a ship leaves from while it waits for its destination.
    ChooseDestinationHelperUI* chooseDestinationHelperUI = nullptr;

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Routine selectAfter(MiniPlanet* pPlanet, float pDelay);
    engine::Routine showWhatCameIntoSight();
    void onPlanetDestroyed(Planet& pPlanet);
    void onAsteroidDestroyed(InterestPoint& pInterestPoint);
    void destroyAttackLines();
    void destroyTravelLine();
    // The destination marker shown in STARSHIP over the planet last viewed, else hidden.
    void showDestinationMarker();
    engine::Routine launchAfter(MiniPlanet* pAttackerPlanet, SpaceObjectView* pTargetPlanet,
                                Constants::PROJECTILE_TYPES pProjectileType, float pDelay, std::uint64_t pTicket);
    // Whether the map object still shows a living planet or asteroid of this map.
    bool isLiveTarget(const SpaceObjectView* pObject) const;
    void cancelShots();
    engine::LineRenderer& newLine(const char* pName, engine::Vec3 pStart, engine::Vec3 pEnd, engine::Color pColor,
                                  float pEndWidth);

    SolarSystem* mSolarSystem = nullptr;
    // Stably sorted by the planets' distance to the sun: planets at one distance all keep their object.
    std::vector<MiniPlanet*> miniPlanetsList;
    SpaceObjectView* currentSpaceObject = nullptr;
    SpaceObjectView* targetSpaceObject = nullptr;
    engine::GameObject* sunGameObject = nullptr;
    bool duringDrag = false;
    std::vector<InterestPointView*> listOfInterestPoints;
    std::vector<engine::GameObject*> listOfSolarSystemBackgroundElement;
    std::vector<engine::GameObject*> listOfGameObjectAfterAttack;
    MiniPlanet* lastViewedPlanet = nullptr;
    engine::GameObject* travelLine = nullptr;
    STATE state = STATE::FREE;
    std::vector<MissileView*> listOfMissile;
    // Launches still waiting, by ticket, with their routine.
    std::vector<std::pair<std::uint64_t, engine::RoutineHandle>> pendingLaunches;
    std::uint64_t nextTicket = 0;
    Subscription mPlanetDestroyed;
    Subscription mAsteroidDestroyed;
};
