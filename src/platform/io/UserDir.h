#pragma once
// The player's own data folder (save, settings), chosen once at start.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class UserDir {
public:
    // The --user-dir flag, else ORBOLITH_USER_DIR, else the platform's per-user folder that the backend found.
    // An empty flag or variable counts as absent. The folder is made when missing.
    static void configure(std::optional<std::filesystem::path> pFlag, std::filesystem::path pPlatformDefault);

    // Empty until configured.
    static const std::filesystem::path& root();

    // A file under the root, such as "Save/SavedGalaxy.txt"; an empty path (with an error logged) when the
    // folder is not configured or the path would leave it.
    static std::filesystem::path path(std::string_view pRelative);

    static constexpr const char* ENVIRONMENT = "ORBOLITH_USER_DIR";
};

}  // namespace engine
