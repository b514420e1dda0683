/*
 * Picks the folder for the player's data and resolves later file names against it. configure()
 * stores its choice in a single static path that root() and path() read, so it has to run before
 * path() can give a usable result. An empty stored path means there is no folder, and path() then
 * answers with an empty path too.
 */
#include "platform/io/UserDir.h"

#include "platform/core/Log.h"
#include "platform/io/ContainedPath.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

namespace {

std::filesystem::path& rootPath()
{
    static std::filesystem::path path;
    return path;
}

std::filesystem::path choose(const std::optional<std::filesystem::path>& pFlag,
                             const std::filesystem::path& pPlatformDefault)
{
    if (pFlag && !pFlag->empty()) {
        return *pFlag;
    }
    if (const char* env = std::getenv(UserDir::ENVIRONMENT); env && *env) {
        return env;
    }
    return pPlatformDefault;
}

}  // namespace

void UserDir::configure(std::optional<std::filesystem::path> pFlag, std::filesystem::path pPlatformDefault)
{
    std::filesystem::path chosen = choose(pFlag, pPlatformDefault);
    if (chosen.empty()) {
        Log::error("No folder for the player's data: saving and settings are off for this run");
        rootPath().clear();
        return;
    }
    std::error_code error;
    // Absolute now, so that a later change of working folder cannot move the player's save.
    chosen = std::filesystem::absolute(chosen, error).lexically_normal();
    // A trailing separator leaves an empty last part: "/home/p/" becomes "/home/p". A bare root
    // such as "/" has no relative part and is kept.
    if (!chosen.has_filename() && chosen.has_relative_path()) {
        chosen = chosen.parent_path();
    }
    std::filesystem::create_directories(chosen, error);
    if (error) {
        Log::warning("Player data folder " + chosen.string() + " could not be made: " + error.message());
    }
    rootPath() = std::move(chosen);
}

const std::filesystem::path& UserDir::root()
{
    return rootPath();
}

std::filesystem::path UserDir::path(std::string_view pRelative)
{
    // Covers both a configure() that was never called and one that found no folder.
    if (rootPath().empty()) {
        Log::error("Player data path \"" + std::string(pRelative) + "\" asked before the folder was chosen");
        return {};
    }
    auto resolved = ContainedPath::resolve(rootPath(), pRelative);
    if (!resolved) {
        Log::error("Player data path \"" + std::string(pRelative) + "\" refused: it leaves the player's folder");
        return {};
    }
    return *resolved;
}

}  // namespace engine
