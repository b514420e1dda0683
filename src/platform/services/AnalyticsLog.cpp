/*
 * Turns each event into a JSON line and appends it through the storage. The first event has
 * learnSize read the existing file; after that, size and tornLine are kept in step with each
 * append, so later events need no read. A failed append forgets the size, which sends the next
 * event back to the file.
 */
#include "platform/services/AnalyticsLog.h"

#include "platform/core/Log.h"
#include "platform/io/UserDir.h"

#include <nlohmann/json.hpp>

namespace engine {

// The storage is kept by pointer, so it must outlive the log.
AnalyticsLog::AnalyticsLog(std::string pFile, SaveStorage& pStorage, std::size_t pMaxBytes)
    : file(std::move(pFile)), storage(&pStorage), maxBytes(pMaxBytes)
{
}

bool AnalyticsLog::learnSize(const std::filesystem::path& pPath)
{
    if (size) {
        return true;
    }
    std::string bytes;
    // A missing file is no failure: it counts as an empty log of size 0.
    if (const std::error_code error = storage->read(pPath, bytes);
        error && error != std::errc::no_such_file_or_directory) {
        Log::error("The analytics log " + pPath.string() + " could not be read: " + error.message());
        return false;
    }
    size = bytes.size();
    tornLine = !bytes.empty() && bytes.back() != '\n';
    return true;
}

bool AnalyticsLog::logEvent(const std::string& pName, const Parameters& pParameters)
{
    const std::filesystem::path path = UserDir::path(file);
    if (path.empty() || !learnSize(path)) {
        return false;
    }
    // A line cut by a crash is ended first, so the next event stays a line of its own.
    std::string line = tornLine ? "\n" : "";
    line += nlohmann::json{{"event", pName}, {"parameters", pParameters}}.dump() + "\n";
    // With a limit of 1048576, a log of 1048500 bytes and a line of 100 moves first. An empty log
    // takes even an oversized line.
    if (*size > 0 && *size + line.size() > maxBytes) {
        std::filesystem::path previous = path;
        previous += ".old";
        if (const std::error_code error = storage->rename(path, previous)) {
            Log::error("The analytics log " + path.string() + " could not be moved to " + previous.string() + ": " +
                       error.message());
            return false;
        }
        size = 0;
        // The new log starts empty, so the newline meant to end the torn line is dropped.
        line.erase(0, tornLine ? 1 : 0);
        tornLine = false;
    }
    std::error_code error = storage->makeFolders(path.parent_path());
    if (!error) {
        error = storage->append(path, line);
    }
    if (error) {
        // What reached the file is unknown: the next line starts on a line of its own.
        size.reset();
        Log::error("The analytics log " + path.string() + " could not be written: " + error.message());
        return false;
    }
    *size += line.size();
    tornLine = false;
    return true;
}

}  // namespace engine
