#pragma once
// The fuzz targets by name: each takes any bytes, as libFuzzer or a kept regression case hands them over, and
// answers the broken promise it found, if any. A crash or a sanitizer report is a finding too.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class FuzzTargets {
public:
    using Finding = std::optional<std::string>;
    using Entry = Finding (*)(std::span<const std::uint8_t> pBytes);

    struct Target {
        // Also the folder of its seeds (fuzz/corpus/<name>) and of its regression cases (fuzz/regressions/<name>),
        // and the executable fuzz_<name>.
        std::string_view name;
        Entry run = nullptr;
    };

    static std::span<const Target> all();
    // The player's folder the targets' disks in memory name their files under, set up at the first call.
    static const std::filesystem::path& userDir();
    // Null for a name that is not a target.
    static const Target* find(std::string_view pName);
};
