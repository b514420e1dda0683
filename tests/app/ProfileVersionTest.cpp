/*
 * Checks how a version text becomes the number a profile stores, and which pairs of saved and
 * running versions call for a migration. The second test builds on the first, taking this game's
 * number from fromAppVersion().
 */
#include "app/ProfileVersion.h"

#include "platform/io/AppInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using app::ProfileVersion;

TEST(ProfileVersionTest, AppVersionsReadAsTheProfileStoresThem)
{
    struct Case {
        const char* text;
        float version;
    };
    // Two-part texts read as plain decimals. Three-part ones start from 2: 0.1.12 is 2 + 0 + 0.01
    // + 0.0012 = 2.0112, above 1.02. Malformed texts give 0.
    const Case cases[] = {
        {"1.02", 1.02f}, {"1.01", 1.01f}, {"0.1.0", 2.01f}, {"1.1.0", 3.01f}, {"0.1.12", 2.0112f},
        {"", 0.f},       {"1.x", 0.f},    {"-1.0.0", 0.f},  {"1..2", 0.f},    {"1.2.3.4", 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(ProfileVersion::fromAppVersion(c.text), c.version, 1e-5f);
    }
}

TEST(ProfileVersionTest, OnlyAnOldSaveOpenedByALaterVersionIsMigrated)
{
    const float thisGame = ProfileVersion::fromAppVersion(engine::AppInfo::version());
    struct Case {
        const char* name;
        float saved;
        float app;
        bool migrates;
    };
    // Only a save at 1.01 opened by something later migrates. A saved 0 means no profile was
    // loaded, so it doesn't, although it is lower.
    const Case cases[] = {
        {"1.01 by 1.02", 1.01f, 1.02f, true},
        // 1.01 and 1.02 read from text and summed are not bit-equal to the literals.
        {"1.01 by 1.02 off by a rounding", 1.0100001f, 1.0199999f, true},
        {"1.01 by this game", 1.01f, thisGame, true},
        {"1.01 by 1.01", 1.01f, 1.01f, false},
        {"a profile never loaded", 0.f, thisGame, false},
        {"this game's own", thisGame, thisGame, false},
        {"1.02 by 1.02", 1.02f, 1.02f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProfileVersion::needsMigration(c.saved, c.app), c.migrates);
    }
    EXPECT_FALSE(ProfileVersion::needsMigration(ProfileVersion::fromAppVersion("1.1.0"), thisGame))
        << "a later version of this game never writes 1.01";
}

}  // namespace
