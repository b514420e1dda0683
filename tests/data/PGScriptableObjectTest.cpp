/*
 * Checks the cell readers shared by the worksheet imports, from the plain text of a cell up to
 * lists of records. Scalar readers treat an absent column as zero, false or empty, without a log,
 * while a numeric cell that is present but malformed throws CellError. List readers split a cell
 * at a separator and then read each piece, but they differ in how they treat blanks, empty pieces
 * and NONE. Unknown names are logged and replaced by a default, so they do not stop an import.
 */
#include "data/PGScriptableObject.h"

#include "data/CellError.h"
#include "data/SheetCell.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using C = Constants;
using engine::LogCapture;
using json = nlohmann::json;
using PG = PGScriptableObject;

namespace {

// Stand-ins for the model's records, built the way the list parsers build them.
struct TestResource {
    // The type comes first here although the cell writes the quantity first, as in "10 WOOD"; the
    // list reader has to swap them.
    TestResource(C::RESOURCE_TYPES pType, int pQuantity) : type(pType), quantity(pQuantity) {}
    C::RESOURCE_TYPES type;
    int quantity;
    bool operator==(const TestResource&) const = default;
};
// An aggregate whose fields follow the order of the cell: "2 HOUSE 1" fills number, name and
// level.
struct TestThreshold {
    int number;
    C::STRUCTURE_NAMES name;
    int level;
    bool operator==(const TestThreshold&) const = default;
};

}  // namespace

TEST(SheetCellText, NumbersReadBackAsTheyWereWritten)
{
    // Big does not fit a 32-bit int, and Time would show stray digits if it were printed with too
    // much precision.
    const json row = json::parse(R"({"Level": 10, "Time": 0.7, "Big": 3000000000, "On": true, "Off": false,
                                     "Empty": null, "Word": "10.0"})");
    const struct {
        const char* column;
        const char* text;
    } cases[] = {{"Level", "10"},  {"Time", "0.7"}, {"Big", "3000000000"}, {"On", "True"},
                 {"Off", "False"}, {"Empty", ""},   {"Word", "10.0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(SheetCell::text(row, c.column), c.text);
    }
    // No text at all differs from the empty text of a null cell; a row that is not an object has
    // no columns either.
    EXPECT_FALSE(SheetCell::text(row, "Missing"));
    EXPECT_FALSE(SheetCell::text(json::array(), "Level"));
}

TEST(PGScriptableObjectValues, NumbersAreExactAndAbsentColumnsReadZeroWithoutALog)
{
    LogCapture log;
    const json row = json::parse(R"({"ProdTime": 0.7, "Text": "0.7", "Int": "  -12 ", "Plus": "+4", "Exp": "1e3"})");
    // A production time of 0.7 s is 7 ticks, not 6.
    EXPECT_EQ(static_cast<int>(PG::getFloatValue("ProdTime", row) * 10), 7);
    EXPECT_EQ(static_cast<int>(PG::getFloatValue("Text", row) * 10), 7);
    EXPECT_FLOAT_EQ(PG::getFloatValue("Exp", row), 1000.f);
    EXPECT_EQ(PG::getIntValue("Int", row), -12);
    EXPECT_EQ(PG::getIntValue("Plus", row), 4);
    EXPECT_EQ(PG::getIntValue("Missing", row), 0);
    EXPECT_EQ(PG::getFloatValue("Missing", row), 0.f);
    EXPECT_TRUE(PG::getArrayOfIntValue("Missing", row, '-').empty());
    EXPECT_TRUE(log.entries().empty());
}

TEST(PGScriptableObjectValues, CellsOutsideTheNumberGrammarThrow)
{
    // An empty cell throws although a missing column reads 0. "10.0" is refused too, despite its
    // whole value, and so is 99999999999, which exceeds an int.
    for (const char* cell : {"", "abc", "10.0", "12abc", "99999999999", "1 2", "+", "-"}) {
        SCOPED_TRACE(cell);
        const json row = {{"Level", cell}};
        EXPECT_THROW(PG::getIntValue("Level", row), CellError);
    }
    // Common float parsers accept "nan" and "inf", so they need refusing explicitly; 1e99 is
    // beyond the range of a float.
    for (const char* cell : {"", "abc", "0.7x", "nan", "inf", "1e99"}) {
        SCOPED_TRACE(cell);
        const json row = {{"Speed", cell}};
        EXPECT_THROW(PG::getFloatValue("Speed", row), CellError);
    }
    try {
        PG::getIntValue("Level", json{{"Level", "ten"}});
        FAIL() << "no CellError";
    } catch (const CellError& error) {
        EXPECT_EQ(error.column(), "Level");
        EXPECT_EQ(error.cell(), "ten");
    }
}

