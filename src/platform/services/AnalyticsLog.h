#pragma once
// Analytics events of the desktop build: one JSON line per event in a log file of the player's folder. The log
// is kept below a size: when a line would take it past, the log becomes the previous one (".old", replacing the
// one before) and a new log starts.

#include "platform/io/SaveStorage.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace engine {

class AnalyticsLog {
public:
    using Parameters = std::map<std::string, std::string>;

    static constexpr const char* DEFAULT_FILE = "Save/Analytics.log";
    static constexpr std::size_t DEFAULT_MAX_BYTES = 1024 * 1024;

    explicit AnalyticsLog(std::string pFile = DEFAULT_FILE, SaveStorage& pStorage = SaveStorage::disk(),
                          std::size_t pMaxBytes = DEFAULT_MAX_BYTES);

    // Appended as one line; false, logged with the reason, when the log could not be written.
    bool logEvent(const std::string& pName, const Parameters& pParameters);

    // The log events go to, or null; the caller keeps what it installs alive while it is installed.
    static AnalyticsLog* current() { return sCurrent; }
    static void install(AnalyticsLog* pLog) { sCurrent = pLog; }

private:
    // The log's size and whether it ends mid-line (a crash during an append), read once.
    bool learnSize(const std::filesystem::path& pPath);

    std::string file;
    SaveStorage* storage;
    std::size_t maxBytes;
    std::optional<std::size_t> size;
    bool tornLine = false;
    static inline AnalyticsLog* sCurrent = nullptr;
};

}  // namespace engine
