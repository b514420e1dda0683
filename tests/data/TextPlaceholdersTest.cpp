// The shipped texts whose callers fill placeholders carry exactly those placeholders, in every language: a text
// without its "{0}" shows the player an offer without its goods, one with a "{2}" nobody fills shows the brace.
#include "data/LocalisationKeys.h"
#include "data/TextDataSO.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using json = nlohmann::json;
using Placeholders = std::set<std::string>;

json shipped(const char* pFile)
{
    std::ifstream in(std::string(ORBOLITH_TEST_ASSETS) + "/data/" + pFile);
    return json::parse(in, nullptr, false);
}

Placeholders placeholdersIn(const std::string& pText)
{
    static const std::regex placeholder(R"(\{[0-9]+\})");
    Placeholders found;
    for (auto it = std::sregex_iterator(pText.begin(), pText.end(), placeholder); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

struct Filled {
    std::string key;
    Placeholders placeholders;
};

// Each key with what its caller puts in.
std::vector<Filled> filledTexts()
{
    std::vector<Filled> texts = {
        // The offer popup: {0} the first offer's reward.
        {"task_faction_commerce", {"{0}"}},
        // A trade offer as a task: {0} what it asks, {1} its reward.
        {"task_faction_description", {"{0}", "{1}"}},
        // An offer's accept button: {0} what it asks.
        {"task_faction_ok", {"{0}"}},
        // The faction popups: {0} the faction's name.
        {"faction_attack", {"{0}"}},
        {"faction_abandon", {"{0}"}},
        {"faction_killed", {"{0}"}},
        // The colonising faction's notice: {0} its name.
        {"EVENT_FACTION_ACTION_COLONIZE", {"{0}"}},
        // A slot's bubble: {0} the missing resource.
        {"not_enough_resource_for_recipe", {"{0}"}},
    };
    // A faction's request from the task table: {0} what it asks, {1} its reward.
    for (const json& row : shipped("TaskAdminsData.json")) {
        texts.push_back({row.at("Text").get<std::string>(), {"{0}", "{1}"}});
    }
    // A slot's bubble over a resource made for the first time: {0} the resource.
    for (int type = 0; type < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++type) {
        texts.push_back({LocalisationKeys::resourceDiscovered(static_cast<Constants::RESOURCE_TYPES>(type)), {"{0}"}});
    }
    return texts;
}

TEST(TextPlaceholdersTest, EveryFilledTextHasItsPlaceholdersAndNoOthersInTheFourLanguages)
{
    TextDataSO table;
    ASSERT_TRUE(table.DoSomethingWithTheData(shipped("textDataBase.json")));
    for (const Filled& filled : filledTexts()) {
        SCOPED_TRACE(filled.key);
        const TextDataSO::LanguageStruct* row = table.find(filled.key);
        ASSERT_NE(row, nullptr) << "no text";
        const std::pair<const char*, const std::string*> languages[] = {
            {"English", &row->en}, {"French", &row->fr}, {"Russian", &row->ru}, {"Spanish", &row->es}};
        for (const auto& [language, text] : languages) {
            EXPECT_EQ(placeholdersIn(*text), filled.placeholders) << language << ": " << *text;
        }
    }
}

TEST(TextPlaceholdersTest, APlaceholderIsFoundWhereverItStands)
{
    EXPECT_EQ(placeholdersIn("{0}"), Placeholders{"{0}"});
    EXPECT_EQ(placeholdersIn("gather {0} to get {1}, {1} again"), (Placeholders{"{0}", "{1}"}));
    EXPECT_EQ(placeholdersIn("{TITLE} and { 0 } and {}"), Placeholders{});
    EXPECT_EQ(placeholdersIn("{12}"), Placeholders{"{12}"});
}

}  // namespace
