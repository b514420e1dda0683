/*
 * Compares the keys the game looks up with the shipped text tables, so that a key without a text,
 * or a text left in English, fails here instead of showing on screen. LocalisationKeys::inUse()
 * gives the keys the game builds from its data, and literalKeysInCode() finds those written out in
 * the sources. Each literal is sorted into one of two tables: the rows of TextDataSO or the one
 * LanguageManager holds. The source scan and the search for untranslated texts are also tested on
 * small fixed input, since an error in them would hide errors in the tables.
 */
#include "data/LocalisationKeys.h"

#include "data/GameDataAssets.h"
#include "data/LanguageManager.h"
#include "platform/core/Log.h"
#include "platform/io/TextResources.h"
#include "support/GameSources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Texts that read the same in English and in that language: a native player would write them so.
const std::set<std::pair<std::string, std::string>> SAME_AS_ENGLISH{
    {"es", "Tutorial"},
    {"fr", " km/h"},
    {"es", " km/h"},
    {"fr", "Ascension"},
    {"fr", "Uranium"},
    {"fr", "Missiles"},
    {"fr", "Crocodiles"},
    {"fr", "Fennecs"},
    {"fr", "Pandas"},
    {"es", "Pandas"},
    {"fr", "Lions"},
    {"fr", "Koalas"},
    {"es", "Koalas"},
    {"es", "Capital"},
    {"fr", "Jungle"},
    {"fr", "Notions"},
    {"fr", "Production"},
    {"fr", "Population"},
    {"fr", "Pollution"},
    {"fr", "Colonisation"},
    {"fr", "Danger"},
    // Units read alike in every language.
    {"fr", "°C"},
    {"ru", "°C"},
    {"es", "°C"},
    {"fr", "°F"},
    {"ru", "°F"},
    {"es", "°F"},
    {"fr", "K"},
    {"es", "K"},
};

struct LiteralKey {
    std::string key;
    std::string where;
    // True for a key of LanguageManager's table; the check for four texts skips it, and the last
    // test looks it up instead.
    bool secondTable = false;
};

// The keys written as literals in the lookups of one line of code: getString("KEY") or getStringArray("KEY", i).
// A key built at run time is not a literal: the families of LocalisationKeys cover those.
std::vector<std::string> literalKeysInLine(std::string_view pLine)
{
    constexpr std::string_view LOOKUP = "getString";
    std::vector<std::string> keys;
    // The search resumes one character after each match, so several lookups on one line are all
    // read, and a match that turns out not to be a literal lookup only skips itself.
    for (auto at = pLine.find(LOOKUP); at != std::string_view::npos; at = pLine.find(LOOKUP, at + 1)) {
        auto open = at + LOOKUP.size();
        // getStringArray begins with the same word, so the five letters of Array are stepped over
        // before the bracket is expected. In getStringTimer(5) the next character is T, not a
        // bracket, and the match is dropped.
        if (pLine.substr(open).starts_with("Array")) {
            open += 5;
        }
        if (open >= pLine.size() || pLine[open] != '(') {
            continue;
        }
        // Spaces after the bracket are allowed, but the first thing behind them must be a quote.
        // In getString(prefix + "_1") it is a p, so the "_1" is not taken for a key.
        open = pLine.find_first_not_of(' ', open + 1);
        if (open == std::string_view::npos || pLine[open] != '"') {
            continue;
        }
        // A string that does not close on this line gives no key.
        if (const auto close = pLine.find('"', open + 1); close != std::string_view::npos) {
            keys.emplace_back(pLine.substr(open + 1, close - open - 1));
        }
    }
    return keys;
}

