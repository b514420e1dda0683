/*
 * Checks that SaveEntryId splits an identifier into a file and an optional tag, and that toString
 * rebuilds the same text.
 */
#include "platform/io/SaveEntryId.h"

#include <gtest/gtest.h>

TEST(SaveEntryIdTest, SplitsFileAndTag)
{
    struct Case {
        const char* identifier;
        std::optional<engine::SaveEntryId> expected;
    };
    // No marker means no tag, but a marker with nothing after it means an empty one. The first
    // marker splits, so later ones belong to the tag. An empty file name is refused.
    const Case cases[] = {
        {"Save/SavedGalaxy.txt?tag=SolarSystem", engine::SaveEntryId{"Save/SavedGalaxy.txt", "SolarSystem"}},
        {"Save/SavedGalaxy.txt", engine::SaveEntryId{"Save/SavedGalaxy.txt", std::nullopt}},
        {"Save/SavedGalaxy.txt?tag=", engine::SaveEntryId{"Save/SavedGalaxy.txt", ""}},
        {"a.txt?tag=b?tag=c", engine::SaveEntryId{"a.txt", "b?tag=c"}},
        {"", std::nullopt},
        {"?tag=PlayerInfo", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        const auto id = engine::SaveEntryId::parse(c.identifier);
        ASSERT_EQ(id.has_value(), c.expected.has_value());
        if (id) {
            EXPECT_EQ(id->file, c.expected->file);
            EXPECT_EQ(id->tag, c.expected->tag);
            EXPECT_EQ(id->toString(), c.identifier);
        }
    }
}
