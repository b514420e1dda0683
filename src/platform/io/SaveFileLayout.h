#pragma once
// The bytes of a whole save file: a checked header, then each entry with its tag, its bytes and its own check.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SaveFileLayout {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    struct Decoded {
        // The entries that pass their own check.
        Entries entries;
        // The tags, as read, of the entries that fail theirs.
        std::vector<std::string> damagedEntries;
        // Why the bytes are not a save file whose header and framing hold; unset when they are.
        std::optional<std::string> damage;
    };

    static std::string encode(const Entries& pEntries);
    // Checks the header and the framing of every entry before handing out any: a damaged header, or framing that
    // does not lead exactly to the end, damages the whole file. Within intact framing each entry stands on its
    // own check.
    static Decoded decode(std::string_view pBytes);

    static constexpr std::string_view MAGIC = "ORBOSAVE";
    static constexpr std::uint32_t VERSION = 1;
};

}  // namespace engine
