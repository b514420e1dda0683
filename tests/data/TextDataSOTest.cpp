/*
 * Checks the import, lookup and worksheet check of the text table. An import stores the rows only
 * if all of them are complete, and find() then gives a row by its key or null. The worksheet check
 * reads raw rows without a table and counts doubtful ones, so a repeated key or an empty text is
 * reported there while the import accepts an empty text.
 */
#include "data/TextDataSO.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using json = nlohmann::json;

TEST(TextDataSOImport, EveryRowKeepsItsFourTextsAsWritten)
{
    TextDataSO table;
    ASSERT_TRUE(table.DoSomethingWithTheData(json::parse(R"([
        {"Name": "HELLO", "En": "Hello", "Fr": "Bonjour", "Ru": "Привет", "Sp": "Hola"},
        {"Name": "EMPTY", "En": "", "Fr": " ", "Ru": "<b>@</b>", "Sp": "¡Sí!"}
    ])")));
    ASSERT_EQ(table.listOfLanguageStruct.size(), 2u);
    const auto* hello = table.find("HELLO");
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->en, "Hello");
    EXPECT_EQ(hello->fr, "Bonjour");
    EXPECT_EQ(hello->ru, "Привет");
    // The column is headed "Sp" but fills the field es.
    EXPECT_EQ(hello->es, "Hola");
    const auto* empty = table.find("EMPTY");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->en, "");
    // A lone space is kept, not trimmed to an empty text, and the markup below is kept as well.
    EXPECT_EQ(empty->fr, " ");
    EXPECT_EQ(empty->ru, "<b>@</b>");
    EXPECT_EQ(table.find("MISSING"), nullptr);
}

TEST(TextDataSOImport, ARowMissingALanguageLeavesEveryTextAsItWas)
{
    TextDataSO table;
    ASSERT_TRUE(table.DoSomethingWithTheData(json::parse(R"([
        {"Name": "HELLO", "En": "Hello", "Fr": "Bonjour", "Ru": "Привет", "Sp": "Hola"}])")));
    LogCapture log;
    EXPECT_FALSE(table.DoSomethingWithTheData(json::parse(R"([
        {"Name": "BYE", "En": "Bye", "Fr": "Salut", "Ru": "Пока", "Sp": "Adiós"},
        {"Name": "HALF", "En": "Half", "Fr": "Moitié", "Ru": "Половина"}])")));
    EXPECT_NE(table.find("HELLO"), nullptr);
    // BYE is complete and comes before the faulty row, yet it is not stored: one bad row refuses
    // the whole import.
    EXPECT_EQ(table.find("BYE"), nullptr);
    EXPECT_TRUE(log.contains("row 2, column \"Sp\""));
}

TEST(TextDataSOCheck, ARepeatedKeyAndAnEmptyTextAreDoubts)
{
    const auto rows = json::parse(R"([
        {"Name": "A", "En": "a", "Fr": "a", "Ru": "а", "Sp": "a"},
        {"Name": "A", "En": "b", "Fr": "b", "Ru": "б", "Sp": "b"},
        {"Name": "B", "En": "b", "Fr": "", "Ru": "б", "Sp": "b"}])");
    LogCapture log;
    // The result is the number of doubts: one for the second A and one for B's empty "Fr".
    EXPECT_EQ(TextDataSO::checkWorksheetRows(rows, "texts"), 2);
    EXPECT_TRUE(log.contains("texts: row 2: the key A is given again"));
    EXPECT_TRUE(log.contains("texts: row 3: B has no \"Fr\" text"));
}
