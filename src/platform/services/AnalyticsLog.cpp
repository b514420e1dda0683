#include "platform/services/AnalyticsLog.h"

#include "platform/core/Log.h"
#include "platform/io/UserDir.h"

#include <nlohmann/json.hpp>

namespace engine {

AnalyticsLog::AnalyticsLog(std::string pFile, SaveStorage& pStorage) : file(std::move(pFile)), storage(&pStorage) {}

bool AnalyticsLog::logEvent(const std::string& pName, const Parameters& pParameters)
{
    const std::filesystem::path path = UserDir::path(file);
    if (path.empty()) {
        return false;
    }
    // The whole log is replaced in one step, so a crash never leaves half a line.
    std::string bytes;
    if (const std::error_code error = storage->read(path, bytes);
        error && error != std::errc::no_such_file_or_directory) {
        Log::error("The analytics log " + path.string() + " could not be read: " + error.message());
        return false;
    }
    bytes += nlohmann::json{{"event", pName}, {"parameters", pParameters}}.dump() + "\n";
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    if (storage->makeFolders(path.parent_path()) || storage->write(temporary, bytes) || storage->sync(temporary) ||
        storage->rename(temporary, path) || storage->syncFolder(path.parent_path())) {
        Log::error("The analytics log " + path.string() + " could not be written");
        return false;
    }
    return true;
}

}  // namespace engine
