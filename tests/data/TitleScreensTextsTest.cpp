// Every text the title's screens, the pause popup, the end screens and the services' panels read exists in the four
// languages of the text table, none empty: keys built at run time included, which the scan of the sources for
// literal keys does not see.

#include "data/AnimalsSO.h"
#include "data/GameDataAssets.h"
#include "data/LocalisationKeys.h"
#include "data/ResearchSO.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The keys the screens read, by the screen that reads them.
std::vector<LocalisationKeys::Use> screenKeys(const GameDataAssets& pAssets)
{
    // A key may be listed more than once, as "CHALLENGE_COMPLETED" is, so that a failure names
    // each screen that shows it.
    std::vector<LocalisationKeys::Use> uses;
    // Takes keys written out as literals; keys built at run time are pushed straight into the list
    // by the loops below.
    const auto add = [&uses](std::initializer_list<const char*> pKeys, const char* pScreen) {
        for (const char* key : pKeys) {
            uses.push_back({key, pScreen});
        }
    };
    add({"TITLE_TOUCH_TO_START", "TITLE_CONTINUE", "TITLE_NEW_GAME", "TITLE_OPTIONS", "TITLE_ENCYCLOPEDIA",
         "TITLE_MODES", "TITLE_CHALLENGES", "TITLE_PLAY", "TITLE_START", "TITLE_BACK", "TITLE_CHOOSE_SPECIES",
         "CHALLENGE_COMPLETED"},
        "the title's menus");
    add({"TITLE_TEAM", "TITLE_ONE_SPECIES", "TEAM_ADD", "START_LOADOUT", "FOOD_AVERAGE", "ASCENTION_AVERAGE",
         "research", "SPECIES_CRITICAL", "SPECIES_BONUS", "SPECIES_PRODUCTION", "SPECIES_RESISTANCE",
         "SPECIES_EVOLUTION", "SPECIES_FOOD"},
        "the start team");
    for (int name = 0; name < LocalisationKeys::ALLIANCE_NAMES; ++name) {
        uses.push_back({LocalisationKeys::allianceName(name), "the start team's name"});
    }
    // The species come from the shipped table and not from a list here, so a species added to that
    // table has its name, story and research names checked without a change to this test.
    for (const auto& species : pAssets.animalsSo->listOfAnimalStruct) {
        uses.push_back({AnimalsSO::nameKey(species.civType), "the species pages"});
        uses.push_back({AnimalsSO::storyKey(species.civType), "the species pages"});
        for (const Constants::RESEARCH_TYPES research : species.researchTypes) {
            // NONE entries are passed over, so the text table needs no research name for them.
            if (research != Constants::RESEARCH_TYPES::NONE) {
                uses.push_back({ResearchSO::nameKey(research), "the species pages"});
            }
        }
    }
    add({"LOADING"}, "the loading view");
    for (int tip = 0; tip < LocalisationKeys::LOADING_TIPS; ++tip) {
        uses.push_back({LocalisationKeys::loadingTip(tip), "the loading view"});
    }
    add({"PAUSE_RESUME", "PAUSE_BACK_TO_TITLE", "OPTIONS_SOUND", "OPTIONS_MUSIC", "OPTIONS_TEMPERATURE",
         "OPTIONS_LANDSCAPE", "OPTIONS_APPLY", "OPTIONS_DECAL_TOP_UI"},
        "the pause popup and the options");
    add({"PAUSE_GIVE_UP", "PAUSE_SHOW_END", "PAUSE_BEST_SCORE"}, "the pause popup's scenario card");
    add({"game_over", "GAME_FINISH", "CHALLENGE_LOST", "CHALLENGE_COMPLETED", "VICTORY_FAILED", "VICTORY_TEXT_TUTO",
         "score", "END_DAYS", "END_ASCENSION", "END_POPULATION", "END_PLANETS", "END_RESEARCH"},
        "the end screens");
    // No member is left out here, unlike the achievements below, so each state of the enum needs a
    // reason text.
    for (const auto& state : Constants::members<Constants::GAMEOVER_STATE>()) {
        uses.push_back({LocalisationKeys::gameOverReason(state.value), "the game-over panel"});
    }
    add({"wind_unit", "astronomical_unit"}, "the planet info bar");
    add({"SERVICES_ACHIEVEMENTS", "SERVICES_LEADERBOARDS", "SERVICES_MORE_GAMES", "SERVICES_NO_GAMES"},
        "the services' panels");
    for (const auto& achievement : Constants::members<Constants::ACHIEVEMENTS>()) {
        if (achievement.value != Constants::ACHIEVEMENTS::NONE) {
            // The key is the enumerator's own name behind a prefix, so renaming an enumerator also
            // changes the key that the text table must hold. The suns below work the same way
            // without a prefix.
            uses.push_back({"ACHIEVEMENT_" + std::string(achievement.name), "the achievements panel"});
        }
    }
    for (const auto& sun : Constants::members<Constants::SUN_TYPES>()) {
        uses.push_back({std::string(sun.name), "the custom game's sun"});
    }
    add({"astronomical_unit"}, "the custom game's distance");
    return uses;
}

// Uses EXPECT for each language, so one run reports all the empty texts of a row. The caller has
// already made sure that the row exists.
void expectFourTexts(const TextDataSO::LanguageStruct& pRow)
{
    EXPECT_FALSE(pRow.en.empty());
    EXPECT_FALSE(pRow.fr.empty());
    EXPECT_FALSE(pRow.ru.empty());
    EXPECT_FALSE(pRow.es.empty());
}

class TitleScreensTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Captures what is logged while the tables load; it lives until SetUp ends, so messages
        // from the test bodies are not caught by it.
        engine::LogCapture quiet;
        mAssets.loadShippedTables();
        ASSERT_FALSE(mAssets.textDataSo->listOfLanguageStruct.empty());
        // With no species the loop over them would collect no keys, and the test would pass
        // without having looked at any. A fatal failure in SetUp keeps the test body from running.
        ASSERT_FALSE(mAssets.animalsSo->listOfAnimalStruct.empty());
    }

    // Each test gets a fixture of its own, so the tables are loaded anew for each one.
    GameDataAssets mAssets;
};

}  // namespace

TEST_F(TitleScreensTextsTest, EveryKeyTheScreensReadHasItsFourTexts)
{
    for (const auto& use : screenKeys(mAssets)) {
        // Adds the key and the screen to any failure in this round, since the checks in
        // expectFourTexts name only the language field.
        SCOPED_TRACE(use.key + " of " + use.user);
        const auto* row = mAssets.textDataSo->find(use.key);
        if (!row) {
            // A missing row is recorded and the loop goes on, so one run lists all missing keys;
            // the continue also keeps the null row from being read.
            ADD_FAILURE() << "no row in the text table";
            continue;
        }
        expectFourTexts(*row);
    }
}

TEST_F(TitleScreensTextsTest, ThePlaceholdersOfTheStartTeamsLinesAreInEveryLanguage)
{
    for (const char* key : {"START_LOADOUT", "FOOD_AVERAGE", "ASCENTION_AVERAGE"}) {
        SCOPED_TRACE(key);
        const auto* row = mAssets.textDataSo->find(key);
        // Fatal, because the row is read on the next line; the keys after a missing one are then
        // not checked.
        ASSERT_NE(row, nullptr);
        for (const std::string* text : {&row->en, &row->fr, &row->ru, &row->es}) {
            // Asks only that "{0}" is there; a further placeholder such as "{1}" would not fail
            // this test.
            EXPECT_NE(text->find("{0}"), std::string::npos) << *text;
        }
    }
}
