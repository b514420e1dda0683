#pragma once
// Where the game's shipped data (tables, texts, sprites) lives on this machine.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Assets {
public:
    // The first folder that exists of: the --assets flag, ORBOLITH_ASSETS, assets/ beside the
    // executable (or beside its folder), the source tree's assets/ recorded at build time.
    static std::filesystem::path find(const std::optional<std::filesystem::path>& pFlag,
                                      const std::filesystem::path& pExecutable);

    // Set once at start; tests may set it to a fixture folder.
    static void setRoot(std::filesystem::path pRoot);
    static const std::filesystem::path& root();

    // A file under the root, such as "data/Constants.json" or "sprites/title.svg".
    static std::filesystem::path path(std::string_view pRelative);

    static std::filesystem::path sourceTreeAssets();
};

}  // namespace engine
