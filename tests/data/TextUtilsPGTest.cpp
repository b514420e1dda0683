/*
 * Checks the text helpers against fixed expected strings: short numbers, decimals, timers,
 * placeholders, colours, tables, binary digits and wrapping, along with the weighted draw. Most
 * tests are tables of input and expected output run through a loop that names the failing case.
 * The draws use the shared random generator and are seeded first, so their results repeat. The
 * table test also changes the shared asset root and sets it back at its end.
 */
#include "data/TextUtilsPG.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/io/Assets.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

struct TextCase {
    const char* name;
    std::string actual;
    std::string expected;
};

// Uses EXPECT, so one wrong case does not hide the ones after it.
void expectAll(const std::vector<TextCase>& pCases)
{
    for (const auto& c : pCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

}  // namespace

TEST(TextUtilsPGTest, ShortNumbersRoundTheShownDigitWithHalvesAwayFromZero)
{
    using T = TextUtilsPG;
    // The unit and the number of decimals follow from the value before rounding: one decimal below
    // 10,000, whole thousands below a million, whole millions below a hundred million, one decimal
    // above. So 999999 gives "1000k" and not "1M". 1250 is 1.25 thousand and rounds up to 1.3k.
    // For 1150 the double nearest to 1.15 lies just under it, so plain rounding of that double
    // would give 1.1k. Negative numbers are not shortened.
    expectAll({
        {"negative", T::FormatNumber(-5000), "-5000"},
        {"zero", T::FormatNumber(0), "0"},
        {"below a thousand", T::FormatNumber(999), "999"},
        {"a thousand", T::FormatNumber(1000), "1k"},
        {"one decimal", T::FormatNumber(1234), "1.2k"},
        {"half a tenth up", T::FormatNumber(1250), "1.3k"},
        {"a tenth that is not a double", T::FormatNumber(1150), "1.2k"},
        {"just below a half", T::FormatNumber(1249), "1.2k"},
        {"rounds to a whole ten", T::FormatNumber(9999), "10k"},
        {"decimal of zero dropped", T::FormatNumber(5049), "5k"},
        {"tens of thousands", T::FormatNumber(12345), "12k"},
        {"half a thousand up", T::FormatNumber(12500), "13k"},
        {"hundreds of thousands", T::FormatNumber(999999), "1000k"},
        {"a million", T::FormatNumber(1000000), "1M"},
        {"two and a half million", T::FormatNumber(2500000), "3M"},
        {"just below a half million", T::FormatNumber(2499999), "2M"},
        {"tens of millions", T::FormatNumber(99999999), "100M"},
        {"a hundred million", T::FormatNumber(100000000), "100M"},
        {"millions with a decimal", T::FormatNumber(123456789), "123.5M"},
        {"largest stock", T::FormatNumber(999999999), "1000M"},
        {"largest 64-bit", T::FormatNumber(INT64_MAX), "9223372036854.8M"},
    });
}

TEST(TextUtilsPGTest, DecimalsAreRoundedFromTheFloatsSevenDigitsWithTiesToEven)
{
    // A tie goes to the even digit: 0.125 gives 0.12, while 0.135 gives 0.14. Trailing zeros are
    // dropped, so 2 stays "2", and a negative value that rounds to zero loses its sign.
    const struct {
        float value;
        int decimals;
        const char* shown;
    } cases[] = {
        {0.125f, 2, "0.12"}, {3.14159f, 2, "3.14"}, {2.f, 2, "2"},     {1.456f, 2, "1.46"},        {1.125f, 2, "1.12"},
        {2.5f, 2, "2.5"},    {0.135f, 2, "0.14"},   {0.75f, 1, "0.8"}, {1.25f, 1, "1.2"},          {0.f, 2, "0"},
        {0.004f, 2, "0"},    {-1.455f, 2, "-1.46"}, {-0.001f, 2, "0"}, {123456.7f, 2, "123456.7"}, {3.5f, 0, "4"},
        {2.5f, 0, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TextUtilsPG::roundedDecimal(c.value, c.decimals), c.shown);
    }
}

TEST(TextUtilsPGTest, TimersPadTheirFields)
{
    using T = TextUtilsPG;
    // The argument's type picks the format: a signed 0 gives minutes and seconds, an unsigned 0u
    // gives hours as well. Two digits are the least width of the first field, not a limit, so 6000
    // s is 100:00. 3661 is 3600 + 60 + 1 and gives 01:01:01.
    expectAll({
        {"zero", T::getStringTimer(0), "00:00"},
        {"65 s", T::getStringTimer(65), "01:05"},
        {"599 s", T::getStringTimer(599), "09:59"},
        {"600 s", T::getStringTimer(600), "10:00"},
        {"5999 s", T::getStringTimer(5999), "99:59"},
        {"6000 s", T::getStringTimer(6000), "100:00"},
        {"negative", T::getStringTimer(-5), "00:00"},
        {"hours zero", T::getStringTimer(0u), "00:00:00"},
        {"3661 s", T::getStringTimer(3661u), "01:01:01"},
        {"35999 s", T::getStringTimer(35999u), "09:59:59"},
        {"36000 s", T::getStringTimer(36000u), "10:00:00"},
        {"100 hours", T::getStringTimer(360000u), "100:00:00"},
    });
}

TEST(TextUtilsPGTest, PlaceholdersAreFilledInNumberOrderOnTheGrowingText)
{
    using T = TextUtilsPG;
    // All of {0} is replaced first, then {1} in the result. "{0}{1}" with "a{1}" and "b" becomes
    // "a{1}{1}" and then "abb". A {0} brought in by parameter 1 stays, since its turn has passed.
    // The closing brace keeps {1} from matching inside {10}.
    expectAll({
        {"no parameters", T::replaceText("{0} and {1}", {}), "{0} and {1}"},
        {"every occurrence", T::replaceText("{0}, {0}!", {"ho"}), "ho, ho!"},
        {"a parameter holding a later placeholder", T::replaceText("{0}{1}", {"a{1}", "b"}), "abb"},
        {"an earlier placeholder in a parameter stays", T::replaceText("{1}", {"x", "{0}"}), "{0}"},
        {"more placeholders than parameters", T::replaceText("{0} {1} {2}", {"a", "b"}), "a b {2}"},
        {"a parameter holding its own placeholder", T::replaceText("{0}", {"<{0}>"}), "<{0}>"},
        {"an empty parameter deletes its placeholder", T::replaceText("[{0}]", {""}), "[]"},
        {"double digits", T::replaceText("{10}{1}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}), "ten1"},
    });
}

TEST(TextUtilsPGTest, ColoursInHexadecimal)
{
    EXPECT_EQ(TextUtilsPG::ColorToHex(engine::Color{1, 0, 0, 1}), "FF0000");
    // The alpha of 0.2 leaves no trace in the text.
    EXPECT_EQ(TextUtilsPG::ColorToHex(engine::Color::hex(0x0092FF, 0.2f)), "0092FF");
    // 2 clamps to 1 and gives FF, -1 clamps to 0 and gives 00, and 0.5 of 255 is 127.5, which
    // rounds to 128, or 80 in hexadecimal.
    EXPECT_EQ(TextUtilsPG::ColorToHex(engine::Color{2, -1, 0.5f, 1}), "FF0080") << "out of range clamps";

    EXPECT_EQ(TextUtilsPG::HexToColor("55CC55"), engine::Color::hex(0x55CC55));
    EXPECT_EQ(TextUtilsPG::HexToColor("#00ff00"), engine::Color::hex(0x00FF00));
    engine::LogCapture log;
    // A digit that is not hexadecimal and a text of the wrong length both give white, with one
    // warning each.
    EXPECT_EQ(TextUtilsPG::HexToColor("12G456"), engine::Color::white());
    EXPECT_EQ(TextUtilsPG::HexToColor("FFF"), engine::Color::white());
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2u);
}

TEST(TextUtilsPGTest, WeightedDrawsFollowTheWeights)
{
    engine::Random::seed(42);
    const std::array<int, 3> onlyLast{0, 0, 5};
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(TextUtilsPG::getRandomIndex(onlyLast), 2);
    }
    // -1 means that nothing can be drawn: there are no entries, or none has a weight above 0.
    // Callers must test for it before using the result as an index.
    EXPECT_EQ(TextUtilsPG::getRandomIndex(std::array<int, 3>{0, 0, 0}), -1);
    EXPECT_EQ(TextUtilsPG::getRandomIndex(std::span<const int>{}), -1);
    EXPECT_EQ(TextUtilsPG::getRandomIndex(std::array<int, 2>{-4, 0}), -1) << "a negative weight counts as 0";
    // The negative weight must not lower the sum: with -4 counted as 0 the total is 1, and the
    // last entry is certain.
    EXPECT_EQ(TextUtilsPG::getRandomIndex(std::array<int, 3>{-4, 0, 1}), 2);

    const std::array<int, 4> weights{1, 2, 0, 7};
    std::array<int, 4> hits{};
    constexpr int DRAWS = 20000;
    for (int i = 0; i < DRAWS; ++i) {
        const int index = TextUtilsPG::getRandomIndex(weights);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 4);
        ++hits[static_cast<std::size_t>(index)];
    }
    for (std::size_t i = 0; i < weights.size(); ++i) {
        SCOPED_TRACE(i);
        // The weights add up to 10, so a weight of 7 should take about 0.7 of the draws. The
        // tolerance of 0.015 is more than four standard deviations at 20000 draws.
        EXPECT_NEAR(hits[i] / double(DRAWS), weights[i] / 10.0, 0.015);
    }

    // Weights whose sum passes the generator's int range are still drawn in proportion.
    const std::array<int, 3> huge{INT32_MAX, INT32_MAX, 0};
    std::array<int, 3> hugeHits{};
    for (int i = 0; i < 2000; ++i) {
        ++hugeHits[static_cast<std::size_t>(TextUtilsPG::getRandomIndex(huge))];
    }
    EXPECT_EQ(hugeHits[2], 0);
    // Two equal weights should share the draws evenly, and the third, with weight 0, gets none.
    EXPECT_NEAR(hugeHits[0] / 2000.0, 0.5, 0.05);
}

