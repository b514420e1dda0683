/*
 * Tests the current scenario's victory options and reports a met one to the game manager. New
 * civs, built structures and resource updates reach their checks through the subscriptions made in
 * start; the other checks are called directly. Plain numeric options share checkThreshold, while
 * lists of resources, structures or tags have tests of their own. Nothing here remembers a
 * victory, so a condition that still holds is reported again at the next check.
 */
#include "game/ScenarioManager.h"

#include "game/GameManager.h"
#include "model/DelegatesAndEvents.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/SolarSystem.h"
#include "model/Structure.h"
#include "platform/core/SceneManager.h"

#include <algorithm>

namespace {

// The current game's scenario when it offers the option, else null.
const Scenario* scenarioWith(Constants::VICTORY_OPTION pOption)
{
    const GameInfo* game = GameInfo::Instance();
    const Scenario* scenario = game ? game->CurrentVictoryScenario() : nullptr;
    return scenario && scenario->hasVictoryOption(pOption) ? scenario : nullptr;
}

// The member pointer names the threshold to read, so one function serves the plain numeric
// options. Reaching the threshold is enough: with 5 set, a value of 4 does nothing and 5 or more
// wins.
void checkThreshold(Constants::VICTORY_OPTION pOption, int Scenario::*pThreshold, int pValue)
{
    if (const Scenario* scenario = scenarioWith(pOption); scenario && pValue >= scenario->*pThreshold) {
        ScenarioManager::Victory(pOption);
    }
}

}  // namespace

void ScenarioManager::awake()
{
    engine::SceneManager::dontDestroyOnLoad(gameObject());
}

// The handlers are static, so the lambdas capture nothing and need no instance of this class when
// an event arrives.
void ScenarioManager::start()
{
    mCivSpawn = DelegatesAndEvents::onCivSpawn.subscribe([](Civ& pCiv) { NewCivCreated(pCiv); });
    mStructureBuilt =
        DelegatesAndEvents::onBuildStructure.subscribe([](Structure& pStructure) { OnStructureCreated(pStructure); });
    mResourceUpdated =
        DelegatesAndEvents::onResourceUpdated.subscribe([](Resource& pResource) { OnResourceUpdated(pResource); });
}

void ScenarioManager::checkDestructor()
{
    const GameInfo* game = GameInfo::Instance();
    const SolarSystem* system = game ? game->CurrentSolarSystem() : nullptr;
    // A missing solar system does not count as one without factions: no system, no victory.
    if (system && system->factions.empty() && scenarioWith(Constants::VICTORY_OPTION::DESTRUCTOR)) {
        Victory(Constants::VICTORY_OPTION::DESTRUCTOR);
    }
}

void ScenarioManager::checkDomination()
{
    if (const GameInfo* game = GameInfo::Instance()) {
        checkThreshold(Constants::VICTORY_OPTION::DOMINATION, &Scenario::thresholdDomination, game->AscensionLevel());
    }
}

void ScenarioManager::checkColonization()
{
    if (const GameInfo* game = GameInfo::Instance()) {
        checkThreshold(Constants::VICTORY_OPTION::COLONIZER, &Scenario::thresholdColonization,
                       static_cast<int>(game->colonizedPlanets.size()));
    }
}

// Reads the count as it stands when the event is raised, so nbCiv has to include the new civ by
// then for it to count here.
void ScenarioManager::NewCivCreated(Civ&)
{
    if (const GameInfo* game = GameInfo::Instance()) {
        checkThreshold(Constants::VICTORY_OPTION::POPULATION, &Scenario::thresholdPopulation, game->nbCiv);
    }
}

void ScenarioManager::OnResourceUpdated(Resource&)
{
    const Scenario* scenario = scenarioWith(Constants::VICTORY_OPTION::RESOURCE);
    // scenarioWith gives a scenario only when the game record exists, so Instance() needs no
    // second test.
    if (scenario && GameInfo::Instance()->allResources.HaveEnoughResourcesFor(scenario->thresholdResources)) {
        Victory(Constants::VICTORY_OPTION::RESOURCE);
    }
}

void ScenarioManager::checkScoreVictory()
{
    if (const GameInfo* game = GameInfo::Instance()) {
        checkThreshold(Constants::VICTORY_OPTION::SCORE, &Scenario::thresholdPointsValue, game->getScore());
    }
}

void ScenarioManager::OnStructureCreated(Structure& pStructure)
{
    const Planet* planet = pStructure.getPlanet();
    // The option is tested here because CheckAllStructuresAreBuilt looks only at the list of
    // entries.
    if (planet && scenarioWith(Constants::VICTORY_OPTION::STRUCTURE) && CheckAllStructuresAreBuilt(*planet)) {
        Victory(Constants::VICTORY_OPTION::STRUCTURE);
    }
}

bool ScenarioManager::CheckAllStructuresAreBuilt(const Planet& pPlanet)
{
    const GameInfo* game = GameInfo::Instance();
    const Scenario* scenario = game ? game->CurrentVictoryScenario() : nullptr;
    // all_of is true for an empty range, so without this test a scenario that has the option but
    // lists no structures would be won by the first one built.
    if (!scenario || scenario->thresholdStructureValue.empty()) {
        return false;
    }
    return std::ranges::all_of(scenario->thresholdStructureValue, [&pPlanet](const auto& pEntry) {
        return pPlanet.getNumberOfStructure(pEntry.name, pEntry.level) >= pEntry.number;
    });
}

void ScenarioManager::CheckAlly()
{
    // Without a current solar system the allies are not counted at all.
    if (const GameInfo* game = GameInfo::Instance(); game && game->CurrentSolarSystem()) {
        checkThreshold(Constants::VICTORY_OPTION::ALLY, &Scenario::thresholdAlly, game->getNbAllies());
    }
}

void ScenarioManager::checkPinatosaurusKilled()
{
    if (const GameInfo* game = GameInfo::Instance()) {
        checkThreshold(Constants::VICTORY_OPTION::PINATOSAURUS, &Scenario::thresholdPinatosaurusKilled,
                       game->pinatosaurusKilled);
    }
}

void ScenarioManager::checkNbResearch()
{
    if (const GameInfo* game = GameInfo::Instance()) {
        checkThreshold(Constants::VICTORY_OPTION::NB_RESEARCH, &Scenario::thresholdNbResearch,
                       game->nbResearchAcquired);
    }
}

void ScenarioManager::CheckTags()
{
    const Scenario* scenario = scenarioWith(Constants::VICTORY_OPTION::TAG);
    if (!scenario) {
        return;
    }
    const GameInfo& game = *GameInfo::Instance();
    // An empty list is met at once, even with no planet colonised.
    const bool allCarried = std::ranges::all_of(scenario->thresholdTag, [&game](Constants::PLANET_TAGS pTag) {
        // Each tag may come from a different planet: with two tags listed, one planet carrying the
        // first and another the second is enough.
        return std::ranges::any_of(game.colonizedPlanets,
                                   [pTag](const Planet* pPlanet) { return pPlanet->hasTag(pTag); });
    });
    if (allCarried) {
        Victory(Constants::VICTORY_OPTION::TAG);
    }
}

void ScenarioManager::Victory(Constants::VICTORY_OPTION pVictoryOption)
{
    // With no game manager the victory is dropped, not kept; a later check has to find the
    // condition met again.
    if (GameManager::Instance) {
        GameManager::Instance->Victory(pVictoryOption);
    }
}