// Every literal key in the game's sources. A lookup on a line naming LanguageManager belongs to the second table.
std::vector<LiteralKey> literalKeysInCode()
{
    std::vector<LiteralKey> keys;
    test::eachSourceLine([&keys](const std::string& pLine, const std::string& pWhere) {
        for (auto& key : literalKeysInLine(pLine)) {
            // A lookup in the second table must name the class on its own line: through a
            // reference taken on an earlier line, its key would be counted for the first table and
            // be missed there. pWhere is copied, not moved, because the next key of the line needs
            // it too.
            keys.push_back({std::move(key), pWhere, pLine.find("LanguageManager") != std::string::npos});
        }
    });
    return keys;
}

// "100 %" has no letters, while "°C" has. The cast matters because char may be signed, and
// isalpha() must not be given a negative value.
bool hasLetters(const std::string& pText)
{
    // Any byte of a multi-byte character counts: those are letters of another script here.
    return std::any_of(pText.begin(), pText.end(),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80); });
}

// "KEY in fr" for every French, Russian or Spanish text that is the English one unchanged, except the texts that
// read the same and the ones without letters (numbers, signs).
std::vector<std::string> untranslatedTexts(const TextDataSO& pTexts)
{
    std::vector<std::string> found;
    for (const auto& row : pTexts.listOfLanguageStruct) {
        // The code travels with its text because it is needed twice, for the exception list and
        // for the name in the report.
        const std::pair<const char*, const std::string*> languages[] = {
            {"fr", &row.fr}, {"ru", &row.ru}, {"es", &row.es}};
        for (const auto& [language, text] : languages) {
            // An exception holds for one language only: Tutorial is accepted in Spanish but would
            // be reported in French. An empty English text has no letters and is passed over here;
            // the test of the four texts catches it for the keys in use.
            if (*text == row.en && hasLetters(row.en) && !SAME_AS_ENGLISH.contains({language, *text})) {
                found.push_back(row.name + " in " + language);
            }
        }
    }
    return found;
}

class LocalisationKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::LogCapture quiet;
        mAssets.loadShippedTables();
        // With no rows the translation test would find nothing to report and pass.
        ASSERT_FALSE(mAssets.textDataSo->listOfLanguageStruct.empty()) << "the shipped text table did not load";
    }

    GameDataAssets mAssets;
};

}  // namespace

TEST(LocalisationKeysScan, FindsTheLiteralKeysOfALine)
{
    // The second lookup has a space before its key and another argument behind it, and is still
    // read.
    EXPECT_EQ(
        literalKeysInLine(R"(label.setText(texts.getString("VERSION_INFO") + texts.getString( "land_ship", n));)"),
        (std::vector<std::string>{"VERSION_INFO", "land_ship"}));
    EXPECT_EQ(literalKeysInLine(R"(LanguageManager::Instance().getStringArray("LOADING_TIP[]", 2))"),
              (std::vector<std::string>{"LOADING_TIP[]"}));
    EXPECT_TRUE(literalKeysInLine(R"(texts.getString(prefix + "_1"); getStringTimer(5);)").empty());
}

TEST_F(LocalisationKeysTest, EveryKeyTheGameBuildsHasItsFourTexts)
{
    auto uses = LocalisationKeys::inUse(mAssets);
    for (const auto& literal : literalKeysInCode()) {
        if (!literal.secondTable) {
            // The place in the sources serves as the user of the key, so a failure names it in the
            // same way as for a built key.
            uses.push_back({literal.key, literal.where});
        }
    }
    for (const auto& use : uses) {
        SCOPED_TRACE(use.key + " of " + use.user);
        const auto* row = mAssets.textDataSo->find(use.key);
        if (!row) {
            // Recorded without ending the test, so one run names every key that has no row; the
            // continue keeps the null row from being read below.
            ADD_FAILURE() << "no row in the text table";
            continue;
        }
        EXPECT_FALSE(row->en.empty());
        EXPECT_FALSE(row->fr.empty());
        EXPECT_FALSE(row->ru.empty());
        EXPECT_FALSE(row->es.empty());
    }
}

