/*
 * Writes and reads a victory stat's score, nbTurn and civType through one list, so both directions
 * visit them in the same order.
 */
#pragma once

#include "model/ScenarioVictoryStat.h"
#include "platform/io/SaveCodec.h"

struct SaveType_ScenarioVictoryStat : engine::SaveCodec<ScenarioVictoryStat, SaveType_ScenarioVictoryStat> {
    static void fields(auto& pFields, ScenarioVictoryStat& pStat)
    {
        pFields.value(pStat.score);
        pFields.value(pStat.nbTurn);
        pFields.value(pStat.civType);
    }
};
template <>
struct engine::SaveType<ScenarioVictoryStat> : SaveType_ScenarioVictoryStat {
};
