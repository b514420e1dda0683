/*
 * Checks the planet presets: their import, the lookups by kind, picture or temperature, and the
 * worksheet check. A lookup by kind or picture takes the first match, while a lookup by
 * temperature draws among the fitting rows by weight. All of them fall back to row zero, so the
 * order of the rows matters and the first one has a special role. The helpers build complete rows,
 * which each test then alters in the one respect it is about.
 */
#include "data/PlanetMatriceSO.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <map>

using engine::LogCapture;
using json = nlohmann::json;
using Type = Constants::PLANET_MATRICE_TYPE;
using Preset = Constants::PLANET_GRAPHICAL_PRESET;

namespace {

// Builds a row with every required column, so a test can erase or overwrite one and know that
// nothing else is wrong. The picture is TEMPERATE whatever the kind, and the ground weights add up
// to 100.
json preset(const std::string& pName, Type pType, int pWeight, int pMin, int pMax, bool pFirstForbidden = false)
{
    return {{"Name", pName},
            {"Weight", pWeight},
            {"minTemperature", pMin},
            {"maxTemperature", pMax},
            {"athmosphere", "True"},
            {"GraphicalPreset", "TEMPERATE"},
            {"MiniPlanetGraph", Constants::toName(pType)},
            {"RES1", "WOOD"},
            {"RES2", "FOOD"},
            {"RES3", "STONE"},
            {"RES4", "WATER"},
            {"FirstPlanetForbidden", pFirstForbidden ? "True" : "False"},
            {"FERTILE", 60},
            {"ROCK", 40}};
}

// Presets fitting the temperature band 250 .. 300 K, behind a fallback row that never fits.
PlanetMatriceSO tableOf(std::vector<json> pFitting)
{
    // The band 0 to 10 lies below every temperature the tests ask for, so this name in a result
    // means that nothing was chosen. Its weight of 5 would make it turn up in the draws if the
    // band were ignored.
    auto rows = json::array({preset("fallback", Type::IRON_C, 5, 0, 10)});
    for (auto& row : pFitting) {
        rows.push_back(std::move(row));
    }
    PlanetMatriceSO table;
    EXPECT_TRUE(table.DoSomethingWithTheData(rows));
    return table;
}

// Counts the names drawn. A name never drawn has no entry at all, so callers test for it with
// contains and not for a count of 0.
std::map<std::string, int> draws(const PlanetMatriceSO& pTable, float pTemperature, bool pFirst, int pTimes)
{
    std::map<std::string, int> seen;
    for (int i = 0; i < pTimes; ++i) {
        ++seen[pTable.getPlanetMatriceStruct(pTemperature, pFirst).name];
    }
    return seen;
}

}  // namespace

