#pragma once
// The game's text tables shipped under assets/text/, loaded by their resource path ("Data/X").

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TextResources {
public:
    // The whole UTF-8 text of "Data/X" (assets/text/X.tsv under Assets::root()), without a leading byte-order
    // mark and with "\r\n" read as "\n". A missing or unreadable file, or a path that would leave the assets
    // folder, logs a warning and gives nullopt.
    static std::optional<std::string> load(std::string_view pPath);

    // The file that "Data/X" names, or nullopt when the path is refused.
    static std::optional<std::filesystem::path> fileFor(std::string_view pPath);

    static constexpr std::string_view PREFIX = "Data/";
    static constexpr std::string_view EXTENSION = ".tsv";
};

}  // namespace engine
