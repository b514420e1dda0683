/*
 * Checks the single-row table that names the game's templates, pictures, colours and materials.
 * Most tests take the shipped row, change one thing in memory, and pass it to the loader, which
 * fills a table or refuses the row whole, or to the static checker, which returns the number of
 * doubts and logs them. The checker is the stricter of the two: it also compares list sizes with
 * enumerations and looks for picture files. A further test scans the game's sources, so that
 * picture names stay in the record where the checker can see them.
 */
#include "data/PrefabSO.h"

#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/render/Sprite.h"
#include "platform/ui/SpriteSheets.h"
#include "support/GameSources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using engine::LogCapture;
using json = nlohmann::json;

namespace {

// The shipped row with those three lists in place of its own, so the fields this test does not name are good ones.
json row(const char* pClouds, const char* pAtmospheres, const char* pColours)
{
    // Goes through the asset root, so SetUp must have run; the file is parsed afresh on each call
    // and one test's edits never reach another.
    std::ifstream shipped(engine::Assets::path("data/PrefabSO.json"));
    json rows = json::parse(shipped);
    json& one = rows.front();
    one["cloudView"] = json::parse(pClouds);
    one["atmosphere"] = json::parse(pAtmospheres);
    one["atmosphereColor"] = json::parse(pColours);
    return rows;
}

// Position is the preset's number, from frozen to scorched, so HOT picks the fourth entry. The
// checker wants exactly five.
constexpr const char* FIVE_HALOS = R"(["planet/atmosphere_frozen", "planet/atmosphere_cold",
    "planet/atmosphere_temperate", "planet/atmosphere_hot", "planet/atmosphere_scorched"])";
// Five different values, so a lookup that is off by one place gives a visibly wrong colour.
constexpr const char* FIVE_COLOURS = R"(["000001", "000002", "000003", "000004", "000005"])";

class PrefabSOTest : public ::testing::Test {
protected:
    // The tests work on the real game data, so ORBOLITH_ASSETS has to name its folder before they
    // start.
    void SetUp() override { engine::Assets::setRoot(std::getenv("ORBOLITH_ASSETS")); }
    // Loading a table also fills a shared sprite sheet with the resource icons; clearing it keeps
    // one test's icons out of the next.
    void TearDown() override { engine::SpriteSheets::clear(); }
};

TEST_F(PrefabSOTest, ARowGivesTheTemplatesAndEachPresetsHaloAndSky)
{
    PrefabSO table;
    ASSERT_TRUE(table.loadAuthoredPrefabs(row(R"(["CloudView"])", FIVE_HALOS, FIVE_COLOURS)));
    EXPECT_EQ(table.slotsView, "SlotView");
    EXPECT_EQ(table.cloudViewOf(Constants::PLANET_CYCLE::WATER), "CloudView");
    EXPECT_EQ(table.cloudViewOf(Constants::PLANET_CYCLE::NONE), "") << "no cycle, no clouds";
    EXPECT_EQ(table.atmosphereOf(Constants::PLANET_GRAPHICAL_PRESET::HOT), "planet/atmosphere_hot");
    // HOT_DEAD is the fifth preset: it takes "000005", which read as hexadecimal is 5.
    EXPECT_EQ(table.atmosphereColorOf(Constants::PLANET_GRAPHICAL_PRESET::HOT_DEAD), engine::Color::hex(5));
    EXPECT_EQ(PrefabSO::checkAuthoredRows(row(R"(["CloudView"])", FIVE_HALOS, FIVE_COLOURS), "t"), 0);
}

