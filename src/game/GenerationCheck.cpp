/*
 * Generates a solar system for each scenario and seed and turns whatever is out of order into log
 * reports. run() loads a scene of managers, calls faults() for each pair and takes its result from
 * the log's counter. faults() seeds the generators, starts a game, inspects the planets, then
 * places the rival factions and inspects those. Both work on the global engine and the current
 * GameInfo, so run() clears them at the end.
 */
#include "game/GenerationCheck.h"

#include "data/ListExtension.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameSceneManagers.h"
#include "model/GameInfo.h"
#include "model/Scenario.h"
#include "model/SolarSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <set>

namespace {

constexpr const char* CHECK_SCENE = "GenerationCheck";

// Appends to pFaults instead of stopping at the first fault, so one planet can be reported for
// several reasons.
void checkFirstPlanet(const GameInfo& pGame, const Planet& pFirst, std::vector<std::string>& pFaults)
{
    if (!pFirst.isFirstPlanet || !pGame.isColonized(pFirst)) {
        pFaults.push_back("its first planet is not colonised");
    }
    const int landing = pGame.starshipSlotIndex;
    // With 12 slots, 0 to 11 pass. An index of -1 or 12 is reported and ends the check, since the
    // read below would fall outside the vector.
    if (landing < 0 || landing >= static_cast<int>(pFirst.slots.size())) {
        pFaults.push_back("the starting ship lands on slot " + std::to_string(landing) + ", outside the ring");
        return;
    }
    const Slot& slot = *pFirst.slots[static_cast<std::size_t>(landing)];
    if (slot.ground_type == Constants::GROUND_TYPE::VOLCANIC) {
        pFaults.push_back("the starting ship lands on volcanic ground");
    }
    if (slot.hasStructure()) {
        pFaults.push_back("the starting ship's landing slot holds a " +
                          std::string(Constants::toName(slot.structureName)));
    }
}

}  // namespace

std::vector<std::string> GenerationCheck::faults(const std::shared_ptr<Scenario>& pScenario, std::uint32_t pSeed)
{
    std::vector<std::string> found;
    if (!pScenario) {
        return {"no scenario row"};
    }
    // Both generators are seeded before the game record is made, so a fault reported on seed 2 can
    // be brought back by calling this again with the same scenario and 2.
    engine::Random::seed(pSeed);
    ListExtension::seed(pSeed);
    GameInfo& game = GameInfo::create();
    game.StartNewGame(pScenario);
    SolarSystem* system = game.CurrentSolarSystem();
    // This ends the check at once because front() below needs at least one planet.
    if (!system || system->planets.empty()) {
        return {"no planet was generated"};
    }
    const int asked = pScenario->startingNbPlanet;
    // A number outside the range is the fault itself, and the count is then not compared. Inside
    // it, a row asking for 5 planets that got 4 reports the difference.
    if (asked < 1 || asked > Constants::NUMBER_OF_PLANET_MAX) {
        found.push_back("it asks for " + std::to_string(asked) + " planets, outside 1 to " +
                        std::to_string(Constants::NUMBER_OF_PLANET_MAX));
    } else if (static_cast<int>(system->planets.size()) != asked) {
        found.push_back(std::to_string(system->planets.size()) + " planets were generated, not " +
                        std::to_string(asked));
    }
    checkFirstPlanet(game, *system->planets.front(), found);
    std::set<std::string> names;
    for (const auto& planet : system->planets) {
        if (planet->name.empty() || planet->name.find("PLANET_NAME_") != std::string::npos) {
            found.push_back("a planet is named \"" + planet->name + "\": its text is missing");
        }
        // The insert fails when the name is already in the set, so three planets sharing a name
        // give two reports.
        if (!names.insert(planet->name).second) {
            found.push_back("two planets are named " + planet->name);
        }
    }

    // As the first planet's set-up does: the player's species leaves the factions' pool first.
    Planet& first = *system->planets.front();
    // A scenario that names no species falls back to BEAR, so there is a definite species to take
    // out of the pool and to compare the rivals with.
    const Constants::CIV_TYPES player =
        pScenario->startCivType != Constants::CIV_TYPES::NONE ? pScenario->startCivType : Constants::CIV_TYPES::BEAR;
    first.setAvailableCivType(player);
    game.playerFaction = player;
    game.removeACivTypeAvailableForFaction(player);
    system->CreateFactions();
    if (static_cast<int>(system->factions.size()) != pScenario->startingFactionIANumber) {
        found.push_back(std::to_string(system->factions.size()) + " rival factions were placed, not " +
                        std::to_string(pScenario->startingFactionIANumber));
    }
    for (const auto& faction : system->factions) {
        // none_of is true for an empty list, so the emptiness test is needed to catch a faction
        // without planets. One planet that is the first planet, or has no faction, fails the whole
        // faction.
        const bool placed =
            !faction->listOfPlanets.empty() && std::ranges::none_of(faction->listOfPlanets, [](const Planet* pPlanet) {
                return pPlanet->isFirstPlanet || pPlanet->faction == nullptr;
            });
        if (!placed || faction->civType == player) {
            found.push_back("the faction of " + std::string(Constants::toName(faction->civType)) +
                            " is not placed on a planet of its own");
        }
    }
    return found;
}

int GenerationCheck::run(int pSeeds)
{
    // The counter is read before the scene loads, so reports logged by the loading and generating
    // code count as well as the warnings below. With 12 before and 15 after, the result is 3.
    const auto before = engine::Log::reportCount();
    engine::Engine::reset();
    engine::SceneManager::registerScene(
        CHECK_SCENE, [](engine::Scene& pScene) { GameSceneManagers::addTo(pScene, {.controller = false}); });
    engine::SceneManager::loadScene(CHECK_SCENE);
    const auto* hub = ScriptableObjectManager::Instance;
    // Having nothing to generate is logged as an error, so an empty table does not pass for a
    // successful check.
    if (!hub || !hub->scenarioSo || hub->scenarioSo->listOfScenarioStruct.empty()) {
        engine::Log::error("Data check: no scenario to generate a solar system for");
    } else {
        for (const auto& scenario : hub->scenarioSo->listOfScenarioStruct) {
            // Four scenarios with pSeeds at 3 make 12 systems; with pSeeds at 0 the loop generates
            // none.
            for (int seed = 1; seed <= pSeeds; ++seed) {
                for (const auto& fault : faults(scenario, static_cast<std::uint32_t>(seed))) {
                    engine::Log::warning("Data check: the system of " + std::string(Constants::toName(scenario->name)) +
                                         " on seed " + std::to_string(seed) + ": " + fault);
                }
            }
        }
    }
    // The last faults() call left its game as the current record, which would otherwise outlive
    // the check.
    GameInfo::setInstance(nullptr);
    engine::Engine::reset();
    // This comes before the counter is read again, so whatever it logs is part of the result.
    engine::Log::summariseRepeats();
    const auto reports = static_cast<int>(engine::Log::reportCount() - before);
    if (reports == 0) {
        engine::Log::info("Data check: every scenario's solar system was generated on " + std::to_string(pSeeds) +
                          " seeds without a report");
    }
    return reports;
}
