#pragma once
// An entry identifier as the game writes it: a file name, "?tag=" and the entry's key.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct SaveEntryId {
    std::string file;
    // Unset for an identifier that names the whole file.
    std::optional<std::string> tag;

    // "Save/SavedGalaxy.txt?tag=SolarSystem" -> {"Save/SavedGalaxy.txt", "SolarSystem"}; nullopt for an empty
    // file name.
    static std::optional<SaveEntryId> parse(std::string_view pIdentifier);
    std::string toString() const;

    static constexpr std::string_view TAG_MARK = "?tag=";
};

}  // namespace engine