TEST_F(PrefabSOTest, ABrokenRowIsRefusedAndTheTableKept)
{
    PrefabSO table;
    ASSERT_TRUE(table.loadAuthoredPrefabs(row(R"(["CloudView"])", FIVE_HALOS, FIVE_COLOURS)));
    struct Case {
        const char* name;
        json rows;
        const char* said;
    };
    // These are faults the loader itself must stop: the wrong shape, a value that cannot be read,
    // or a required list left out. One table serves all four, so a refusal that changed it would
    // show in the later cases too.
    const Case cases[] = {
        {"not a row", json::parse(R"({"slotsView": "SlotView"})"), "not one row"},
        {"two rows", json::parse(R"([{}, {}])"), "not one row"},
        {"a bad colour", row(R"(["CloudView"])", FIVE_HALOS, R"(["red"])"), "six hexadecimal digits"},
        {"a missing list", json::parse(R"([{"slotsView": "SlotView", "civView": "CivView", "windView": "W"}])"),
         "cloudView"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(table.loadAuthoredPrefabs(c.rows, "PrefabSO"));
        EXPECT_TRUE(log.contains(c.said));
        // Five is the count from the good load above; a loader that stored lists before reading
        // the whole row would leave another number.
        EXPECT_EQ(table.atmosphere.size(), 5u) << "the table stays as it was";
    }
}

TEST_F(PrefabSOTest, TheCheckRefusesArraysSizedUnlikeTheirEnumerationAndSpritesWithNoFile)
{
    struct Case {
        const char* name;
        json rows;
        const char* doubt;
    };
    // Each case spoils one thing and leaves the other lists good, because exactly one doubt is
    // expected. The last one must be reported for where its path leads, not as a missing file,
    // since such a file may well exist on the machine.
    const Case cases[] = {
        {"two cloud rings", row(R"(["CloudView", "CloudView"])", FIVE_HALOS, FIVE_COLOURS), "cloudView has 2"},
        {"four halos",
         row(R"(["CloudView"])", R"(["planet/atmosphere_frozen", "planet/atmosphere_cold",
            "planet/atmosphere_temperate", "planet/atmosphere_hot"])",
             FIVE_COLOURS),
         "atmosphere has 4"},
        {"six skies", row(R"(["CloudView"])", FIVE_HALOS, R"(["1", "2", "3", "4", "5", "6"])"),
         "atmosphereColor has 6"},
        {"a halo with no file",
         row(R"(["CloudView"])", R"(["planet/atmosphere_frozen", "planet/atmosphere_cold",
            "planet/atmosphere_temperate", "planet/atmosphere_hot", "planet/no_such_halo"])",
             FIVE_COLOURS),
         "planet/no_such_halo has no file"},
        {"a halo outside the data",
         row(R"(["CloudView"])", R"(["planet/atmosphere_frozen", "planet/atmosphere_cold",
            "planet/atmosphere_temperate", "planet/atmosphere_hot", "../../../etc/passwd"])",
             FIVE_COLOURS),
         "names a file outside the game's data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_EQ(PrefabSO::checkAuthoredRows(c.rows, "PrefabSO"), 1);
        EXPECT_TRUE(log.contains(c.doubt)) << c.doubt;
    }
}

// resources and bubbles

TEST_F(PrefabSOTest, TheResourceIconsBecomeTheInlineSheetByTypeNumber)
{
    PrefabSO table;
    ASSERT_TRUE(table.loadAuthoredPrefabs(row(R"(["CloudView"])", FIVE_HALOS, FIVE_COLOURS)));
    EXPECT_EQ(table.resourceIconOf(Constants::RESOURCE_TYPES::COPPER), "resources/copper");
    EXPECT_EQ(table.resourceIconOf(Constants::RESOURCE_TYPES::NONE), "");
    EXPECT_EQ(table.bubbleStateIconOf(Constants::BUBBLE_INFO_STATES::EMPTY_SLOT_SOLID), "hud/bubble_solid_exhausted");
    EXPECT_EQ(table.feedBackResource, "FeedbackResource");
    // Walks the enumeration rather than a written list, so a type added later is tested without
    // touching this. NONE has no icon and is skipped.
    for (const auto& type : Constants::members<Constants::RESOURCE_TYPES>()) {
        if (type.value == Constants::RESOURCE_TYPES::NONE) {
            continue;
        }
        SCOPED_TRACE(type.name);
        // The sheet is indexed by the type's number, so the order of the icons in the record has
        // to follow the enumeration.
        const engine::Sprite* picture = engine::SpriteSheets::sprite("icons_ressources", static_cast<int>(type.value));
        ASSERT_NE(picture, nullptr);
        // The file name is the type's name in small letters: COPPER gives "resources/copper". An
        // icon put in the wrong place fails here even though its file exists.
        std::string lower(type.name);
        std::ranges::transform(lower, lower.begin(),
                               [](char pLetter) { return static_cast<char>(std::tolower(pLetter)); });
        EXPECT_EQ(picture->name, "resources/" + lower) << "each icon file is named after its type";
    }
}

