#pragma once
// The identifiers of the game's achievements and of the ranked modes' leaderboards in the game services: settings
// of the services account, read from "data/GameServicesSettings.json" the first time one is asked for.

#include "data/Constants.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

class GameServicesSettings {
public:
    static constexpr std::string_view FILE = "GameServicesSettings";

    // Rows of "Kind" (ACHIEVEMENT or LEADERBOARD), "Name" (the achievement, or the ranked scenario) and
    // "Identifier". All or nothing: a row naming no such member, a scenario without a leaderboard, a name given
    // twice or an empty identifier refuses the file with a report, and the settings stay as they were.
    static bool load(const nlohmann::json& pRows, std::string_view pSource);

    // The achievement's identifier; without a setting, "achievement_" and its member name.
    static std::string achievementId(Constants::ACHIEVEMENTS pAchievement);
    // The leaderboard of RAPID, CLASSIC or BUILDER; empty for any other scenario.
    static std::string leaderboardId(Constants::SCENARIO_NAME pScenario);
};
