#pragma once
// Fixed-width unsigned numbers in little-endian byte order, the order of every number in a save file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct LittleEndian {
    template <class U>
    static void append(std::string& pOut, U pValue)
    {
        for (std::size_t i = 0; i < sizeof(U); ++i) {
            pOut.push_back(static_cast<char>(static_cast<unsigned char>(pValue >> (8 * i))));
        }
    }

    // The caller has checked that sizeof(U) bytes are there.
    template <class U>
    static U at(std::string_view pBytes, std::size_t pOffset)
    {
        U value = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i) {
            value |= static_cast<U>(static_cast<U>(static_cast<unsigned char>(pBytes[pOffset + i])) << (8 * i));
        }
        return value;
    }
};

}  // namespace engine