TEST(PlanetMatriceSOImport, ARowGivesEveryColumnAndARowWithoutNameIsSkipped)
{
    auto rows = json::array({preset("Temperate", Type::TEMPERATE, 7, 250, 320)});
    rows[0].update({{"Wind", 35}, {"GrowBonus", 0.4}, {"TechnoBonus", 0.1}, {"MilitaryBonus", 0.25}, {"SWAMP", 5}});
    // Without a Name the row is skipped and logged, but the import still succeeds.
    rows.push_back({{"Weight", 3}});
    PlanetMatriceSO table;
    LogCapture log;
    ASSERT_TRUE(table.DoSomethingWithTheData(rows));
    EXPECT_TRUE(log.contains("Eeeeeh un soucis ici "));
    ASSERT_EQ(table.listOfPLanetMatriceStruct.size(), 1u);
    const auto& row = table.listOfPLanetMatriceStruct[0];
    EXPECT_EQ(row.name, "Temperate");
    EXPECT_EQ(row.weight, 7);
    EXPECT_EQ(row.wind, 35);
    EXPECT_TRUE(row.athmosphere);
    EXPECT_EQ(row.minTemperature, 250);
    EXPECT_EQ(row.maxTemperature, 320);
    EXPECT_EQ(row.graphicalPreset, Preset::TEMPERATE);
    EXPECT_EQ(row.miniPlanetGraph, Type::TEMPERATE);
    // The resources keep the order of the columns RES1 to RES4.
    EXPECT_EQ(row.mainResourcesType, (std::vector{Constants::RESOURCE_TYPES::WOOD, Constants::RESOURCE_TYPES::FOOD,
                                                  Constants::RESOURCE_TYPES::STONE, Constants::RESOURCE_TYPES::WATER}));
    EXPECT_FLOAT_EQ(row.growBonus, 0.4f);
    EXPECT_FLOAT_EQ(row.militaryBonus, 0.25f);
    // The list has its full length even though the row names three grounds; the others hold 0, so
    // indexing by ground type stays in range.
    ASSERT_EQ(row.percentPerGroundType.size(), static_cast<std::size_t>(Constants::NUMBER_OF_PLANET_TYPES));
    EXPECT_EQ(row.percentPerGroundType[static_cast<int>(Constants::GROUND_TYPE::FERTILE)], 60);
    EXPECT_EQ(row.percentPerGroundType[static_cast<int>(Constants::GROUND_TYPE::SWAMP)], 5);
    EXPECT_EQ(row.percentPerGroundType[static_cast<int>(Constants::GROUND_TYPE::ARTIFICIAL)], 0);
}

TEST(PlanetMatriceSOImport, AMissingRequiredColumnRefusesTheWholeImport)
{
    for (const char* column : {"GraphicalPreset", "MiniPlanetGraph", "RES1", "RES4"}) {
        SCOPED_TRACE(column);
        PlanetMatriceSO table = tableOf({preset("kept", Type::COLD, 1, 200, 260)});
        auto broken = preset("broken", Type::HOT, 1, 300, 360);
        broken.erase(column);
        LogCapture log;
        // The sound row before the broken one is not taken over either: the import replaces all
        // presets or none.
        EXPECT_FALSE(table.DoSomethingWithTheData(json::array({preset("fine", Type::HOT, 1, 0, 9), broken})));
        EXPECT_TRUE(log.contains(std::string("column \"") + column + "\""));
        // The two are the fallback that tableOf puts first and the preset named kept.
        ASSERT_EQ(table.listOfPLanetMatriceStruct.size(), 2u) << "the presets stay as they were";
        EXPECT_EQ(table.listOfPLanetMatriceStruct[1].name, "kept");
    }
}

TEST(PlanetMatriceSOLookup, ByPictureOrKindTheFirstMatchElseRowZero)
{
    auto hot = preset("Hot", Type::HOT, 1, 330, 360);
    hot["GraphicalPreset"] = "HOT";
    auto hotToo = preset("Hot too", Type::HOT, 1, 330, 360);
    hotToo["GraphicalPreset"] = "HOT";
    // Both rows match by kind and by picture, so only their order can decide between them.
    const auto table = tableOf({hot, hotToo});
    EXPECT_EQ(table.getPlanetMatriceStruct(Type::HOT).name, "Hot");
    EXPECT_EQ(table.getPlanetMatriceStruct(Preset::HOT).name, "Hot");
    EXPECT_EQ(table.getPlanetMatriceStruct(Type::ARTIFICIAL).name, "fallback");
    EXPECT_EQ(table.getPlanetMatriceStruct(Preset::COLD_DEAD).name, "fallback");

    LogCapture log;
    // With no row zero to fall back on, the lookup logs and returns a default preset with an empty
    // name.
    EXPECT_TRUE(PlanetMatriceSO().getPlanetMatriceStruct(Type::HOT).name.empty());
    EXPECT_TRUE(log.contains("The planet presets are empty"));
}