TEST(TextUtilsPGTest, SameSeedSameDraws)
{
    const std::array<int, 3> weights{3, 1, 6};
    const auto run = [&weights] {
        // Seeding inside the lambda starts both runs from the same generator state; seeded once
        // outside, the second run would continue where the first stopped.
        engine::Random::seed(7);
        std::vector<int> drawn;
        for (int i = 0; i < 50; ++i) {
            drawn.push_back(TextUtilsPG::getRandomIndex(weights));
        }
        return drawn;
    };
    EXPECT_EQ(run(), run());
}

TEST(TextUtilsPGTest, TablesAreKeyedByTheirFirstCell)
{
    const auto table = TextUtilsPG::parseTable("A\t1\t2\nB\t\t3\n\nA\t9\n");
    ASSERT_EQ(table.size(), 2u) << "the later A replaces the first; empty lines are no rows";
    EXPECT_EQ(table.at("A"), (std::vector<std::string>{"A", "9"}));
    // A row keeps its key as cell 0, and the empty cell between two tabs stays, so later cells do
    // not move to the left.
    EXPECT_EQ(table.at("B"), (std::vector<std::string>{"B", "", "3"}));
}

TEST(TextUtilsPGTest, TablesAreReadFromTheTextResourcesAndAMissingOneIsReported)
{
    // The root is kept so that it can be set back below, because other tests read the shipped
    // assets through it.
    const auto shipped = engine::Assets::root();
    const auto folder = std::filesystem::temp_directory_path() / "orbolith_text_utils_table";
    std::filesystem::create_directories(folder / "text");
    // Binary mode writes the line ends as they stand on every platform, so the reader really meets
    // "\r\n" and must keep the "\r" out of the last cell. The unnamed stream is closed at the end
    // of this statement, before the table is read.
    std::ofstream(folder / "text" / "Weights.tsv", std::ios::binary) << "NAT_FOREST\t5\t0\r\nNAT_WATER\t0\t2\r\n";
    engine::Assets::setRoot(folder);

    // The name carries neither folder nor extension: "Weights" is looked up as text/Weights.tsv
    // under the root.
    const auto table = TextUtilsPG::getDataFromTable("Weights");
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->at("NAT_FOREST"), (std::vector<std::string>{"NAT_FOREST", "5", "0"}));
    EXPECT_EQ(table->at("NAT_WATER"), (std::vector<std::string>{"NAT_WATER", "0", "2"}));

    engine::LogCapture log;
    EXPECT_FALSE(TextUtilsPG::getDataFromTable("Nowhere").has_value());
    EXPECT_TRUE(log.contains("Pas de fichier :( Nowhere"));

    engine::Assets::setRoot(shipped);
    std::filesystem::remove_all(folder);
}

