/*
 * Finds the folder of shipped data and builds paths under it. The chosen root is one process-wide
 * path, set through setRoot or searched for on first use.
 */
#include "platform/io/Assets.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace engine {

namespace {

std::filesystem::path& rootPath()
{
    static std::filesystem::path path;
    return path;
}

bool isFolder(const std::filesystem::path& pPath)
{
    std::error_code error;
    // The error_code overload doesn't throw, so a folder that can't be examined counts as absent
    // and the search goes on.
    return !pPath.empty() && std::filesystem::is_directory(pPath, error);
}

}  // namespace

std::filesystem::path Assets::sourceTreeAssets()
{
    return ORBOLITH_SOURCE_ASSETS;
}

std::filesystem::path Assets::find(const std::optional<std::filesystem::path>& pFlag,
                                   const std::filesystem::path& pExecutable)
{
    std::vector<std::filesystem::path> candidates;
    if (pFlag) {
        // An explicit flag is the player's word: no silent fallback when it names nothing.
        return *pFlag;
    }
    if (const char* env = std::getenv("ORBOLITH_ASSETS"); env && *env) {
        candidates.emplace_back(env);
    }
    if (!pExecutable.empty()) {
        // For /opt/game/bin/play this tries /opt/game/bin/assets, then /opt/game/assets.
        const auto folder = pExecutable.parent_path();
        candidates.push_back(folder / "assets");
        candidates.push_back(folder.parent_path() / "assets");
    }
    candidates.push_back(sourceTreeAssets());
    for (const auto& candidate : candidates) {
        if (isFolder(candidate)) {
            return candidate;
        }
    }
    return sourceTreeAssets();
}

void Assets::setRoot(std::filesystem::path pRoot)
{
    rootPath() = std::move(pRoot);
}

const std::filesystem::path& Assets::root()
{
    // An empty root means not set. This search knows neither flag nor executable, so a root that
    // depends on them must be set before the first call.
    if (rootPath().empty()) {
        rootPath() = find(std::nullopt, {});
    }
    return rootPath();
}

std::filesystem::path Assets::path(std::string_view pRelative)
{
    return root() / std::filesystem::path(pRelative);
}

}  // namespace engine
