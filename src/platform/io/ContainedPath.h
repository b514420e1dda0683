#pragma once
// A relative path joined under a root folder, refused when it could reach outside that folder.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class ContainedPath {
public:
    // pRoot / pRelative, or nullopt when pRelative is empty, absolute, holds a ".." step or a NUL byte.
    // The check is on the text alone: what the game asks for can never name a file elsewhere.
    static std::optional<std::filesystem::path> resolve(const std::filesystem::path& pRoot, std::string_view pRelative);
    static bool staysInside(std::string_view pRelative);
};

}  // namespace engine
