/*
 * Boots the engine and the game scene for a test and turns a generated system into text, so that
 * two systems can be compared as plain strings. The order matters: the scene must be loaded before
 * a scenario is read, and the random generators must be seeded before the game starts, because
 * starting it generates the system. Engine, player record and game record are shared across the
 * process, so set-up and tear-down clear them around each test. The describing functions only read
 * and draw no random numbers.
 */
#pragma once
// A game scene with every manager on the shipped tables, English texts, and seeded systems generated as a new
// game makes them; and a plain-text description of a system, one line per planet, asteroid and faction, that the
// golden tests compare.

#include "data/ListExtension.h"
#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "game/GameSceneManagers.h"
#include "game/InterestPoint.h"
#include "model/GameInfo.h"
#include "model/PlayerInfo.h"
#include "model/SolarSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace systemtest {

using SCENARIO = Constants::SCENARIO_NAME;

class SolarSystemFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears what an earlier test may have left in the engine before anything new is
        // registered.
        engine::Engine::reset();
        // The player record is a single static object, so it is overwritten in place with a fresh
        // one.
        PlayerInfo::Instance() = PlayerInfo();
        // The scene has to be registered under this name before it is loaded; the lambda fills it
        // with the managers that the tests then reach through their Instance pointers.
        engine::SceneManager::registerScene("GameScene",
                                            [](engine::Scene& pScene) { GameSceneManagers::addTo(pScene); });
        engine::SceneManager::loadScene("GameScene");
        // Stops here if the managers did not come up, because the next statement reads the text
        // table through this pointer.
        ASSERT_NE(ScriptableObjectManager::Instance, nullptr);
        LocalisationDatabase::Instance().updateDictionnary(LocalisationDatabase::LOCAL::EN,
                                                           *ScriptableObjectManager::Instance->textDataSo);
    }
    void TearDown() override
    {
        // The game record is reached through a static pointer of its own, so it is dropped by
        // name; otherwise the next test could still see this game.
        GameInfo::setInstance(nullptr);
        engine::Engine::reset();
    }

    static void seed(std::uint32_t pSeed)
    {
        // There are two generators, and list operations use their own. Seeding just one would let
        // the other carry on from earlier tests and change the result.
        engine::Random::seed(pSeed);
        ListExtension::seed(pSeed);
    }
    // A new game of that scenario on that seed, as the title makes it: the system generated, no first-planet
    // set-up yet.
    static SolarSystem& newSystem(SCENARIO pScenario, std::uint32_t pSeed)
    {
        // Must come before the game starts, since the first draws are made during StartNewGame.
        seed(pSeed);
        GameInfo& game = GameInfo::create();
        game.StartNewGame(ScriptableObjectManager::Instance->scenarioSo->getScenario(pScenario));
        // Belongs to the game just made. Take the text from describe if a result has to be kept
        // while another game is created.
        return *game.CurrentSolarSystem();
    }
    // Needs a game to exist: the instance is dereferenced without a check.
    static GameInfo& game() { return *GameInfo::Instance(); }
};

inline std::string number(float pValue, int pDecimals = 3)
{
    char text[32];
    // A fixed number of decimals, so 1.25 always reads "1.250". At most 31 characters and the
    // terminator are written, so a very large value is cut short and does not run past the buffer.
    std::snprintf(text, sizeof text, "%.*f", pDecimals, static_cast<double>(pValue));
    return text;
}

// Every generated fact of the system, in creation order; the factions' lines once they exist.
inline std::string describe(const SolarSystem& pSystem, const GameInfo& pGame)
{
    // The wording is part of the stored descriptions: a changed word, decimal or space here makes
    // the golden comparison fail just as a changed system does.
    std::string text = "system " + pSystem.name + ", sun " + std::string(Constants::toName(pSystem.sunType)) + " (" +
                       number(pSystem.temperatureModificator, 0) + " K), colours " +
                       std::to_string(pSystem.colorIndex) + ", reach " + number(pSystem.distanceMax) + " AU, " +
                       std::to_string(pSystem.solarSystemElement.size()) + " decor\n";
    text += "landing slot " + std::to_string(pGame.starshipSlotIndex) + "\n";
    for (std::size_t index = 0; index < pSystem.planets.size(); ++index) {
        const Planet& planet = *pSystem.planets[index];
        text += "planet " + std::to_string(index) + " \"" + planet.name + "\" " +
                std::string(Constants::toName(planet.miniPlanetGraphType)) + " at " + number(planet.sunDistance) +
                " AU, angle " + number(planet.positionInSolarSystem) + ", " + std::to_string(planet.temperature) +
                " K, wind " + std::to_string(planet.windSpeed) + ", clouds " + std::to_string(planet.NbClouds()) +
                ", tags " + std::to_string(static_cast<int>(planet.planetTag)) +
                (planet.isColonized ? ", colonised" : "") + "\n  ";
        // Slots are written in ring order on one line: the ground, then a colon and the
        // structure's name if the slot holds one.
        for (const auto& slot : planet.slots) {
            text += std::string(Constants::toName(slot->ground_type)) +
                    (slot->hasStructure() ? ":" + std::string(Constants::toName(slot->structureName)) : "") + " ";
        }
        text += "\n";
    }
    for (const auto& point : pSystem.interestPoints) {
        text += "asteroid " + std::string(Constants::toName(point->asteroidType)) + " at " +
                number(point->xPosition, 2) + ", " + number(point->yPosition, 2) + " drifting " +
                number(point->moveVector.x, 2) + ", " + number(point->moveVector.y, 2) + "\n";
    }
    // Before the first planet's set-up this list is empty and adds no lines.
    for (const auto& faction : pSystem.factions) {
        text += "faction " + std::string(Constants::toName(faction->civType)) + " on";
        for (const Planet* planet : faction->listOfPlanets) {
            text += " \"" + planet->name + "\"";
        }
        text += "\n";
    }
    return text;
}

}  // namespace systemtest