TEST(PGScriptableObjectValues, BooleansAreTrueInAnyCaseAndNothingElse)
{
    // A boolean cell never throws: whatever is not the word true, including 1 and "True " with its
    // trailing blank, reads as false.
    const struct {
        json cell;
        bool expected;
    } cases[] = {{"True", true}, {"true", true}, {"TRUE", true},   {"tRuE", true}, {true, true}, {"1", false},
                 {"yes", false}, {"", false},    {"True ", false}, {false, false}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell.dump());
        EXPECT_EQ(PG::getBoolValue("On", json{{"On", c.cell}}), c.expected);
    }
    EXPECT_FALSE(PG::getBoolValue("On", json::object()));
}

TEST(PGScriptableObjectValues, IntegerArraysKeepEmptyPieces)
{
    EXPECT_EQ(PG::getArrayOfIntValue("Levels", json{{"Levels", "5"}}, '-'), std::vector<int>{5});
    // A cell the sheet stored as a number works like its text, giving one element.
    EXPECT_EQ(PG::getArrayOfIntValue("Levels", json{{"Levels", 5}}, '-'), std::vector<int>{5});
    EXPECT_EQ(PG::getArrayOfIntValue("Levels", json{{"Levels", "10-20-30"}}, '-'), (std::vector<int>{10, 20, 30}));
    // The split yields "10", "" and "20"; the empty piece is kept and fails as a number instead of
    // shifting later levels down.
    EXPECT_THROW(PG::getArrayOfIntValue("Levels", json{{"Levels", "10--20"}}, '-'), CellError);
}

TEST(PGScriptableObjectLists, ResourceLists)
{
    using R = TestResource;
    const R wood10{C::RESOURCE_TYPES::WOOD, 10};
    const R food5{C::RESOURCE_TYPES::FOOD, 5};
    // Resource lists are lenient: empty pieces are dropped, blanks around a piece or between words
    // do not count, and words after the name are ignored.
    const struct {
        const char* text;
        char separator;
        std::vector<R> expected;
    } cases[] = {
        {"10 WOOD+5 FOOD", '+', {wood10, food5}},
        {"10 WOOD++5 FOOD", '+', {wood10, food5}},
        {"10 WOOD + 5 FOOD", '+', {wood10, food5}},
        {"+10 WOOD+", '+', {wood10}},
        {"10  WOOD EXTRA WORDS", '+', {wood10}},
        {"10 WOOD-5 FOOD", '-', {wood10, food5}},
        {"", '+', {}},
        {"0 TREE_SEED", '+', {{C::RESOURCE_TYPES::TREE_SEED, 0}}},
    };
    LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PG::getResourcesList<R>(c.text, c.separator), c.expected);
    }
    EXPECT_TRUE(log.entries().empty());
}

TEST(PGScriptableObjectLists, ResourceListFaults)
{
    {
        // An unknown name is the parser's business: logged, defaulted, the list still read.
        LogCapture log;
        const auto list = PG::getResourcesList<TestResource>("3 WOD+1 FOOD");
        ASSERT_EQ(list.size(), 2u);
        // WOOD is the default for an unknown resource, so the misspelt entry keeps its quantity of
        // 3.
        EXPECT_EQ(list[0], TestResource(C::RESOURCE_TYPES::WOOD, 3));
        EXPECT_TRUE(log.contains(" Le nom de RESOURCE_TYPES est inconnue WOD"));
    }
    // A piece needs a whole quantity and a name. NONE fails here as a single word, whereas tag and
    // structure lists read it as empty.
    for (const char* text : {"10", "10 WOOD+FOOD", "ten WOOD", "NONE", "1.5 WOOD"}) {
        SCOPED_TRACE(text);
        try {
            PG::parseResourceItems(text);
            FAIL() << "no CellError";
        } catch (const CellError& error) {
            // The whole cell travels with the fault, so the row walk can name its column.
            EXPECT_EQ(error.cell(), text);
        }
    }
}

