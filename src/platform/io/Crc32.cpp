/*
 * Computes the checksum a byte at a time through a table built at compile time. The running state
 * stays uninverted between calls, which lets add continue where the last piece ended.
 */
#include "platform/io/Crc32.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<std::uint32_t, 256> makeTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) {
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[i] = c;
    }
    return table;
}

constexpr auto TABLE = makeTable();

}  // namespace

void Crc32::add(std::string_view pBytes)
{
    std::uint32_t state = mState;
    for (const char byte : pBytes) {
        // The state's low byte mixed with the input byte picks the entry that stands for eight
        // single-bit steps.
        state = TABLE[(state ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (state >> 8);
    }
    mState = state;
}

std::uint32_t Crc32::of(std::string_view pBytes)
{
    Crc32 crc;
    crc.add(pBytes);
    return crc.value();
}

}  // namespace engine
