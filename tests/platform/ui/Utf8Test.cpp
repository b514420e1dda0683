/*
 * Checks that Utf8 decodes sound text exactly, turns damaged bytes into U+FFFD, and counts, cuts
 * and removes by whole characters.
 */
#include "platform/ui/Utf8.h"

#include <gtest/gtest.h>

using engine::Utf8;

namespace {

TEST(Utf8Test, DamagedBytesReadAsReplacementCharacters)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string decoded;
    };
    // One U+FFFD stands for each bad byte, not each bad sequence: the surrogate's three bytes give
    // three. "a\x80" is split from "b" because b is a hex digit and would join the escape.
    const Case cases[] = {
        {"ascii", "ab", U"ab"},
        {"two, three and four bytes", "\xD0\x96\xE5\x9C\xB0\xF0\x9F\x8C\x8D", U"Ж地🌍"},
        {"a lone continuation byte",
         "a\x80"
         "b",
         U"a\uFFFDb"},
        {"a sequence cut short at the end", "a\xE5\x9C", U"a\uFFFD\uFFFD"},
        {"an overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"an encoded surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8::decode(c.bytes), c.decoded);
    }
}

TEST(Utf8Test, TruncationAndDeletionKeepWholeCharacters)
{
    EXPECT_EQ(Utf8::truncate("Ж地🌍x", 2), "Ж地");
    EXPECT_EQ(Utf8::length("Ж地🌍x"), 4u);
    std::string text = "a🌍";
    Utf8::popBack(text);
    EXPECT_EQ(text, "a");
    EXPECT_EQ(Utf8::encode(Utf8::decode("Земля 地球")), "Земля 地球");
}

}  // namespace
