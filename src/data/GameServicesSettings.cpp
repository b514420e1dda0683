/*
 * Reads the services' identifiers from worksheet-style rows into one stored set and answers
 * lookups from it. The first lookup loads the shipped JSON file through SheetRows and load; later
 * ones go straight to the stored set. Each accepted load replaces that set whole, so nothing is
 * merged with earlier rows. An achievement or ranked mode without a row still gets a fallback
 * identifier, while the games list host has none.
 */
#include "data/GameServicesSettings.h"

#include "data/SheetRows.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"

#include <map>
#include <optional>

namespace {

struct Settings {
    std::map<Constants::ACHIEVEMENTS, std::string> achievements;
    std::map<Constants::SCENARIO_NAME, std::string> leaderboards;
    std::string gamesListHost;
};

Settings& stored()
{
    static Settings settings;
    return settings;
}

// The stored settings, the shipped file read into them the first time.
const Settings& current()
{
    // The static's initialiser runs once, so a file that failed to load is not tried again at each
    // lookup. load must write through stored(): going through current() would enter this
    // initialisation a second time while it is still running.
    static const bool loaded = [] {
        const auto file = engine::Assets::path("data/" + std::string(GameServicesSettings::FILE) + ".json");
        const auto rows = SheetRows::load(file);
        return rows && GameServicesSettings::load(*rows, file.string());
    }();
    (void)loaded;
    return stored();
}

// The modes whose leaderboard rows load accepts. A mode added here also needs a case in
// leaderboardId's switch, or it has no identifier until a row gives one.
bool isRanked(Constants::SCENARIO_NAME pScenario)
{
    using S = Constants::SCENARIO_NAME;
    return pScenario == S::RAPID || pScenario == S::CLASSIC || pScenario == S::BUILDER;
}

// Gives nothing for a column that is absent, not a string or empty, so an Identifier written as
// the number 12 is refused rather than converted.
std::optional<std::string> text(const nlohmann::json& pRow, const char* pColumn)
{
    const auto found = pRow.find(pColumn);
    if (found == pRow.end() || !found->is_string() || found->get<std::string>().empty()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

}  // namespace

bool GameServicesSettings::load(const nlohmann::json& pRows, std::string_view pSource)
{
    if (const std::string fault = SheetRows::shapeFault(pRows); !fault.empty()) {
        engine::Log::error(std::string(pSource) + ": " + fault);
        return false;
    }
    // Filled aside: each early return below drops it, and the stored settings are untouched by a
    // half-read file.
    Settings read;
    int rowNumber = 0;
    for (const auto& row : pRows) {
        // Counted before any check, so the first row is reported as row 1.
        ++rowNumber;
        const auto kind = text(row, "Kind");
        const auto name = text(row, "Name");
        const auto identifier = text(row, "Identifier");
        const auto refuse = [&](const std::string& pWhy) {
            engine::Log::error(std::string(pSource) + ": row " + std::to_string(rowNumber) + ", " + pWhy +
                               "; the game services settings stay as they were");
            return false;
        };
        if (!kind || !name || !identifier) {
            return refuse("a Kind, a Name and an Identifier are needed");
        }
        if (*kind == "ACHIEVEMENT") {
            const auto achievement = Constants::fromName<Constants::ACHIEVEMENTS>(*name);
            if (!achievement || *achievement == Constants::ACHIEVEMENTS::NONE) {
                return refuse("no achievement is named " + *name);
            }
            // emplace does not overwrite; its false result is what reveals a repeated name.
            if (!read.achievements.emplace(*achievement, *identifier).second) {
                return refuse(*name + " is given twice");
            }
        } else if (*kind == "LEADERBOARD") {
            const auto scenario = Constants::fromName<Constants::SCENARIO_NAME>(*name);
            if (!scenario || !isRanked(*scenario)) {
                return refuse(*name + " has no leaderboard");
            }
            if (!read.leaderboards.emplace(*scenario, *identifier).second) {
                return refuse(*name + " is given twice");
            }
        } else if (*kind == "GAMES_LIST") {
            if (*name != "HOST") {
                return refuse("the games list has a HOST, not " + *name);
            }
            // A host name alone: it is put into the list's address as it stands.
            if (!read.gamesListHost.empty() || identifier->find_first_of("/?#@ \t\\") != std::string::npos) {
                // Two faults share this report. Once a host has been read, a second one is
                // reported as given twice, even if it is malformed too.
                return refuse(read.gamesListHost.empty() ? *identifier + " is not a host name" : "HOST is given twice");
            }
            read.gamesListHost = *identifier;
        } else {
            return refuse("the Kind is ACHIEVEMENT, LEADERBOARD or GAMES_LIST, not " + *kind);
        }
    }
    stored() = std::move(read);
    return true;
}

std::string GameServicesSettings::achievementId(Constants::ACHIEVEMENTS pAchievement)
{
    const Settings& settings = current();
    if (const auto found = settings.achievements.find(pAchievement); found != settings.achievements.end()) {
        // Returned as a copy, so a later load cannot pull the identifier from under the caller.
        return found->second;
    }
    return "achievement_" + std::string(Constants::toName(pAchievement));
}

std::string GameServicesSettings::leaderboardId(Constants::SCENARIO_NAME pScenario)
{
    const Settings& settings = current();
    if (const auto found = settings.leaderboards.find(pScenario); found != settings.leaderboards.end()) {
        return found->second;
    }
    using S = Constants::SCENARIO_NAME;
    // The fallback works mode by mode: with only a RAPID row loaded, CLASSIC and BUILDER still get
    // their built-in constants.
    switch (pScenario) {
    case S::RAPID:
        return Constants::GOOGLE_PLAY_HIGHSCORES_RAPID_MODE;
    case S::CLASSIC:
        return Constants::GOOGLE_PLAY_HIGHSCORES_CLASSIC_MODE;
    case S::BUILDER:
        return Constants::GOOGLE_PLAY_HIGHSCORES_BUILDER_MODE;
    default:
        return {};
    }
}

std::string GameServicesSettings::gamesListHost()
{
    return current().gamesListHost;
}
