// Every text the map shows is shipped in the four languages, and the greeting keeps the place for the chief's title.
#include "data/Constants.h"
#include "data/LocalisationKeys.h"
#include "data/TextDataSO.h"
#include "model/Faction.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// The fixed keys come first, then those composed from an enum or an index. The composed ones
// follow the counts in Constants, so a type added there demands its text here without an edit.
std::vector<std::string> mapTexts()
{
    std::vector<std::string> keys = {"choose_destination",
                                     "astronomical_unit",
                                     "distance",
                                     "cost_per_civ",
                                     "ASTEROID",
                                     "yes_sir",
                                     "faction_bad",
                                     "VISIT_PLANET",
                                     "SEND_SHIP",
                                     "ATTACK_PLANET",
                                     "TRADE_FACTION",
                                     "GIFT_FACTION",
                                     "select_faction_for_attack"};
    // The enum is walked by casting 0 to the count less one, so its values must stay contiguous
    // from zero.
    for (int kind = 0; kind < Constants::NUMBER_OF_ASTEROID_TYPES; ++kind) {
        keys.push_back(LocalisationKeys::asteroidType(static_cast<Constants::ASTEROID_TYPES>(kind)));
        keys.push_back(LocalisationKeys::asteroidTypeDescription(static_cast<Constants::ASTEROID_TYPES>(kind)));
    }
    for (const auto relationship : {Faction::RELATIONSHIP::WORST_ENEMY, Faction::RELATIONSHIP::NEIGHBOR,
                                    Faction::RELATIONSHIP::FRIEND, Faction::RELATIONSHIP::ALLY}) {
        keys.push_back(LocalisationKeys::relationshipName(Faction::relationshipName(relationship)));
        // Joined from the bare relationship name: "ALLY" gives "HELLO_ALLY".
        keys.push_back(std::string("HELLO_") + Faction::relationshipName(relationship));
    }
    for (int species = 0; species < Constants::NUMBER_OF_CIV_TYPE; ++species) {
        keys.push_back("FACTION_CHIEF_" + std::to_string(species));
    }
    for (int line = 0; line < 6; ++line) {
        keys.push_back("faction_under_attack_" + std::to_string(line));
    }
    return keys;
}

TEST(MapTextsTest, EveryMapTextIsShippedInTheFourLanguages)
{
    std::ifstream in(std::string(ORBOLITH_TEST_ASSETS) + "/data/textDataBase.json");
    TextDataSO table;
    // With exceptions turned off, a missing or malformed file gives a discarded JSON value instead
    // of a throw, and the refusal of the table ends the test here.
    ASSERT_TRUE(table.DoSomethingWithTheData(nlohmann::json::parse(in, nullptr, false)));
    for (const std::string& key : mapTexts()) {
        SCOPED_TRACE(key);
        const TextDataSO::LanguageStruct* row = table.find(key);
        // The row is dereferenced just below, so the first missing key ends the test and the keys
        // after it go unchecked.
        ASSERT_NE(row, nullptr) << "no text";
        for (const std::string* text : {&row->en, &row->fr, &row->ru, &row->es}) {
            EXPECT_FALSE(text->empty());
            // The check runs both ways: "yes_sir" must hold the placeholder in every language, and
            // any other text must not.
            EXPECT_EQ(key == "yes_sir", text->find("{0}") != std::string::npos) << *text;
        }
    }
}

}  // namespace
