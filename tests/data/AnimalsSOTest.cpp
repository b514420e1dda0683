/*
 * Feeds JSON rows to the species table's import and reads them back by species and by display
 * place. The tests start from one complete, valid set of rows and change single cells or rows to
 * reach a case. An accepted import fills the table; a refused one returns false, logs the reason
 * and leaves the number of species as it was.
 */
#include "data/AnimalsSO.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::LogCapture;
using json = nlohmann::json;
using Civ = Constants::CIV_TYPES;

namespace {

// One row per species, last species first, display places 0 0 1 1 2 2 ...
json everySpecies()
{
    auto rows = json::array();
    for (int t = Constants::NUMBER_OF_CIV_TYPE - 1; t >= 0; --t) {
        // Each inner pair begins with a string, so the JSON library makes the list an object, not
        // an array. With 16 species, row i holds species 15 - i: row 0 is PENGUIN, with an
        // AscensionSpeed of 16 and a DisplayId of 15 / 2 = 7. The speed differs in each row, so a
        // row stored at the wrong species shows.
        rows.push_back({{"Name", Constants::toName(static_cast<Civ>(t))},
                        {"Food", 3},
                        {"FavResources", "2 WOOD"},
                        {"GroundTypePref", "FERTILE"},
                        {"LoadoutResources", "10 FOOD+5 STONE"},
                        {"Research_1", "GEOLOGY"},
                        {"Research_2", "ECOLOGY"},
                        {"AscensionSpeed", t + 1},
                        {"CriticalProd", 0.1},
                        {"DisplayId", t / 2}});
    }
    return rows;
}

}  // namespace

TEST(AnimalsSOImport, RowsInAnyOrderAreFoundAtTheirSpecies)
{
    AnimalsSO table;
    auto rows = everySpecies();
    rows[0]["Research_2"] = "Spying";
    LogCapture log;
    // The unknown research name does not stop the import: it is logged and replaced by SURVIVAL.
    // The capture is created first so that it hears the message.
    ASSERT_TRUE(table.DoSomethingWithTheData(rows));
    for (int t = 0; t < Constants::NUMBER_OF_CIV_TYPE; ++t) {
        const auto species = table.getAnimalStruct(static_cast<Civ>(t));
        EXPECT_EQ(species.civType, static_cast<Civ>(t));
        EXPECT_EQ(species.name, Constants::toName(species.civType));
        EXPECT_EQ(species.ascensionSpeed, t + 1);
    }
    const auto penguin = table.getAnimalStruct(Civ::PENGUIN);
    ASSERT_EQ(penguin.loadoutResoures.size(), 2u);
    EXPECT_EQ(penguin.loadoutResoures[1].PrimaryType(), Constants::RESOURCE_TYPES::STONE);
    EXPECT_EQ(penguin.researchTypes[1], Constants::RESEARCH_TYPES::SURVIVAL) << "a name of no research";
    EXPECT_TRUE(log.contains(" Le nom de recherche est inconnue Spying"));
    EXPECT_FLOAT_EQ(penguin.criticalProd, 0.1f);
    EXPECT_EQ(penguin.survivalBase, 0) << "an absent column reads 0";

    // On a filled table, a species outside the range throws; an empty table answers with an empty
    // row instead, as the last test shows.
    EXPECT_THROW(table.getAnimalStruct(Civ::NONE), std::out_of_range);
    EXPECT_THROW(table.getDisplayId(static_cast<Civ>(Constants::NUMBER_OF_CIV_TYPE)), std::out_of_range);
}

TEST(AnimalsSOImport, TheDisplayOrderKeepsSpeciesOrderAmongEquals)
{
    AnimalsSO table;
    ASSERT_TRUE(table.DoSomethingWithTheData(everySpecies()));
    const auto shown = table.getListOfAnimalStructByDisplayId();
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(Constants::NUMBER_OF_CIV_TYPE));
    // CRODODILE and CHICKEN share place 0, and the rows give CHICKEN first. Sorting by place while
    // keeping the order of the rows would swap them, so ties have to be settled by species.
    EXPECT_EQ(shown[0].civType, Civ::CRODODILE);
    EXPECT_EQ(shown[1].civType, Civ::CHICKEN);
    EXPECT_EQ(shown[15].civType, Civ::PENGUIN);
    EXPECT_EQ(table.getDisplayId(Civ::BEAR), 1);
}

TEST(AnimalsSOImport, ASpeciesMissingTwiceOrWithoutFavouritesIsRefused)
{
    AnimalsSO table;
    ASSERT_TRUE(table.DoSomethingWithTheData(everySpecies()));
    auto missing = everySpecies();
    missing.erase(3);
    auto twice = everySpecies();
    // Row 0 is already PENGUIN, so the name now stands twice while there are still 16 rows;
    // counting rows would not find this.
    twice[1]["Name"] = "PENGUIN";
    auto empty = everySpecies();
    empty[4]["FavResources"] = "";
    auto noGround = everySpecies();
    // Index 2 is reported as row 3, because the messages count from 1. Unlike the absent survival
    // column, which reads 0, this column is required.
    noGround[2].erase("GroundTypePref");
    const struct {
        const char* name;
        json rows;
        const char* report;
    } cases[] = {
        {"a species missing", missing, "15 species for 16"},
        {"a species twice", twice, "PENGUIN is given twice"},
        {"no favoured resource", empty, "a species needs at least one resource here"},
        {"no preferred ground", noGround, "row 3, column \"GroundTypePref\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(table.DoSomethingWithTheData(c.rows));
        EXPECT_TRUE(log.contains(c.report));
        // The table was filled before the loop, so a size of 16 after each refusal shows that the
        // earlier rows were not dropped.
        EXPECT_EQ(table.listOfAnimalStruct.size(), static_cast<std::size_t>(Constants::NUMBER_OF_CIV_TYPE));
    }
    LogCapture log;
    EXPECT_EQ(AnimalsSO().getAnimalStruct(Civ::BEAR).civType, Civ::NONE) << "an empty table gives an empty row";
    EXPECT_TRUE(log.contains("The species table is empty"));
}
