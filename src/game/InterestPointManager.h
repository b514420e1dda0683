#pragma once
// Moves the drifting asteroids every second, removes those that left the map every ten seconds, adds the day's
// asteroid and throws out the debris of destroyed planets. Kept across scene loads; the first one wins.

#include "platform/core/Math.h"
#include "platform/core/Singleton.h"

#include <memory>
#include <vector>

class InterestPoint;
class Planet;

class InterestPointManager : public engine::FirstInstanceWins<InterestPointManager> {
public:
    // Seconds of scaled engine time between two movement steps and two bound checks.
    static constexpr float MOVE_PERIOD = 1.0f;
    static constexpr float BOUND_CHECK_PERIOD = 10.0f;
    // A destroyed planet leaves MIN_DEBRIS up to, not including, DEBRIS_END pieces, each at a speed drawn from
    // MIN_DEBRIS_SPEED to MAX_DEBRIS_SPEED.
    static constexpr int MIN_DEBRIS = 4;
    static constexpr int DEBRIS_END = 11;
    static constexpr float MIN_DEBRIS_SPEED = 0.1f;
    static constexpr float MAX_DEBRIS_SPEED = 0.2f;

    InterestPointManager();
    ~InterestPointManager() override;

    // (Re)starts the movement and the bound check, each first one period from now.
    void Init();

    // The day's asteroid, added to the current system.
    static void CreateNewInterestingPoint();
    // The debris of a destroyed planet at its map position, each piece shown on the map when one is there. The
    // map's planet object calls it with its planet and its position when it hears of the destruction.
    static void createInterestPointAfterPlanetExplode(const Planet& pPlanet, engine::Vec3 pMapPosition);
    // One step of every point's drift, in list order.
    static void UpdateInterestPointPosition();
    // Every point farther than the bound from the map's centre leaves the list, marked dead, and is handed to
    // the caller (a view that follows one may play its end with it).
    static std::vector<std::unique_ptr<InterestPoint>> checkInterestPoindBoundaries();
    // Points that drifted out while the map shows them stay alive here until the map lets go of its views
    // (releaseDeadPoints); with no map shown they are freed at once.
    void keepDeadPoints(std::vector<std::unique_ptr<InterestPoint>> pGone);
    void releaseDeadPoints();
    std::size_t deadPointCount() const { return mDeadPoints.size(); }

protected:
    void awake() override;
    void start() override;

private:
    std::vector<std::unique_ptr<InterestPoint>> mDeadPoints;
};
