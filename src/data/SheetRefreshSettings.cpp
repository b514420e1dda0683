/*
 * Reads the refresh settings from a JSON file in the player's folder and hands them back whole or
 * not at all. The three texts are required, the other fields fall back to defaults, and each
 * refusal logs one warning.
 */
#include "data/SheetRefreshSettings.h"

#include "platform/core/Log.h"
#include "platform/io/UserDir.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

std::optional<SheetRefreshSettings> SheetRefreshSettings::load()
{
    const auto file = engine::UserDir::path(FILE_NAME);
    std::ifstream in(file);
    if (file.empty() || !in) {
        engine::Log::warning(std::string("No worksheet refresh: no ") + FILE_NAME + " in the player's folder");
        return std::nullopt;
    }
    // With exceptions switched off, broken JSON gives a discarded value, which is no object and so
    // fails the check below.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    SheetRefreshSettings settings;
    try {
        if (!document.is_object()) {
            throw std::runtime_error("not a JSON object");
        }
        settings.webServiceUrl = document.at("webServiceUrl").get<std::string>();
        settings.spreadsheetId = document.at("spreadsheetId").get<std::string>();
        settings.password = document.at("password").get<std::string>();
        settings.probeUrl = document.value("probeUrl", std::string());
        // The default covers an absent key; a value of the wrong type throws and refuses the file.
        settings.maxWaitTime = document.value("maxWaitTime", 10.f);
        settings.debugMode = document.value("debugMode", false);
    } catch (const std::exception&) {
        // The message could quote the file; only its name is given.
        engine::Log::warning(std::string("No worksheet refresh: ") + FILE_NAME +
                             " needs the texts webServiceUrl, spreadsheetId and password");
        return std::nullopt;
    }
    // A wait of -5, or 1e39 overflowing a float, becomes 10.
    if (!std::isfinite(settings.maxWaitTime) || settings.maxWaitTime <= 0) {
        settings.maxWaitTime = 10;
    }
    return settings;
}