TEST(PGScriptableObjectLists, TagLists)
{
    using T = C::PLANET_TAGS;
    {
        LogCapture log;
        for (const char* none : {"NONE", "", " "}) {
            EXPECT_TRUE(PG::getListOfTags(none).empty()) << '"' << none << '"';
        }
        EXPECT_EQ(PG::getListOfTags("VERDUROUS+MOUNTAINOUS"), (std::vector<T>{T::VERDUROUS, T::MOUNTAINOUS}));
        EXPECT_EQ(PG::getListOfTags("WINDY"), std::vector<T>{T::WINDY});
        EXPECT_TRUE(log.entries().empty());
    }
    {
        // Pieces are not trimmed: blanks around '+' make names that match no tag.
        LogCapture log;
        // The pieces are "MINING " and " MOUNTAINOUS"; each falls back to VERDUROUS, the default
        // tag, and logs one error.
        EXPECT_EQ(PG::getListOfTags("MINING + MOUNTAINOUS"), (std::vector<T>{T::VERDUROUS, T::VERDUROUS}));
        EXPECT_EQ(log.count(engine::LogLevel::Error), 2u);
        EXPECT_TRUE(log.contains(" Le nom du tag est inconnu MINING "));
        EXPECT_TRUE(log.contains(" Le nom du tag est inconnu  MOUNTAINOUS"));
    }
    {
        LogCapture log;
        // The trailing '+' leaves an empty last piece, which counts as an unknown tag and adds a
        // VERDUROUS nobody wrote.
        EXPECT_EQ(PG::getListOfTags("MINING+"), (std::vector<T>{T::MINING, T::VERDUROUS}));
        EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
    }
}

TEST(PGScriptableObjectLists, StructureLists)
{
    using S = TestThreshold;
    using N = C::STRUCTURE_NAMES;
    EXPECT_EQ(PG::getListOfStructures<S>("2 HOUSE 1"), (std::vector<S>{{2, N::HOUSE, 1}}));
    EXPECT_EQ(PG::getListOfStructures<S>("2 HOUSE 1+1  BASIC_FARM 2"),
              (std::vector<S>{{2, N::HOUSE, 1}, {1, N::BASIC_FARM, 2}}));
    for (const char* none : {"NONE", "", " "}) {
        EXPECT_TRUE(PG::getListOfStructures<S>(none).empty()) << '"' << none << '"';
    }
    // Structure lists are strict: all three words are needed, and the empty piece after a trailing
    // '+' throws where a resource list would drop it.
    for (const char* text : {"2 HOUSE", "2 HOUSE 1+", "two HOUSE 1", "2 HOUSE one"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(PG::parseStructureItems(text), CellError);
    }
}

TEST(PGScriptableObjectLists, GroundAndResearchLists)
{
    using G = C::GROUND_TYPE;
    LogCapture log;
    EXPECT_EQ(PG::getGroundTypesList("ICE-SANDY", '-'), (std::vector<G>{G::ICE, G::SANDY}));
    // Ground names are trimmed and empty pieces skipped, unlike tags, so the same spacing does no
    // harm here.
    EXPECT_EQ(PG::getGroundTypesList(" ICE - SANDY ", '-'), (std::vector<G>{G::ICE, G::SANDY}));
    EXPECT_EQ(PG::getGroundTypesList("ICE--SANDY-", '-'), (std::vector<G>{G::ICE, G::SANDY}));
    EXPECT_TRUE(PG::getGroundTypesList("", '-').empty());
    EXPECT_EQ(PG::getResearchTypesList("SPY+ECOLOGY", '+'),
              (std::vector<C::RESEARCH_TYPES>{C::RESEARCH_TYPES::SPY, C::RESEARCH_TYPES::ECOLOGY}));
    EXPECT_TRUE(log.entries().empty());
}

TEST(PGScriptableObjectValues, RequiredColumns)
{
    const json row = {{"Name", "HOUSE"}, {"Level", 1}};
    EXPECT_TRUE(PG::hasColumn("Name", row));
    EXPECT_FALSE(PG::hasColumn("Type", row));
    EXPECT_EQ(PG::getRequiredText("Level", row), "1");
    // The lenient reader returns an empty text for the absent column; getRequiredText throws and
    // names the column, so the log can point at it.
    EXPECT_EQ(PG::getTextValue("Type", row), "");
    try {
        PG::getRequiredText("Type", row);
        FAIL() << "no CellError";
    } catch (const CellError& error) {
        EXPECT_EQ(error.column(), "Type");
    }
}
