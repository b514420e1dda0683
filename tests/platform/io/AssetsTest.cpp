#include "platform/io/Assets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct TempFolder {
    fs::path path;
    TempFolder()
    {
        path = fs::temp_directory_path() / ("orbolith-assets-" + std::to_string(::getpid()));
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
};

}  // namespace

TEST(AssetsTest, FlagWinsOverEverything)
{
    EXPECT_EQ(engine::Assets::find(fs::path("/somewhere/else"), "/usr/bin/orbolith"), fs::path("/somewhere/else"));
}

TEST(AssetsTest, FallsBackInOrder)
{
    TempFolder temp;
    const fs::path exe = temp.path / "bin" / "orbolith";
    fs::create_directories(exe.parent_path());

    ::unsetenv("ORBOLITH_ASSETS");
    EXPECT_EQ(engine::Assets::find(std::nullopt, exe), engine::Assets::sourceTreeAssets());

    fs::create_directories(temp.path / "assets");
    EXPECT_EQ(engine::Assets::find(std::nullopt, exe), temp.path / "assets");

    fs::create_directories(temp.path / "bin" / "assets");
    EXPECT_EQ(engine::Assets::find(std::nullopt, exe), temp.path / "bin" / "assets");

    ::setenv("ORBOLITH_ASSETS", temp.path.c_str(), 1);
    EXPECT_EQ(engine::Assets::find(std::nullopt, exe), temp.path);
    ::unsetenv("ORBOLITH_ASSETS");
}