TEST(PlanetMatriceSOLookup, TheTemperatureDrawFollowsTheWeightsOfTheFittingRows)
{
    engine::Random::seed(3);
    const auto table =
        tableOf({preset("one", Type::COLD, 1, 250, 300), preset("three", Type::TEMPERATE, 3, 250, 300),
                 preset("never", Type::TROPICAL, 0, 250, 300), preset("too hot", Type::HOT, 50, 301, 400)});
    // Only the weights 1 and 3 take part, so 4000 draws should split into 1000 and 3000. The
    // standard deviation is about 27, which puts the tolerance of 120 beyond four deviations.
    const auto seen = draws(table, 275.0f, false, 4000);
    EXPECT_NEAR(seen.at("one"), 1000, 120);
    EXPECT_NEAR(seen.at("three"), 3000, 120);
    EXPECT_FALSE(seen.contains("never")) << "a fitting row of weight 0";
    // With a weight of 50 this row would dominate the draws if its band, which starts at 301, were
    // not respected.
    EXPECT_FALSE(seen.contains("too hot"));
    EXPECT_FALSE(seen.contains("fallback"));
}

TEST(PlanetMatriceSOLookup, BandEdgesFirstPlanetsAndNothingFitting)
{
    engine::Random::seed(5);
    // The bands end at 300 and start again at 301, so 300.5 falls into the gap and fits neither.
    const auto table = tableOf(
        {preset("temperate", Type::TEMPERATE, 4, 250, 300), preset("forbidden", Type::HAWAIAN, 4, 301, 340, true)});
    struct Case {
        const char* name;
        float temperature;
        bool first;
        const char* expected;
    } cases[] = {
        {"the upper bound is kept", 300.0f, false, "temperate"},
        {"the lower bound is kept", 250.0f, true, "temperate"},
        {"a fraction past the bound is out", 300.5f, false, "fallback"},
        {"the only fitting row is forbidden to a first planet", 320.0f, true, "fallback"},
        {"no row fits", 500.0f, false, "fallback"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // At most one row is eligible in each case, so repeated draws must all give the same name;
        // a single draw could be right by luck.
        const auto seen = draws(table, c.temperature, c.first, 50);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen.begin()->first, c.expected);
    }
    // The row fits the temperature, but a total weight of 0 leaves nothing to draw from, which
    // counts as no fit.
    const auto zero = tableOf({preset("weightless", Type::TEMPERATE, 0, 250, 300)});
    EXPECT_EQ(zero.getPlanetMatriceStruct(275.0f, false).name, "fallback") << "the fitting weights sum to 0";
}

TEST(PlanetMatriceSOCheck, DoubtsAboutBandsGroundsNamesAndTheFallback)
{
    auto upsideDown = preset("upside down", Type::COLD, 1, 300, 200);
    auto noGround = preset("no ground", Type::HOT, 1, 300, 400);
    noGround.erase("FERTILE");
    noGround.erase("ROCK");
    auto badName = preset("bad name", Type::HOT, 1, 300, 400);
    badName["RES2"] = "PIZZA";
    // Row zero here carries both a weight of 0 and the ban on first planets, though it is what a
    // lookup returns when nothing fits.
    auto firstRow = preset("fallback", Type::IRON_C, 0, 0, 5000, true);
    LogCapture log;
    // One doubt for each of the four rows; the check reports and counts but does not stop at the
    // first.
    EXPECT_EQ(PlanetMatriceSO::checkWorksheetRows(json::array({firstRow, upsideDown, noGround, badName}), "presets"),
              4);
    EXPECT_TRUE(log.contains("upside down"));
    EXPECT_TRUE(log.contains("no ground has a weight"));
    EXPECT_TRUE(log.contains("\"PIZZA\" names no resource"));
    EXPECT_TRUE(log.contains("every planet's fallback"));
    EXPECT_EQ(PlanetMatriceSO::checkWorksheetRows(json::array({preset("fine", Type::COLD, 1, 0, 5000)}), "presets"), 0);
}