TEST(TextUtilsPGTest, BinaryDigits)
{
    using T = TextUtilsPG;
    EXPECT_EQ(T::convertBinaryToDec("101"), 5);
    // Thirty-two digits fill the whole int, so the first one is the sign: all ones are -1 in two's
    // complement.
    EXPECT_EQ(T::convertBinaryToDec(std::string(32, '1')), -1);
    EXPECT_EQ(T::convertIntToBinary(0), "0");
    EXPECT_EQ(T::convertIntToBinary(6), "110");
    EXPECT_EQ(T::convertIntToBinary(-1), std::string(32, '1'));
    // The negative values and INT32_MIN check that the sign bit survives the way to text and back.
    for (const int value : {0, 1, 6, 12345, -7, INT32_MIN}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(T::convertBinaryToDec(T::convertIntToBinary(value)), value);
    }

    // Entry 0 is the lowest bit: 6 is 110 in binary, so the array reads false, true, true and is
    // filled up with false to four entries.
    EXPECT_EQ(T::getBoolArrayFromInt(6, 4), (std::vector<bool>{false, true, true, false}));
    // This conversion reads from the left of the text, unlike getBoolArrayFromInt, which begins at
    // the lowest bit.
    EXPECT_EQ(T::convertBinaryToBoolArray("1101", 2), (std::vector<bool>{true, true})) << "the first digits";
    EXPECT_EQ(T::convertBoolArrayToBinary({false, true, true, true}), "1110") << "last entry first";

    engine::LogCapture log;
    // A digit other than 0 or 1, an empty text and more than 32 digits all give 0. As "0" gives 0
    // too, only the warning tells a failure apart.
    EXPECT_EQ(T::convertBinaryToDec("12"), 0);
    EXPECT_EQ(T::convertBinaryToDec(""), 0);
    EXPECT_EQ(T::convertBinaryToDec(std::string(33, '1')), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 3u);
    T::displayBool("slots", {true, false, true});
    // displayBool writes the first entry first, the reverse of convertBoolArrayToBinary.
    EXPECT_TRUE(log.contains("slots 101"));
}

TEST(TextUtilsPGTest, FixedWidthWrapping)
{
    using T = TextUtilsPG;
    EXPECT_EQ(T::countLines(""), 1);
    // The final line break opens a third, empty line, just as an empty text counts as one line.
    EXPECT_EQ(T::countLines("a\nb\n"), 3);
    // Width 10 with characters 1 wide: "hello" fills 5 (+1), "big" 3 (+1), "world" would pass 10.
    EXPECT_EQ(T::formatString("hello big world", 10, 1), "hello big \nworld ");
    // A single word wraps by characters at twice the width.
    EXPECT_EQ(T::formatString("abcdef", 4, 1), "ab\ncd\nef");
    EXPECT_EQ(T::formatChar("abcde", 2, 1), "ab\ncd\ne");
    // Each é takes two bytes but counts as one character of width 1, so two characters fit on the
    // first line.
    EXPECT_EQ(T::formatChar("été", 2, 1), "ét\né") << "a code point is never split";
}
