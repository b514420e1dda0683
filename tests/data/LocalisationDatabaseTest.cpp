/*
 * Checks how LocalisationDatabase chooses a language, fills its table from rows of texts and
 * answers lookups. The debug switches decide first, then the device's preferred language, and an
 * unknown code gives English. updateDictionnary() takes the column of that language from each row,
 * and getString() looks a key up in the result. Most tests fill a table of their own through
 * texts(); the import test works on the shared Instance() instead.
 */
#include "data/LocalisationDatabase.h"

#include "data/Constants.h"
#include "data/TextDataSO.h"
#include "platform/core/Log.h"
#include "platform/io/Locale.h"

#include <gtest/gtest.h>

using LOCAL = LocalisationDatabase::LOCAL;

namespace {

// The language switches and the device language belong to the whole process: each test starts without them.
class LocalisationDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { clearSwitches(); }
    // Cleared a second time for the tests outside this fixture, which run in the same process and
    // would meet a switch or language left behind.
    void TearDown() override { clearSwitches(); }

    static void clearSwitches()
    {
        Constants::DEBUG_IS_ENGLISH = false;
        Constants::DEBUG_IS_RUSSIAN = false;
        Constants::DEBUG_IS_SPANISH = false;
        engine::Locale::setPreferredLanguage({});
    }

    // A row is given as key, French, English, Russian, Spanish. French comes before English, so
    // swapping them gives a valid row with the wrong texts.
    static TextDataSO texts(std::vector<TextDataSO::LanguageStruct> pRows)
    {
        TextDataSO asset;
        asset.listOfLanguageStruct = std::move(pRows);
        return asset;
    }
};

}  // namespace

