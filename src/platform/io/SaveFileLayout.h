#pragma once
// The bytes of a whole save file: a checked header, then each entry with its tag, its bytes and its own check.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SaveFileLayout {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    struct Decoded {
        Entries entries;
        // Why the bytes are not a whole, intact save file; unset when they are.
        std::optional<std::string> damage;
    };

    static std::string encode(const Entries& pEntries);
    // Checks every byte before handing out any entry: one damaged entry makes the whole file damaged.
    static Decoded decode(std::string_view pBytes);

    static constexpr std::string_view MAGIC = "ORBOSAVE";
    static constexpr std::uint32_t VERSION = 1;
};

}  // namespace engine
