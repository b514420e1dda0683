/*
 * Checks how UserDir picks its root folder and which relative paths it accepts below it.
 * configure() takes the flag first, then the environment variable, then the platform folder, and
 * creates the one it picks. path() then joins names to that root, or logs an error and gives an
 * empty path. The fixture clears the variable before each test, so a value set on the developer's
 * machine can't decide the result.
 */
#include "platform/io/UserDir.h"

#include "platform/core/Log.h"
#include "platform/io/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

class UserDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* env = std::getenv(engine::UserDir::ENVIRONMENT)) {
            // Copied into a string, because the pointer from getenv may not outlive the unsetenv
            // below.
            mSavedEnv = env;
        }
        ::unsetenv(engine::UserDir::ENVIRONMENT);
    }
    void TearDown() override
    {
        // The optional tells a variable that was not set from one set to an empty string, so each
        // is restored as it was.
        if (mSavedEnv) {
            ::setenv(engine::UserDir::ENVIRONMENT, mSavedEnv->c_str(), 1);
        } else {
            ::unsetenv(engine::UserDir::ENVIRONMENT);
        }
    }

    test::TempFolder mTemp{"userdir"};
    std::optional<std::string> mSavedEnv;
};

}  // namespace

TEST_F(UserDirTest, FlagThenEnvironmentThenPlatformFolder)
{
    const fs::path flag = mTemp.path / "flag";
    const fs::path env = mTemp.path / "env";
    const fs::path platform = mTemp.path / "platform";
    struct Case {
        const char* name;
        std::optional<fs::path> flag;
        const char* env;
        fs::path expected;
    };
    // A null env means the variable is unset, while "" sets it to nothing; both must lead to the
    // platform folder. Path comparison goes by element, and "flag/" has an extra empty last one,
    // so the final row passes only if the separator is dropped.
    const Case cases[] = {
        {"flag wins", flag, env.c_str(), flag},
        {"environment without flag", std::nullopt, env.c_str(), env},
        {"platform folder last", std::nullopt, nullptr, platform},
        {"empty flag counts as absent", fs::path(), env.c_str(), env},
        {"empty environment counts as absent", std::nullopt, "", platform},
        {"trailing separator dropped", mTemp.path / "flag/", nullptr, flag},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.env) {
            ::setenv(engine::UserDir::ENVIRONMENT, c.env, 1);
        } else {
            ::unsetenv(engine::UserDir::ENVIRONMENT);
        }
        engine::UserDir::configure(c.flag, platform);
        EXPECT_EQ(engine::UserDir::root(), c.expected);
        // Nothing in the test makes these folders, so configure() must have.
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

TEST_F(UserDirTest, PathsStayInsideTheFolder)
{
    engine::UserDir::configure(mTemp.path, {});
    struct Case {
        const char* relative;
        bool allowed;
        fs::path expected;
    };
    // Any ".." is refused, even in Save/./a/../b, which would stay inside the folder. An empty
    // name and "." are refused too, as they name the folder itself and no file in it.
    const Case cases[] = {
        {"Save/SavedGalaxy.txt", true, mTemp.path / "Save/SavedGalaxy.txt"},
        {"./settings.json", true, mTemp.path / "settings.json"},
        {"Save/./a/../b", false, {}},
        {"..", false, {}},
        {"../elsewhere", false, {}},
        {"Save/../../elsewhere", false, {}},
        {"/etc/passwd", false, {}},
        {"", false, {}},
        {".", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        engine::LogCapture log;
        EXPECT_EQ(engine::UserDir::path(c.relative), c.expected);
        EXPECT_EQ(log.count(engine::LogLevel::Error), c.allowed ? 0u : 1u);
    }
}

TEST_F(UserDirTest, RelativeFlagIsFixedAtConfigure)
{
    const fs::path before = fs::current_path();
    // The working folder is changed only around configure(). A root resolved later, on use, would
    // land under the old folder and fail the checks.
    fs::current_path(mTemp.path);
    engine::UserDir::configure(fs::path("relative"), {});
    fs::current_path(before);
    EXPECT_EQ(engine::UserDir::root(), mTemp.path / "relative");
    EXPECT_EQ(engine::UserDir::path("a.txt"), mTemp.path / "relative" / "a.txt");
}
