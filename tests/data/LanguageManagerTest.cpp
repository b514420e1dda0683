/*
 * Feeds small tab-separated tables to LanguageManager and checks which column a language code
 * picks, how repeated keys are stored and what a lookup returns. Most cases build a fresh table
 * through loaded() from text held in memory, so no test depends on what another has loaded; the
 * last one loads the shipped resource under three codes. Where a message is expected, a LogCapture
 * is alive around the load or lookup that should write it.
 */
#include "data/LanguageManager.h"

#include "platform/core/Log.h"
#include "platform/io/TextResources.h"

#include <gtest/gtest.h>

namespace {

// PLAY stands twice and the TIP[] lines are split by an OTHER[] line, so this one table shows both
// the replacement of a plain key and the restart of a list's numbering.
const std::string TABLE = "Key\tEnglish\tFrench\tChinese\n"
                          "PLAY\tPlay\tJouer\t开始\n"
                          "TWO_LINES\tTap to#start\tTouchez pour#commencer\t点击#开始\n"
                          "TIP[]\tFirst\tPremier\t第一\n"
                          "TIP[]\tSecond\tDeuxième\t第二\n"
                          "OTHER[]\tOther\tAutre\t其他\n"
                          "TIP[]\tThird\tTroisième\t第三\n"
                          "PLAY\tStart\tDémarrer\t启动\n";

// An empty optional stands for a file that could not be read.
LanguageManager loaded(std::string_view pLanguage, const std::optional<std::string>& pText)
{
    LanguageManager table;
    table.load(pLanguage, pText);
    return table;
}

}  // namespace

TEST(LanguageManagerTest, TheDeviceCodeChoosesTheColumn)
{
    // Codes are matched with their case: zh gives column 3, while ZH is unknown and falls back to
    // the English column 1, as ru does.
    const struct {
        const char* code;
        int column;
        const char* play;
    } cases[] = {
        {"en", 1, "Start"}, {"English", 1, "Start"}, {"fr", 2, "Démarrer"}, {"French", 2, "Démarrer"},
        {"zh", 3, "启动"},  {"Chinese", 3, "启动"},  {"ru", 1, "Start"},    {"ZH", 1, "Start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(LanguageManager::columnFor(c.code), c.column);
        const auto table = loaded(c.code, TABLE);
        EXPECT_EQ(table.language, c.code);
        EXPECT_EQ(table.getString("PLAY"), c.play) << "a later line of a plain key replaces the text";
    }
}

TEST(LanguageManagerTest, ListKeysCountTheirConsecutiveLines)
{
    const auto table = loaded("en", TABLE);
    // First is stored as TIP[]_0 and Second as TIP[]_1. OTHER[] then begins a count of its own, so
    // Third is written to TIP[]_0 again and replaces First, while Second stays.
    EXPECT_EQ(table.getString("TIP[]_0"), "Third") << "the list restarted after another list key";
    EXPECT_EQ(table.getString("TIP[]_1"), "Second");
    EXPECT_EQ(table.getString("OTHER[]_0"), "Other");
    EXPECT_EQ(table.getStringArray("TIP[]", 1), "Second");
    EXPECT_EQ(table.getStringArray("TIP[]", 2), "TIP[]") << "a missing element gives the list key, not TIP[]_2";
    EXPECT_EQ(table.getString("Key"), "English") << "the header is a line like the others";

    // X stands between two L[] lines without touching the count, so a, b and c get the indexes 0,
    // 1 and 2.
    const auto plainBetween = loaded("en", "K\tE\tF\tC\nL[]\ta\t\t\nX\tx\t\t\nL[]\tb\t\t\nL[]\tc\t\t\n");
    EXPECT_EQ(plainBetween.getString("L[]_1"), "b") << "a plain key does not break a list";
    EXPECT_EQ(plainBetween.getString("L[]_2"), "c");
}

TEST(LanguageManagerTest, HashesBecomeLineBreaks)
{
    EXPECT_EQ(loaded("fr", TABLE).getString("TWO_LINES"), "Touchez pour\ncommencer");
}

TEST(LanguageManagerTest, NothingIsTrimmed)
{
    // Lines end at the newline alone. With Windows line endings the carriage return therefore
    // belongs to column 3, and the English text in column 1 is free of it but keeps its leading
    // space.
    const auto table = loaded("zh", "Key\tEnglish\tFrench\tChinese\r\nPLAY\t Play\tJouer\t开始\r\n");
    EXPECT_EQ(table.getString("PLAY"), "开始\r") << "a carriage return stays in the line's last column";
    EXPECT_EQ(table.getString("Key"), "Chinese\r");
    EXPECT_EQ(loaded("en", "Key\tEnglish\tFrench\tChinese\r\nPLAY\t Play\tJouer\t开始\r\n").getString("PLAY"), " Play");
}

TEST(LanguageManagerTest, AMissingKeyGivesItselfAndIsReported)
{
    const auto table = loaded("en", TABLE);
    // Made after the load, so the message found below can only come from the lookup.
    engine::LogCapture log;
    EXPECT_EQ(table.getString("NOWHERE"), "NOWHERE");
    EXPECT_TRUE(log.contains("KeyNotFoundException : NOWHERE "));
}

TEST(LanguageManagerTest, AMissingFileOrLanguageColumnLeavesTheTableEmpty)
{
    engine::LogCapture log;
    EXPECT_TRUE(loaded("en", std::nullopt).stringDictionary.empty());
    EXPECT_TRUE(log.contains("Pas de fichier :( "));

    log.clear();
    // The header names no column 3, which zh needs, so nothing is stored, even though the PLAY
    // line itself does have a fourth cell.
    const auto noChinese = loaded("zh", "Key\tEnglish\tFrench\nPLAY\tPlay\tJouer\t开始\n");
    EXPECT_TRUE(noChinese.stringDictionary.empty());
    EXPECT_TRUE(log.contains("l'Index de cette langue est non géré "));
    EXPECT_EQ(noChinese.getString("PLAY"), "PLAY");
}

TEST(LanguageManagerTest, AShortLineKeepsItsEnglishTextAndIsReported)
{
    engine::LogCapture log;
    const auto table = loaded("fr", "Key\tEnglish\tFrench\tChinese\nPLAY\tPlay\nLONE\nOK\tOk\tD'accord\t好\n\n");
    EXPECT_EQ(table.getString("PLAY"), "Play");
    EXPECT_EQ(table.getString("OK"), "D'accord");
    EXPECT_EQ(table.stringDictionary.count("LONE"), 0u);
    EXPECT_EQ(table.stringDictionary.count(""), 0u) << "the empty last line is no key";
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.contains("line 2: PLAY"));
}

TEST(LanguageManagerTest, TheShippedTableHasEveryLanguageOnEveryLine)
{
    const auto text = engine::TextResources::load(LanguageManager::RESOURCE);
    ASSERT_TRUE(text.has_value());
    for (const char* code : {"en", "fr", "zh"}) {
        SCOPED_TRACE(code);
        engine::LogCapture log;
        const auto table = loaded(code, text);
        EXPECT_EQ(log.count(engine::LogLevel::Warning) + log.count(engine::LogLevel::Error), 0u);
        // The header is stored as an entry too, so a size of 1 would mean a table without texts.
        EXPECT_GT(table.stringDictionary.size(), 1u);
        for (const auto& [key, value] : table.stringDictionary) {
            SCOPED_TRACE(key);
            EXPECT_FALSE(value.empty());
        }
    }
}
