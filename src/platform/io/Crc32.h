#pragma once
// The CRC-32 checksum (the common reflected 0xEDB88320 form) that guards each save entry.

#include <cstdint>
#include <string_view>

namespace engine {

class Crc32 {
public:
    // Feeds bytes in; the checksum of a whole run equals that of its pieces fed in order.
    void add(std::string_view pBytes);
    std::uint32_t value() const { return ~mState; }

    static std::uint32_t of(std::string_view pBytes);

private:
    std::uint32_t mState = 0xFFFFFFFFu;
};

}  // namespace engine
