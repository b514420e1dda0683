#pragma once
// Analytics events of the desktop build: one JSON line per event in a log file of the player's folder.

#include "platform/io/SaveStorage.h"

#include <map>
#include <string>

namespace engine {

class AnalyticsLog {
public:
    using Parameters = std::map<std::string, std::string>;

    static constexpr const char* DEFAULT_FILE = "Save/Analytics.log";

    explicit AnalyticsLog(std::string pFile = DEFAULT_FILE, SaveStorage& pStorage = SaveStorage::disk());

    // Appended as one line; false, logged, when the log could not be written.
    bool logEvent(const std::string& pName, const Parameters& pParameters);

    // The log events go to, or null; the caller keeps what it installs alive while it is installed.
    static AnalyticsLog* current() { return sCurrent; }
    static void install(AnalyticsLog* pLog) { sCurrent = pLog; }

private:
    std::string file;
    SaveStorage* storage;
    static inline AnalyticsLog* sCurrent = nullptr;
};

}  // namespace engine
