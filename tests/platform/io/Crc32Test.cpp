/*
 * Checks Crc32 against known checksums, with the input given whole and in two pieces.
 */
#include "platform/io/Crc32.h"

#include <gtest/gtest.h>

TEST(Crc32Test, MatchesTheStandardCheckValues)
{
    struct Case {
        std::string_view bytes;
        std::uint32_t crc;
    };
    const Case cases[] = {
        {"", 0x00000000u},
        {"123456789", 0xCBF43926u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
        {std::string_view("\0\0\0\0", 4), 0x2144DF1Cu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bytes));
        EXPECT_EQ(engine::Crc32::of(c.bytes), c.crc);
        engine::Crc32 pieces;
        // The cut falls at a third, so nine bytes go in as three and six, and empty input as two
        // empty pieces.
        pieces.add(c.bytes.substr(0, c.bytes.size() / 3));
        pieces.add(c.bytes.substr(c.bytes.size() / 3));
        EXPECT_EQ(pieces.value(), c.crc);
    }
}
