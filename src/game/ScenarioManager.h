#pragma once
// The victory checks: each tests one option of the current game's scenario at the moment its watched quantity
// changes, and declares the victory through the game controller. Kept across scene loads; the first one wins.

#include "data/Constants.h"
#include "model/Subscription.h"
#include "platform/core/Singleton.h"

class Civ;
class Planet;
class Resource;
class Structure;

class ScenarioManager : public engine::FirstInstanceWins<ScenarioManager> {
public:
    // Nothing without a game record, a scenario or the option.
    // After a faction has left the solar system: won once none is left.
    static void checkDestructor();
    static void checkDomination();
    static void checkColonization();
    // The game's civ count; the spawned civ itself is not looked at.
    static void NewCivCreated(Civ& pCiv);
    // The whole stock against the listed quantities; the updated resource itself is not looked at.
    static void OnResourceUpdated(Resource& pResource);
    // After every change of score.
    static void checkScoreVictory();
    // Only the planet the structure was built on is looked at.
    static void OnStructureCreated(Structure& pStructure);
    // Whenever a faction's satisfaction is set.
    static void CheckAlly();
    static void checkPinatosaurusKilled();
    static void checkNbResearch();
    // After a tag was added to a planet: every listed tag carried by one colonised planet or another.
    static void CheckTags();
    // Every structure entry of the scenario met by the active structures of that one planet; false for none.
    static bool CheckAllStructuresAreBuilt(const Planet& pPlanet);

    // Hands the victory to the game controller, when there is one.
    static void Victory(Constants::VICTORY_OPTION pVictoryOption);

    // The player came back from a game: the title opens on the choice of game.
    bool comeFromGame = false;

protected:
    void awake() override;
    void start() override;

private:
    Subscription mCivSpawn;
    Subscription mStructureBuilt;
    Subscription mResourceUpdated;
};