TEST_F(PrefabSOTest, TheCheckWantsAnIconPerTypeAStateIconPerReasonAndABodyPerSpecies)
{
    // Puts one value in place of a field of an otherwise good row, so the doubt looked for comes
    // from that field.
    const auto with = [](const char* pField, json pValue) {
        json rows = row(R"(["CloudView"])", FIVE_HALOS, FIVE_COLOURS);
        rows.front()[pField] = std::move(pValue);
        return rows;
    };
    json icons = row(R"(["CloudView"])", FIVE_HALOS, FIVE_COLOURS).front()["resourcesIcons"];
    json fewer = icons;
    // Drops the last icon. The message then counts 32, so a full list has 33.
    fewer.erase(fewer.size() - 1);
    json missing = icons;
    // Replaces an entry instead of removing one: the count stays right and only the file is in
    // doubt.
    missing[3] = "resources/no_such_icon";
    const struct {
        const char* name;
        json rows;
        const char* doubt;
    } cases[] = {
        {"32 icons", with("resourcesIcons", fewer), "resourcesIcons has 32"},
        {"an icon with no file", with("resourcesIcons", missing), "resources/no_such_icon has no file"},
        {"four state icons", with("bubbleStateIcons", json::parse(R"(["a", "b", "c", "d"])")),
         "bubbleStateIcons has 4"},
        {"no bodies", with("npcBodySprites", json::array()), "npcBodySprites has 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // At least one, not exactly one: a case can raise several doubts, as the state icons do
        // when they are both too few and invented names.
        EXPECT_GE(PrefabSO::checkAuthoredRows(c.rows, "PrefabSO"), 1);
        EXPECT_TRUE(log.contains(c.doubt)) << c.doubt;
    }
}

// The shipped row with one entry of its slots-and-structures block changed.
json shippedWith(const std::function<void(json&)>& pChange)
{
    std::ifstream in(std::string(std::getenv("ORBOLITH_ASSETS")) + "/data/PrefabSO.json");
    json rows = json::parse(in);
    // The change gets the row by reference and edits it in place before the rows are returned; an
    // empty change gives the shipped data as it is.
    pChange(rows.front());
    return rows;
}

TEST_F(PrefabSOTest, TheShippedSlotsAndStructuresReadWithTheirMaterialsAndPassTheCheck)
{
    const json rows = shippedWith([](json&) {});
    PrefabSO table;
    ASSERT_TRUE(table.loadAuthoredPrefabs(rows));
    // One row of natural structures per kind of ground, with NONE left out: it gets a null pointer
    // below.
    EXPECT_EQ(table.naturalStructures.size(), static_cast<std::size_t>(PrefabSO::GROUNDS));
    EXPECT_EQ(table.structureViewOf(Constants::STRUCTURE_NAMES::HOUSE), "Structure_HOUSE");
    EXPECT_EQ(table.structureSpritesOf(Constants::STRUCTURE_NAMES::HOUSE).size(), 3u);
    // An artificial ground has a row but no background pictures, so an empty list is a valid value
    // here and differs from having no row at all.
    EXPECT_EQ(table.groundRow(Constants::GROUND_TYPE::ARTIFICIAL)->bgSlotSprite.size(), 0u);
    EXPECT_EQ(table.whiteSpriteMaterial, engine::Material::solidWhite());
    EXPECT_EQ(table.greenSoftSpriteMaterial, engine::Material::softGreen());
    EXPECT_EQ(table.groundRow(Constants::GROUND_TYPE::NONE), nullptr);
    EXPECT_EQ(PrefabSO::checkAuthoredRows(rows, "PrefabSO"), 0);
}

TEST_F(PrefabSOTest, TheCheckRefusesABlockSizedUnlikeItsEnumerationsOrNamingMissingPictures)
{
    struct Case {
        const char* name;
        std::function<void(json&)> change;
        const char* doubt;
    };
    // The changes run on a fresh copy of the shipped row, which passes with 0 doubts, so the
    // single doubt expected is the one the case put in. Taking the first body off leaves 15, one
    // short of the 16 species.
    const Case cases[] = {
        {"a species short", [](json& pRow) { pRow["npcBodySprites"].erase(0); }, "npcBodySprites has 15 entries"},
        {"a missing picture", [](json& pRow) { pRow["spaceSuit"][1] = "civs/no_such_suit"; },
         "has no file sprites/civs/no_such_suit.svg"},
        {"outside the data", [](json& pRow) { pRow["workerMarker"] = "../../secret"; }, "outside the game's data"},
        {"a ground without trees", [](json& pRow) { pRow["naturalStructures"][0]["tree"] = json::array(); },
         "FERTILE has no tree picture"},
        {"an unknown material", [](json& pRow) { pRow["materials"]["red"] = "glowing"; },
         "\"glowing\" is not a material preset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_EQ(PrefabSO::checkAuthoredRows(shippedWith(c.change), "PrefabSO"), 1);
        EXPECT_TRUE(log.contains(c.doubt)) << c.doubt;
    }
    PrefabSO table;
    ASSERT_TRUE(table.loadAuthoredPrefabs(shippedWith([](json&) {})));
    LogCapture log;
    // An unknown material stops the loader as well as the checker, and the materials loaded just
    // before must survive it.
    EXPECT_FALSE(table.loadAuthoredPrefabs(shippedWith([](json& pRow) { pRow["materials"]["red"] = "glowing"; })));
    EXPECT_EQ(table.redSpriteMaterial, engine::Material::solidRed()) << "the row refused whole";
}

}  // namespace

TEST_F(PrefabSOTest, TheRingMenusPicturesReadInPairsAndTheCheckRefusesAShortOrMissingOne)
{
    PrefabSO table;
    ASSERT_TRUE(table.loadAuthoredPrefabs(shippedWith([](json&) {})));
    EXPECT_EQ(table.menuSlotSpriteOf(Constants::CIRCLE_MENU_BUTTON_TYPES::CLOSE), "hud/ring/close");
    EXPECT_EQ(table.menuSlotSpriteOf(Constants::CIRCLE_MENU_BUTTON_TYPES::MENU_WAR), "hud/ring/category_war");
    // Each figure has two pictures, one for present and one for absent, so six figures, numbered 0
    // to 5, need 12 entries. Figure 6 falls outside and gives an empty name rather than reading
    // past the list.
    EXPECT_EQ(table.homeResourceIconOf(3, true), "hud/home/shield_present");
    EXPECT_EQ(table.homeResourceIconOf(5, false), "hud/home/regeneration_absent");
    EXPECT_EQ(table.homeResourceIconOf(6, true), "") << "six figures in pairs";
    EXPECT_EQ(table.homeScoreIcon, "hud/home/score") << "and the score's own";
    EXPECT_EQ(table.bigSpriteFactionOf(static_cast<int>(Constants::CIV_TYPES::CRODODILE)), "portraits/crododile");
    // A number below the first species also gives an empty name, so callers may pass -1.
    EXPECT_EQ(table.bigSpriteFactionOf(-1), "");
    struct Case {
        const char* name;
        std::function<void(json&)> change;
        const char* doubt;
    };
    // Removing one entry shows the full counts: 17 is one short of 18 ring kinds, and 11 breaks
    // the last present and absent pair.
    const Case cases[] = {
        {"a ring kind short", [](json& pRow) { pRow["menuSlotSprites"].erase(0); }, "menuSlotSprites has 17"},
        {"an odd home icon", [](json& pRow) { pRow["menuHomeResourceIcon"].erase(11); }, "menuHomeResourceIcon has 11"},
        {"a portrait with no file", [](json& pRow) { pRow["bigSpriteFaction"][2] = "portraits/no_such_bear"; },
         "portraits/no_such_bear has no file"},
        {"no cursor", [](json& pRow) { pRow.erase("ringCursor"); }, "ringCursor is missing"},
        {"no score icon", [](json& pRow) { pRow.erase("homeScoreIcon"); }, "homeScoreIcon is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_EQ(PrefabSO::checkAuthoredRows(shippedWith(c.change), "PrefabSO"), 1);
        EXPECT_TRUE(log.contains(c.doubt)) << c.doubt;
    }
}

namespace {

// The first picture a field names: the field itself, or the first entry of its list.
json& firstPicture(json& pField)
{
    // Returns a reference into the row, so assigning to the result changes the row itself. A list
    // passed here must have at least one entry.
    return pField.is_array() ? pField.front() : pField;
}

}  // namespace

TEST_F(PrefabSOTest, EveryBlockIsRefusedWhenItNamesAPictureNotShipped)
{
    // Written out, not drawn from the record's own lists, so a picture read outside them is reached too.
    const struct {
        std::string_view block;
        const char* field;
    } cases[] = {
        {"planet", "atmosphere"},
        {"planet", "parallaxStars"},
        {"planet", "windStreak"},
        {"resources and bubbles", "bubbleSprite"},
        {"resources and bubbles", "npcBodySprites"},
        {"popups and screens", "titleBackground"},
        {"popups and screens", "tutoSprite"},
        {"title", "scenarioIconCompleted"},
        {"title", "rankIcon"},
        {"title", "arrowNext"},
        {"slots and structures", "gaugeFill"},
        {"slots and structures", "spriteTool"},
        {"ring menus", "ringHoldRing"},
        {"ring menus", "menuHomeResourceIcon"},
        {"species pages", "bigIconFaction"},
        {"species pages", "bigSlotSprite"},
        {"hud", "popupPanel"},
        {"hud", "trendDown"},
        {"end screens and bottom bar", "rankBadge"},
        {"structure panel", "infoPanel"},
        {"structure panel", "infoTabs"},
        {"research and ascension", "researchIcon"},
        {"research and ascension", "ascensionGaugeFill"},
        {"map", "miniPlanet"},
        {"map", "asteroidExplosion"},
        {"resource blocks and crates", "blocScienceSprite"},
        {"resource blocks and crates", "crateSprite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        LogCapture log;
        // at() throws when the field does not exist, so a case whose field was renamed in the
        // record fails, where [] would quietly add a new field.
        const json rows = shippedWith([&](json& pRow) { firstPicture(pRow.at(c.field)) = "hud/no_such_picture"; });
        EXPECT_EQ(PrefabSO::checkAuthoredRows(rows, "PrefabSO"), 1);
        EXPECT_TRUE(log.contains("hud/no_such_picture has no file sprites/hud/no_such_picture.svg"));
    }
    // The reverse direction: the cases are written by hand, so a block added to the record without
    // a case of its own is reported here.
    for (const PrefabSO::Block& block : PrefabSO::blocks()) {
        EXPECT_TRUE(std::ranges::any_of(cases, [&](const auto& pCase) { return pCase.block == block.name; }))
            << "no case names a picture of the block " << block.name;
    }
}

TEST_F(PrefabSOTest, ARecordLackingAnyPictureOfAnyBlockIsRefusedByTheCheckAndTheGame)
{
    for (const PrefabSO::Block& block : PrefabSO::blocks()) {
        for (const PrefabSO::Picture& picture : block.pictures) {
            SCOPED_TRACE(picture.key);
            // The row is read again for each picture, so only one key is absent at a time and the
            // count stays at 1.
            const json rows = shippedWith([&](json& pRow) { pRow.erase(picture.key); });
            LogCapture log;
            EXPECT_EQ(PrefabSO::checkAuthoredRows(rows, "PrefabSO"), 1);
            EXPECT_TRUE(log.contains(std::string(picture.key) + " is missing from the " + std::string(block.name)));
            // A new table, not a loaded one: if it is still empty after the refusal, nothing was
            // stored on the way.
            PrefabSO table;
            EXPECT_FALSE(table.loadAuthoredPrefabs(rows));
            EXPECT_TRUE(table.atmosphere.empty()) << "the row refused whole";
        }
    }
}

namespace {

// The string literals of one line of C++, outside comments; raw strings and character literals are taken as
// plain text, which is all the view sources use.
std::vector<std::string> literalsOf(std::string_view pLine)
{
    std::vector<std::string> found;
    // The position here is always outside a string, because the inner loop below consumes each one
    // whole; a "//" within a string therefore does not end the scan.
    for (std::size_t at = 0; at < pLine.size(); ++at) {
        if (pLine.compare(at, 2, "//") == 0) {
            break;
        }
        if (pLine[at] == '\'') {
            // Steps over a character literal so that '"' does not open a string. The search starts
            // past the content: at + 2 finds the end of 'a', and at + 3 is needed for '\'', where
            // at + 2 is the escaped quote itself. With no closing quote the scan goes to the end
            // of the line.
            const bool escaped = at + 1 < pLine.size() && pLine[at + 1] == '\\';
            at = std::min(pLine.find('\'', at + (escaped ? 3 : 2)), pLine.size());
            continue;
        }
        if (pLine[at] != '"') {
            continue;
        }
        std::string literal;
        for (++at; at < pLine.size() && pLine[at] != '"'; ++at) {
            // Skips the backslash and keeps the next character, so an escaped quote becomes part
            // of the text and does not close it.
            if (pLine[at] == '\\' && at + 1 < pLine.size()) {
                ++at;
            }
            literal += pLine[at];
        }
        found.push_back(std::move(literal));
    }
    return found;
}

// A literal that is a shipped picture's name, or the folder of shipped pictures a name is built in.
bool namesAPicture(const std::string& pLiteral)
{
    // front() and back() need at least one character. A leading slash is refused because joining
    // an absolute path drops what stands before it: "/" would test the root of the disk, which is
    // a folder, and count as a picture.
    if (pLiteral.empty() || pLiteral.front() == '/') {
        return false;
    }
    // With an error code the file queries answer false when a lookup fails, so an odd literal does
    // not throw and end the scan.
    std::error_code error;
    const auto sprites = std::filesystem::path(engine::Assets::root()) / "sprites";
    // Catches names put together at run time: "hud/home/" is no file, but what gets added to it
    // would be a picture name.
    if (pLiteral.back() == '/') {
        return std::filesystem::is_directory(sprites / pLiteral, error);
    }
    // The sprite works out the path from the name, so a literal counts as a picture by the same
    // rule the game uses to find one.
    return std::filesystem::is_regular_file(
        std::filesystem::path(engine::Assets::root()) / engine::Sprite{.name = pLiteral}.assetPath(), error);
}

std::vector<std::string> picturesWrittenIn(std::string_view pLine)
{
    std::vector<std::string> found;
    for (auto& literal : literalsOf(pLine)) {
        if (namesAPicture(literal)) {
            found.push_back(std::move(literal));
        }
    }
    return found;
}

}  // namespace

TEST_F(PrefabSOTest, APictureNameWrittenInCodeIsCaughtAndNoneIsLeftInTheSources)
{
    // The samples come first because the scan of the sources expects to find nothing, which would
    // also be the result of a scan that catches nothing. They cover several names on one line, a
    // folder prefix, an escaped quote, a comment, a quote character and a name with no file.
    const struct {
        const char* line;
        std::vector<std::string> caught;
    } lines[] = {
        {R"(    auto& sprite = puff.addComponent<engine::SpriteRenderer>(engine::Sprite{.name = "planet/cloud_puff"});)",
         {"planet/cloud_puff"}},
        {R"(    sprite(star, "planet/star_effect", -50);)", {"planet/star_effect"}},
        {R"(    static const char* const LAYERS[] = {"planet/stars_far", "Parallax", "planet/stars_near"};)",
         {"planet/stars_far", "planet/stars_near"}},
        {R"(    icon.name = std::string("hud/home/") + figure + "_present";)", {"hud/home/"}},
        {R"(    background.addComponent<engine::SpriteRenderer>(engine::Sprite{.name = "title_background"});)",
         {"title_background"}},
        {R"(    label.setText("hud/bubble \" quoted"); // "hud/bubble" in a comment)", {}},
        {R"(    const char quote = '"'; image("hud/popup_panel");)", {"hud/popup_panel"}},
        {R"(    log("planet/no_such_picture");)", {}},
    };
    for (const auto& c : lines) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(picturesWrittenIn(c.line), c.caught);
    }

    // The whole game, not only the view folders: a picture named anywhere but in the record escapes the check.
    std::vector<std::string> written;
    test::eachSourceLine([&written](const std::string& pLine, const std::string& pWhere) {
        for (const auto& picture : picturesWrittenIn(pLine)) {
            written.push_back(pWhere + " names " + picture);
        }
    });
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // each place and the picture it names.
    EXPECT_EQ(written, std::vector<std::string>{}) << "name these pictures in assets/data/PrefabSO.json";
}

TEST_F(PrefabSOTest, EachResearchNotionCategoryAchievementAndObjectiveIconIsAPictureOfItsOwn)
{
    std::ifstream shipped(engine::Assets::path("data/PrefabSO.json"));
    PrefabSO table;
    ASSERT_TRUE(table.loadAuthoredPrefabs(json::parse(shipped)));
    const struct {
        const char* name;
        const std::vector<std::string>* icons;
    } lists[] = {
        {"research", &table.researchIcon},
        {"notion", &table.notionIcons},
        {"category", &table.encyclopediaCategoryIcons},
        {"achievement", &table.achievementIcons},
        {"victory option", &table.scenarioObjectiveSprite},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.name);
        // An empty list would pass the loop below without checking anything.
        ASSERT_FALSE(list.icons->empty());
        // New sets for each list: names and drawings must differ within a list, while two lists
        // may share one.
        std::set<std::string> names;
        std::set<std::string> drawings;
        for (const std::string& icon : *list.icons) {
            std::ifstream file(engine::Assets::path("sprites/" + icon + ".svg"), std::ios::binary);
            // Reads the whole file as bytes. A file that cannot be opened gives an empty text and
            // fails the next check.
            const std::string drawing{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
            EXPECT_FALSE(drawing.empty()) << icon;
            EXPECT_TRUE(names.insert(icon).second) << icon << " named twice";
            // Catches a picture copied under a second name, which the check on names alone would
            // let through.
            EXPECT_TRUE(drawings.insert(drawing).second) << icon << " draws the same as another";
        }
    }
}

TEST_F(PrefabSOTest, EveryResourceHasABlockColourToldApartFromEveryOther)
{
    PrefabSO table;
    ASSERT_TRUE(table.loadAuthoredPrefabs(shippedWith([](json&) {})));
    // The loop below takes type numbers from 0 up to this count as places in the colour list, so
    // the sizes must agree first.
    ASSERT_EQ(table.primaryResourceColor.size(), static_cast<std::size_t>(Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES));
    // The weighted distance that follows the eye better than plain RGB; below 60 two blocks read as one at a glance.
    const auto distance = [](engine::Color pA, engine::Color pB) {
        // Mean red on a scale of 0 to 255. It moves weight between red and blue, while green keeps
        // 4: two colours that differ only by 30 steps of green are sqrt(4 x 900) = 60 apart, just
        // enough to pass.
        const float r = (pA.r + pB.r) * 255 / 2;
        const float dr = (pA.r - pB.r) * 255, dg = (pA.g - pB.g) * 255, db = (pA.b - pB.b) * 255;
        return std::sqrt((2 + r / 256) * dr * dr + 4 * dg * dg + (2 + (255 - r) / 256) * db * db);
    };
    for (int a = 0; a < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++a) {
        // Starting after a compares each pair once and never a colour with itself, whose distance
        // of 0 would fail.
        for (int b = a + 1; b < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++b) {
            const auto ta = static_cast<Constants::RESOURCE_TYPES>(a);
            const auto tb = static_cast<Constants::RESOURCE_TYPES>(b);
            EXPECT_GE(distance(table.primaryResourceColorOf(ta), table.primaryResourceColorOf(tb)), 60)
                << Constants::toName(ta) << " and " << Constants::toName(tb);
        }
    }
    EXPECT_EQ(table.primaryResourceColorOf(Constants::RESOURCE_TYPES::NONE), engine::Color::white());
}

TEST_F(PrefabSOTest, TheBlockRulesAreReadWholeOrRefused)
{
    PrefabSO table;
    ASSERT_TRUE(table.loadAuthoredPrefabs(shippedWith([](json&) {})));
    // Divisors run from large to small, and the list of scales is as long, with one size for each
    // block value: 1000 is drawn at 50 and 1 at 10.
    EXPECT_EQ(table.blocs.divisors, (std::vector<int>{1000, 100, 50, 10, 5, 1}));
    EXPECT_EQ(table.blocs.scales, (std::vector<int>{50, 30, 25, 20, 15, 10}));
    EXPECT_EQ(table.blocs.pushY, (std::array<int, 2>{150, 199}));
    EXPECT_FLOAT_EQ(table.blocs.lifetime, 4.5f);
    EXPECT_EQ(table.resourceBloc, "ResourceBloc");
    EXPECT_EQ(table.BonusResource, "BonusResource");
    const struct {
        const char* what;
        std::function<void(json&)> change;
    } refused[] = {
        {"no rules", [](json& pRow) { pRow.erase("blocs"); }},
        {"a number missing", [](json& pRow) { pRow["blocs"].erase("lifetime"); }},
        {"a number of text", [](json& pRow) { pRow["blocs"]["unit"] = "small"; }},
        {"a negative time", [](json& pRow) { pRow["blocs"]["shrinkAfter"] = -1; }},
        {"a range upside down",
         [](json& pRow) {
             pRow["blocs"]["pushY"] = json::array({199, 150});
         }},
        {"a divisor of 0", [](json& pRow) { pRow["blocs"]["divisors"][2] = 0; }},
        {"more scales than divisors", [](json& pRow) { pRow["blocs"]["scales"].push_back(5); }},
        {"a colour that is no colour", [](json& pRow) { pRow["primaryResourceColor"][3] = "gold"; }},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        // A copy for each case, so the loaded table stays whole for comparison and for the last
        // part of the test.
        PrefabSO kept = table;
        EXPECT_FALSE(kept.loadAuthoredPrefabs(shippedWith(c.change)));
        EXPECT_EQ(kept.blocs.divisors, table.blocs.divisors) << "the loaded rules stay";
        EXPECT_GE(PrefabSO::checkAuthoredRows(shippedWith(c.change), "PrefabSO"), 1);
    }
    // Loadable, but a burst would lose what the last divisor leaves: the check says so.
    const json lossy = shippedWith([](json& pRow) { pRow["blocs"]["divisors"][5] = 2; });
    LogCapture log;
    EXPECT_TRUE(table.loadAuthoredPrefabs(lossy));
    EXPECT_EQ(PrefabSO::checkAuthoredRows(lossy, "PrefabSO"), 1);
    EXPECT_TRUE(log.contains("blocs.divisors must fall to 1"));
}
