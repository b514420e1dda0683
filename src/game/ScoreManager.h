#pragma once
// Turns what happens to civs, structures and tags into points. Every change of score goes through UpdateScore,
// which credits the game and the planet where the points were earned and then tests the score victory. It keeps
// nothing of its own: the scores belong to the game record and the planets. Lives in the game scene; the latest
// one made is the Instance.

#include "data/Constants.h"
#include "model/Subscription.h"
#include "platform/core/Singleton.h"

class Civ;
class Planet;
class Structure;

class ScoreManager : public engine::InstanceHolder<ScoreManager> {
public:
    // What a civ is worth while it lives.
    static constexpr int CIV_POINTS = 100;

    // The one way to change the score. Nothing for 0; without a planet only the game's score moves.
    void UpdateScore(int pValue, Planet* pPlanet);
    // A civ with no slot is counted on the planet the planet view shows, when there is one.
    void NewCivCreated(Civ& pCiv);
    void CivRemoved(Civ& pCiv);
    // Building gives no points (they come with activation); the planet's tags are earned again.
    void OnStructureCreated(Structure& pStructure);
    // Switched on: its points are given; switched off: taken away. Shown over its slot when its planet is on
    // screen.
    void OnStructureChange(Structure& pStructure);
    // A built structure takes its points with it when it was active; the planet's tags are earned again.
    void OnStructureDestroyed(Structure& pStructure);

    // The points a tag brings to its planet; 0, logged, for a tag the tag table does not know.
    static int getTagScore(Constants::PLANET_TAGS pTag);

protected:
    void start() override;

private:
    bool claimInstance() override;
    // The planet of the civ's slot, else the planet view's, else null.
    static Planet* planetOf(const Civ& pCiv);

    Subscription mCivSpawn;
    Subscription mStructureBuilt;
    Subscription mStructureDestroyed;
    Subscription mStructureActivated;
};
