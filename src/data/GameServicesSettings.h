#pragma once
// The identifiers of the game's achievements and of the ranked modes' leaderboards in the game services, and the
// host of the maker's games list: settings of the services account, not secret, read from
// "data/GameServicesSettings.json" the first time one is asked for.

#include "data/Constants.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

class GameServicesSettings {
public:
    static constexpr std::string_view FILE = "GameServicesSettings";

    // Rows of "Kind" (ACHIEVEMENT, LEADERBOARD or GAMES_LIST), "Name" (the achievement, the ranked scenario, or
    // HOST) and "Identifier". All or nothing: a row naming no such member, a scenario without a leaderboard, a
    // name given twice, an empty identifier or a host that is not a bare host name refuses the file with a
    // report, and the settings stay as they were.
    static bool load(const nlohmann::json& pRows, std::string_view pSource);

    // The achievement's identifier; without a setting, "achievement_" and its member name.
    static std::string achievementId(Constants::ACHIEVEMENTS pAchievement);
    // The leaderboard of RAPID, CLASSIC or BUILDER; empty for any other scenario.
    static std::string leaderboardId(Constants::SCENARIO_NAME pScenario);
    // The host of the maker's games list; empty without a setting, and the list then stays empty.
    static std::string gamesListHost();
};
