#pragma once

#include "game/save/SaveFields.h"
#include "game/save/SaveType_AllResources.h"
#include "model/GameInfo.h"
#include "platform/core/Log.h"
#include "platform/io/SaveCodec.h"

#include <optional>

struct SaveType_GameInfo : engine::SaveCodec<GameInfo, SaveType_GameInfo> {
    // The diagnostic of a game record that ends before its later values.
    static constexpr const char* SHORT_RECORD_DIAGNOSTIC = "Ah ah ca marche pas donc ";

    static void fields(auto& pFields, GameInfo& pGame)
    {
        pFields.value(pGame.nbDaysElapsed);
        pFields.property(pGame, &GameInfo::AscensionLevel, &GameInfo::setAscensionLevel);
        pFields.value(pGame.initDays);
        pFields.value(pGame.allResources);
        pFields.value(pGame.researchAcquired);
        pFields.value(pGame.researchParamOne);
        pFields.value(pGame.time);
        pFields.value(pGame.nbResearchAcquired);
        pFields.value(pGame.gameMode);
        pFields.value(pGame.listOfCivTypesAvailableForFaction);
        pFields.value(pGame.nbCiv);
        pFields.value(pGame.score);
        pFields.value(pGame.playerFaction);
        scenario(pFields, pGame);
        pFields.value(pGame.gameover);
        pFields.value(pGame.researchLevelForThisGame);
        pFields.value(pGame.pinatosaurusKilled);
        pFields.value(pGame.dayObjectiveReached);
        pFields.value(pGame.bestScoreOfThisGame);
        if constexpr (std::remove_reference_t<decltype(pFields)>::READING) {
            padToToday(pGame);
        }
        if (!pFields.guarded([&] {
                pFields.value(pGame.populationByCycle);
                pFields.value(pGame.ascentionLevelByCycle);
                pFields.value(pGame.nbPlanetByCycle);
                pFields.value(pGame.nbResearchByCycle);
            })) {
            engine::Log::info(SHORT_RECORD_DIAGNOSTIC);
        }
        if constexpr (std::remove_reference_t<decltype(pFields)>::READING) {
            checkRead(pGame);
        }
    }

    // A value no game can reach (a day the clock never got to, a research factor that is no number, a species
    // or a scenario the game does not know) throws SaveReadError, naming it.
    static void checkRead(const GameInfo& pGame);

    // The scenario is taken only once it is known to be one: an unknown number would play on under another's
    // rules.
    static void scenario(auto& pFields, GameInfo& pGame)
    {
        if constexpr (std::remove_reference_t<decltype(pFields)>::READING) {
            std::optional<Constants::SCENARIO_NAME> name;
            if (!pFields.guarded([&] {
                    name.emplace();
                    pFields.value(*name);
                })) {
                name.reset();
                engine::Log::info(SHORT_RECORD_DIAGNOSTIC);
            }
            if (name) {
                SaveFields::expectMember(*name, "the game record: the scenario");
                pGame.setCurrentScenarioName(*name);
            }
        } else if (!pFields.guarded([&] {
                       pFields.property(pGame, &GameInfo::CurrentScenarioName, &GameInfo::setCurrentScenarioName);
                   })) {
            engine::Log::info(SHORT_RECORD_DIAGNOSTIC);
        }
    }

    // Research arrays saved before later research types existed get them unacquired.
    static void padToToday(GameInfo& pGame)
    {
        constexpr auto count = static_cast<std::size_t>(Constants::NUMBER_OF_RESEARCH_TYPES);
        SaveFields::padTo(pGame.researchAcquired, count, std::int16_t{0});
        SaveFields::padTo(pGame.researchParamOne, count, 0.0f);
    }
};
template <>
struct engine::SaveType<GameInfo> : SaveType_GameInfo {
};
