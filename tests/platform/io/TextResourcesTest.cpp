/*
 * Loads text tables through TextResources from an assets folder built afresh for each test. A
 * resource path starts with Data/, and the rest names a .tsv file under assets/text. Each test
 * captures the log as well as the result: a load that works logs nothing, while a missing or
 * refused path gives no text and a warning.
 */
#include "platform/io/TextResources.h"

#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/io/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

class TextResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The assets root is shared by the whole process. It is kept here and put back in
        // TearDown, before the temporary folder is deleted, so that later tests don't look in a
        // folder that is gone.
        mPrevious = engine::Assets::root();
        engine::Assets::setRoot(mAssets.path / "assets");
        fs::create_directories(mAssets.path / "assets" / "text" / "Sub");
        write("assets/text/Plain.tsv", "a\tb\nc\td\n");
        write("assets/text/Sub/Inner.tsv", "inner");
        write("assets/text/Marked.tsv", "\xEF\xBB\xBFkey\t\xE4\xB8\xAD\xE6\x96\x87\r\nnext\r\n");
        write("assets/text/Empty.tsv", "");
        // A file beside the assets folder that no resource path may reach.
        write("Secret.tsv", "secret");
    }
    void TearDown() override { engine::Assets::setRoot(mPrevious); }

    void write(const fs::path& pRelative, std::string_view pText)
    {
        // Binary mode keeps the byte order mark and the CRLF line ends as given. The stream is a
        // temporary, so the file is closed before anything loads it.
        std::ofstream(mAssets.path / pRelative, std::ios::binary) << pText;
    }

    test::TempFolder mAssets{"text"};
    fs::path mPrevious;
};

}  // namespace

TEST_F(TextResourcesTest, LoadsByResourcePath)
{
    struct Case {
        const char* path;
        const char* text;
    };
    const Case cases[] = {
        {"Data/Plain", "a\tb\nc\td\n"},
        {"Data/Sub/Inner", "inner"},
        {"Data/./Plain", "a\tb\nc\td\n"},
        // The mark is not part of the first key, and a table saved on Windows splits into the same cells.
        {"Data/Marked", "key\t\xE4\xB8\xAD\xE6\x96\x87\nnext\n"},
        {"Data/Empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        engine::LogCapture log;
        const auto text = engine::TextResources::load(c.path);
        // An empty file still counts as found: it gives an empty string, not nullopt.
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.text);
        EXPECT_TRUE(log.entries().empty());
    }
}

TEST_F(TextResourcesTest, MissingOrEscapingPathsWarnAndGiveNothing)
{
    struct Case {
        const char* path;
        const char* logged;
    };
    // From assets/text, two steps up reach the real Secret.tsv, so a path let through would return
    // its text. The double slash leaves an absolute path after the prefix, which would replace the
    // folder when joined to it.
    const Case cases[] = {
        {"Data/Absent", "not found"},
        {"Data/", "refused"},
        {"Data/../Secret", "refused"},
        {"Data/../../Secret", "refused"},
        {"Data/Sub/../../../Secret", "refused"},
        {"Data//etc/passwd", "refused"},
        {"Plain", "refused"},
        {"data/Plain", "refused"},
        {"/Data/Plain", "refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        engine::LogCapture log;
        EXPECT_EQ(engine::TextResources::load(c.path), std::nullopt);
        ASSERT_EQ(log.count(engine::LogLevel::Warning), 1u);
        EXPECT_TRUE(log.contains(c.logged));
    }
}

TEST_F(TextResourcesTest, NulInsidePathIsRefused)
{
    engine::LogCapture log;
    // The length of 24 is given because a plain C string would end at the NUL, after 10
    // characters, and name the valid Data/Plain.
    EXPECT_EQ(engine::TextResources::load(std::string_view("Data/Plain\0/../../Secret", 24)), std::nullopt);
    EXPECT_TRUE(log.contains("refused"));
}