TEST_F(LocalisationDatabaseTest, TheDeviceCodeChoosesTheLanguageExactly)
{
    // A code counts only in its exact spelling: FR, french and fr_FR give English, just like pt
    // and zh, which have no column here.
    const struct {
        const char* code;
        LOCAL expected;
    } cases[] = {
        {"en", LOCAL::EN},    {"English", LOCAL::EN}, {"fr", LOCAL::FR},     {"French", LOCAL::FR},
        {"ru", LOCAL::RU},    {"Russian", LOCAL::RU}, {"es", LOCAL::ES},     {"Spanish", LOCAL::ES},
        {"pt", LOCAL::EN},    {"FR", LOCAL::EN},      {"french", LOCAL::EN}, {"zh", LOCAL::EN},
        {"fr_FR", LOCAL::EN}, {"", LOCAL::EN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        engine::Locale::setPreferredLanguage(c.code);
        // languageOfCode() is handed the code, while chooseLanguage() has to get it from Locale,
        // so the same expectation is checked by both ways in.
        EXPECT_EQ(LocalisationDatabase::languageOfCode(c.code), c.expected);
        if (*c.code) {  // an empty preferred language is no preference
            EXPECT_EQ(LocalisationDatabase::chooseLanguage(), c.expected);
        }
    }
}

TEST_F(LocalisationDatabaseTest, TheSwitchesOutrankTheDeviceInTheirOrder)
{
    engine::Locale::setPreferredLanguage("fr");
    // The switches are turned on from the weakest to the strongest and stay on, so each step shows
    // the new one winning over those already set and over the device's French.
    Constants::DEBUG_IS_SPANISH = true;
    EXPECT_EQ(LocalisationDatabase::chooseLanguage(), LOCAL::ES);
    Constants::DEBUG_IS_RUSSIAN = true;
    EXPECT_EQ(LocalisationDatabase::chooseLanguage(), LOCAL::RU);
    Constants::DEBUG_IS_ENGLISH = true;
    EXPECT_EQ(LocalisationDatabase::chooseLanguage(), LOCAL::EN);
}

TEST_F(LocalisationDatabaseTest, EachLanguageTakesItsOwnColumn)
{
    const auto asset = texts({{"WOOD", "Bois", "Wood", "Дерево", "Madera"}});
    const struct {
        LOCAL local;
        const char* expected;
    } cases[] = {{LOCAL::FR, "Bois"}, {LOCAL::EN, "Wood"}, {LOCAL::RU, "Дерево"}, {LOCAL::ES, "Madera"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // A new table for each language, so no text can be left over from the one before.
        LocalisationDatabase table;
        table.updateDictionnary(c.local, asset);
        EXPECT_EQ(table.local, c.local);
        EXPECT_EQ(table.getString("WOOD"), c.expected);
    }

    engine::Locale::setPreferredLanguage("ru");
    LocalisationDatabase chosen;
    // Called without a language, it uses the one chooseLanguage() gives, here Russian from the
    // device.
    chosen.updateDictionnary(asset);
    EXPECT_EQ(chosen.local, LOCAL::RU);
    EXPECT_EQ(chosen.getString("WOOD"), "Дерево");
}

TEST_F(LocalisationDatabaseTest, AMissingKeyGivesItselfAndAnEmptyTextStaysEmpty)
{
    LocalisationDatabase table;
    table.updateDictionnary(LOCAL::EN, texts({{"EMPTY", "Vide", "", "Пусто", "Vacío"}}));
    engine::LogCapture log;
    // An empty text counts as found: it neither falls back to the key nor leaves a message.
    EXPECT_EQ(table.getString("EMPTY"), "");
    EXPECT_TRUE(log.entries().empty());

    EXPECT_EQ(table.getString("NOT_THERE"), "NOT_THERE");
    EXPECT_TRUE(log.contains("La clé NOT_THEREn'existe pas"));
    EXPECT_EQ(log.count(engine::LogLevel::Info), 1u) << "a developer note, not a warning";

    log.clear();
    // The empty key also gives itself, which looks just like an empty text; only the message tells
    // the two apart.
    EXPECT_EQ(table.getString(""), "");
    EXPECT_TRUE(log.contains("Probleme avec la clé "));
}

TEST_F(LocalisationDatabaseTest, TheFirstRowOfAKeyWinsAndTheRestAreReported)
{
    LocalisationDatabase table;
    engine::LogCapture log;
    // Two of the four rows are dropped, the second HOUSE_1 and the one with an empty key. Each
    // leaves one Info note, which makes two notes and two entries.
    table.updateDictionnary(LOCAL::EN, texts({
                                           {"HOUSE_1", "Hutte", "Hut", "Хижина", "Choza"},
                                           {"HOUSE_1", "Maison", "House", "Дом", "Casa"},
                                           {"", "Rien", "Nothing", "Ничего", "Nada"},
                                           {"HOUSE_2", "Maison", "House", "Дом", "Casa"},
                                       }));
    EXPECT_EQ(table.getString("HOUSE_1"), "Hut");
    EXPECT_EQ(table.getString("HOUSE_2"), "House");
    EXPECT_EQ(table.locationDictionnary.size(), 2u);
    EXPECT_TRUE(log.contains("Probleme avec la clé HOUSE_1"));
    EXPECT_EQ(log.count(engine::LogLevel::Info), 2u);
}

TEST_F(LocalisationDatabaseTest, TheParameterFillsEveryAtSign)
{
    LocalisationDatabase table;
    table.updateDictionnary(LOCAL::EN, texts({{"DAYS", "@ jours sur @", "@ days of @", "@ дней из @", "@ días de @"}}));
    EXPECT_EQ(table.getString("DAYS", "3"), "3 days of 3");
    // An empty parameter counts as no parameter, so the signs stay in the text instead of
    // vanishing.
    EXPECT_EQ(table.getString("DAYS", ""), "@ days of @");
    EXPECT_EQ(table.getString("DAYS", "@@"), "@@ days of @@") << "the parameter is not filled in again";
    engine::LogCapture log;
    // A missing key gives itself and is then filled in like a text, so MISSING_@ with x becomes
    // MISSING_x.
    EXPECT_EQ(table.getString("MISSING_@", "x"), "MISSING_x");
}

TEST_F(LocalisationDatabaseTest, ATextImportRebuildsTheGamesTableInTheChosenLanguage)
{
    engine::LogCapture quiet;  // the game's table may be made here, before any data hub
    TextDataSO asset;
    engine::Locale::setPreferredLanguage("es");
    nlohmann::json rows = nlohmann::json::parse(R"([
        {"Name": "GREETING", "Fr": "Bonjour", "En": "Hello", "Ru": "Привет", "Sp": "Hola"}
    ])");
    // The import fills the asset and also rebuilds the shared table, so nothing here calls
    // updateDictionnary() by hand.
    ASSERT_TRUE(asset.DoSomethingWithTheData(rows, "test rows"));
    EXPECT_EQ(LocalisationDatabase::Instance().local, LOCAL::ES);
    EXPECT_EQ(LocalisationDatabase::Instance().getString("GREETING"), "Hola");

    // Text and device language change together. Getting the French text shows that the language is
    // chosen anew at each import and not kept from the first one.
    rows[0]["Sp"] = "Buenas";
    engine::Locale::setPreferredLanguage("fr");
    ASSERT_TRUE(asset.DoSomethingWithTheData(rows, "test rows"));
    EXPECT_EQ(LocalisationDatabase::Instance().getString("GREETING"), "Bonjour");

    // One absent language field is enough to refuse the whole import.
    rows[0].erase("Ru");
    EXPECT_FALSE(asset.DoSomethingWithTheData(rows, "test rows"));
    EXPECT_EQ(LocalisationDatabase::Instance().getString("GREETING"), "Bonjour") << "a refused import keeps the table";
}
