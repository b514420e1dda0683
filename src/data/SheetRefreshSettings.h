#pragma once
// Where the development refresh fetches its worksheets: a settings file in the player's folder, never in the code
// or the repository, since it holds the service's password.
//
//     {"webServiceUrl": "https://...", "spreadsheetId": "...", "password": "...",
//      "probeUrl": "https://...", "maxWaitTime": 10, "debugMode": false}

#include <optional>
#include <string>

struct SheetRefreshSettings {
    static constexpr const char* FILE_NAME = "SheetRefresh.json";

    std::string webServiceUrl;
    std::string spreadsheetId;
    std::string password;
    // An address that answers when the network is up; the service's own when empty.
    std::string probeUrl;
    float maxWaitTime = 10;
    bool debugMode = false;

    // The player's file; nothing (with the reason logged, never a value) when it is missing or unreadable.
    static std::optional<SheetRefreshSettings> load();
};
