/*
 * Checks a relative path step by step as text, without touching the disk, before joining it to a
 * root.
 */
#include "platform/io/ContainedPath.h"

namespace engine {

bool ContainedPath::staysInside(std::string_view pRelative)
{
    if (pRelative.empty() || pRelative.find('\0') != std::string_view::npos) {
        return false;
    }
    const std::filesystem::path relative(pRelative);
    if (relative.has_root_path()) {
        return false;
    }
    // "." and "./" hold no ".." yet name only the root itself, so at least one real step is
    // required.
    bool namesSomething = false;
    for (const auto& part : relative) {
        // Refused wherever it stands: even "a/../b", which would end inside the root.
        if (part == "..") {
            return false;
        }
        if (!part.empty() && part != ".") {
            namesSomething = true;
        }
    }
    return namesSomething;
}

std::optional<std::filesystem::path> ContainedPath::resolve(const std::filesystem::path& pRoot,
                                                            std::string_view pRelative)
{
    if (!staysInside(pRelative)) {
        return std::nullopt;
    }
    return (pRoot / std::filesystem::path(pRelative)).lexically_normal();
}

}  // namespace engine