TEST_F(LocalisationKeysTest, TheKeysFollowTheGamesPatterns)
{
    const auto uses = LocalisationKeys::inUse(mAssets);
    // Several families are checked at both ends, such as level 11 present and level 12 absent. A
    // family that is too short would leave keys unchecked, and one that is too long would demand
    // texts the game has no use for.
    const auto has = [&uses](const std::string& pKey) {
        return std::any_of(uses.begin(), uses.end(), [&pKey](const auto& pUse) { return pUse.key == pKey; });
    };
    EXPECT_TRUE(has("RESOURCE_0")) << "wood";
    EXPECT_TRUE(has("RESOURCE_32")) << "tree seeds";
    EXPECT_FALSE(has("RESOURCE_-1")) << "NONE names no resource";
    EXPECT_TRUE(has("SCENARIO_NAME_TUTORIAL"));
    EXPECT_TRUE(has("SCENARIO_DESC_MISSION_HUNT"));
    EXPECT_TRUE(has("VICTORY_SCENARIO_MISSION_HUNT"));
    EXPECT_FALSE(has("VICTORY_SCENARIO_CLASSIC")) << "a mode has no mission goal";
    EXPECT_TRUE(has("ASCENTION_LEVEL_NAME_1"));
    EXPECT_TRUE(has("ASCENTION_LEVEL_NAME_11")) << "the last level";
    EXPECT_FALSE(has("ASCENTION_LEVEL_NAME_12"));
    EXPECT_TRUE(has("SEARCH_NAME_CONSTRUCTION"));
    EXPECT_TRUE(has("SEARCH_DESC_PLANETARY_FORGE"));
    EXPECT_FALSE(has("SEARCH_NAME_NONE"));
}

TEST(LocalisationKeysUntranslated, AnEnglishTextLeftAsItIsIsFound)
{
    TextDataSO texts;
    // WOOD repeats the English text in French, STONE in Russian and Spanish. TUTORIAL repeats it
    // in Spanish, which the exception list allows, and COUNT has no letters.
    texts.listOfLanguageStruct = {
        {"WOOD", "Wood", "Wood", "Древесина", "Madera"},
        {"STONE", "Pierre", "Stone", "Stone", "Stone"},
        {"TUTORIAL", "Tutoriel", "Tutorial", "Обучение", "Tutorial"},
        {"COUNT", "100 %", "100 %", "100 %", "100 %"},
    };
    // The order counts in this comparison: row by row, and within a row French, Russian, Spanish.
    EXPECT_EQ(untranslatedTexts(texts), (std::vector<std::string>{"WOOD in fr", "STONE in ru", "STONE in es"}));
}

TEST_F(LocalisationKeysTest, EveryTextIsTranslatedNotLeftInEnglish)
{
    // Compared with an empty list instead of asking for empty(), so a failure prints the texts
    // concerned.
    EXPECT_EQ(untranslatedTexts(*mAssets.textDataSo), std::vector<std::string>{});
    std::set<std::string> keys;
    for (const auto& row : mAssets.textDataSo->listOfLanguageStruct) {
        // insert() gives false for a key already in the set, so each repeat after the first row is
        // named.
        EXPECT_TRUE(keys.insert(row.name).second) << row.name << " is given twice";
    }
}

TEST_F(LocalisationKeysTest, EveryLiteralKeyOfTheSecondTableIsInIt)
{
    const auto text = engine::TextResources::load(LanguageManager::RESOURCE);
    ASSERT_TRUE(text.has_value());
    LanguageManager table;
    // Only the keys are looked at here, so one language is enough.
    table.load("en", text);
    for (const auto& literal : literalKeysInCode()) {
        if (literal.secondTable) {
            SCOPED_TRACE(literal.key + " at " + literal.where);
            // A list is stored by element: LOADING_TIP[] itself is no entry, so its first element
            // LOADING_TIP[]_0 stands for it.
            EXPECT_TRUE(table.stringDictionary.contains(literal.key) ||
                        table.stringDictionary.contains(literal.key + "_0"));
        }
    }
}
