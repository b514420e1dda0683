/*
 * Checks the order in which Assets::find picks a folder: an explicit path, then ORBOLITH_ASSETS,
 * then an assets folder beside the executable, then one a level higher, then the source tree.
 */
#include "platform/io/Assets.h"

#include "platform/io/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

TEST(AssetsTest, FlagWinsOverEverything)
{
    EXPECT_EQ(engine::Assets::find(fs::path("/somewhere/else"), "/usr/bin/orbolith"), fs::path("/somewhere/else"));
}

TEST(AssetsTest, FallsBackInOrder)
{
    test::TempFolder temp("assets");
    const fs::path exe = temp.path / "bin" / "orbolith";
    fs::create_directories(exe.parent_path());

    ::unsetenv("ORBOLITH_ASSETS");
    EXPECT_EQ(engine::Assets::find(std::nullopt, exe), engine::Assets::sourceTreeAssets());

    // Candidates are added from the weakest to the strongest and none is taken away, so each check
    // shows precedence over those before.
    fs::create_directories(temp.path / "assets");
    EXPECT_EQ(engine::Assets::find(std::nullopt, exe), temp.path / "assets");

    fs::create_directories(temp.path / "bin" / "assets");
    EXPECT_EQ(engine::Assets::find(std::nullopt, exe), temp.path / "bin" / "assets");

    ::setenv("ORBOLITH_ASSETS", temp.path.c_str(), 1);
    EXPECT_EQ(engine::Assets::find(std::nullopt, exe), temp.path);
    ::unsetenv("ORBOLITH_ASSETS");
}
