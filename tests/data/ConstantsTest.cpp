/*
 * Pins the game's enumerations, the parsers that turn text into their members, and the small rules
 * built on them. A macro list of enumerations drives the general tests, which check names, round
 * trips and the spacing of values, while separate tables fix single values, derived counts, ranks
 * and weapon pairs. The parser tests read the log as well as the result, because an unknown text
 * still returns a valid member.
 */
#include "data/Constants.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using C = Constants;
using engine::LogCapture;

namespace {

// Calls pCheck once per enumeration with its name and member list.
template <class Check>
void forEveryEnumeration(Check&& pCheck)
{
// The list macro applies this to each enumeration; #Enum turns its name into text. Every call
// passes a member list of another type, so the callback needs an auto parameter.
#define ORBOLITH_VISIT(Enum) pCheck(#Enum, C::members<C::Enum>());
    ORBOLITH_GAME_ENUMERATIONS(ORBOLITH_VISIT)
#undef ORBOLITH_VISIT
}

// Names the enumerations whose values are bits. One that is not named here is held to steps of 1,
// so a new flag enumeration must be added or the spacing test fails.
bool isFlagEnumeration(std::string_view pName)
{
    return pName == "PLANET_TAGS" || pName == "VICTORY_OPTION";
}

}  // namespace

TEST(ConstantsEnumerations, EveryMemberConvertsToItsNameAndBack)
{
    int enumerations = 0;
    forEveryEnumeration([&](std::string_view pEnum, auto pMembers) {
        SCOPED_TRACE(std::string(pEnum));
        ++enumerations;
        // The set is new for each enumeration: a name may stand in two enumerations but not twice
        // in one.
        std::set<std::string_view> names;
        for (const auto& member : pMembers) {
            EXPECT_TRUE(names.insert(member.name).second) << member.name << " is declared twice";
            EXPECT_EQ(C::toName(member.value), member.name);
            auto back = C::fromName<decltype(member.value)>(member.name);
            // A fatal failure returns from the lambda only. It keeps the empty optional from being
            // dereferenced below, and the next enumeration is still checked.
            ASSERT_TRUE(back.has_value()) << member.name;
            EXPECT_EQ(*back, member.value) << member.name;
        }
    });
    // Without this count, an enumeration dropped from the macro list would escape the checks
    // unnoticed. It has to change whenever the list grows or shrinks.
    EXPECT_EQ(enumerations, 40);
}

// Values are saved and index tables, so a slip in a list (a skipped or repeated number) would corrupt saves.
TEST(ConstantsEnumerations, ValuesRunConsecutivelyAndFlagsAreSingleBits)
{
    forEveryEnumeration([&](std::string_view pEnum, auto pMembers) {
        SCOPED_TRACE(std::string(pEnum));
        // Starts at 1 because each member is compared with the one before it. The first value is
        // not checked here, so lists that begin at a negative number pass.
        for (std::size_t i = 1; i < pMembers.size(); ++i) {
            const auto previous = static_cast<std::int32_t>(pMembers[i - 1].value);
            const auto value = static_cast<std::int32_t>(pMembers[i].value);
            // Flags must double, as 1, 2, 4 and so on: VERDUROUS at bit 0 leads up to WINDY at
            // 16384, which is bit 14.
            if (isFlagEnumeration(pEnum)) {
                EXPECT_EQ(value, previous * 2) << pMembers[i].name;
            } else {
                EXPECT_EQ(value, previous + 1) << pMembers[i].name;
            }
        }
    });
}

TEST(ConstantsEnumerations, OddSpellingsAndAnchorValuesStayAsSaved)
{
    // The spacing test compares neighbours only, so a list that starts at a wrong number would
    // pass it. One pinned value per list fixes all the others in that list.
    EXPECT_EQ(static_cast<int>(C::CIV_TYPES::CRODODILE), 0);
    EXPECT_EQ(static_cast<int>(C::PROJECTILE_TYPES::CANONBALL), 0);
    EXPECT_EQ(static_cast<int>(C::RESOURCE_TYPES::TREE_SEED), 32);
    EXPECT_EQ(static_cast<int>(C::STRUCTURE_NAMES::SYNTHESIS_REACTOR), 46);
    EXPECT_EQ(static_cast<int>(C::RECIPE_NAMES::REC_SYNTHESIS_2), 44);
    EXPECT_EQ(static_cast<int>(C::RESEARCH_TYPES::SURVIVAL), 25);
    EXPECT_EQ(static_cast<int>(C::PLANET_MATRICE_TYPE::ARTIFICIAL), 24);
    EXPECT_EQ(static_cast<int>(C::PACKID::ANY), -2);
    EXPECT_EQ(static_cast<int>(C::BUBBLE_INFO_STATES::NEW_RESOURCE), -1);
    EXPECT_EQ(static_cast<int>(C::PLANET_TAGS::WINDY), 16384);
    EXPECT_EQ(static_cast<int>(C::VICTORY_OPTION::TAG), 1024);
    // Mineral and metal swap places between the two lists; only names map one to the other.
    EXPECT_EQ(static_cast<int>(C::LOOT_TABLE_TYPES::METAL_ASTEROID), 2);
    EXPECT_EQ(static_cast<int>(C::ASTEROID_TYPES::METAL), 1);
    EXPECT_EQ(C::toName(C::SOLAR_SYSTEM_BACKRGOUND_ELEMENT::NEBULA_SMALL), "NEBULA_SMALL");
    EXPECT_EQ(C::toName(C::ACHIEVEMENTS::KILL_PINATOSAURE_WITH_CHICKEN), "KILL_PINATOSAURE_WITH_CHICKEN");
}

TEST(ConstantsEnumerations, DerivedCounts)
{
    // The counts do not all follow one rule. NUMBER_OF_STRUCTURES is 47, one more than
    // SYNTHESIS_REACTOR at 46, but NUMBER_OF_PLANET_TAG is 14, the index of WINDY itself, and
    // NUMBER_OF_VICTORY_OPTION is 10, the bit of TAG (1024).
    const struct {
        const char* name;
        int value;
        int expected;
    } cases[] = {
        {"NUMBER_OF_PRIMARY_RESOURCE_TYPES", C::NUMBER_OF_PRIMARY_RESOURCE_TYPES, 33},
        {"NUMBER_OF_STRUCTURES", C::NUMBER_OF_STRUCTURES, 47},
        {"NUMBER_OF_STRUCTURE_TYPES", C::NUMBER_OF_STRUCTURE_TYPES, 10},
        {"NUMBER_OF_PLANET_TYPES", C::NUMBER_OF_PLANET_TYPES, 13},
        {"NUMBER_OF_SLOT_NATURAL_STRUCTURE_TYPE", C::NUMBER_OF_SLOT_NATURAL_STRUCTURE_TYPE, 3},
        {"NUMBER_OF_PLANET_MATRICE_TYPE", C::NUMBER_OF_PLANET_MATRICE_TYPE, 25},
        {"NUMBER_OF_CIV_TYPE", C::NUMBER_OF_CIV_TYPE, 16},
        {"NUMBER_OF_RESEARCH_TYPES", C::NUMBER_OF_RESEARCH_TYPES, 34},
        {"ACHIEVEMENTS_NUMBER", C::ACHIEVEMENTS_NUMBER, 16},
        {"NUMBER_OF_ENCYCLOPEDIA_NOTIONS", C::NUMBER_OF_ENCYCLOPEDIA_NOTIONS, 17},
        {"SCENARIO_NUMBER", C::SCENARIO_NUMBER, 17},
        {"NUMBER_OF_PLANET_TAG", C::NUMBER_OF_PLANET_TAG, 14},
        {"NUMBER_OF_VICTORY_OPTION", C::NUMBER_OF_VICTORY_OPTION, 10},
        {"NUMBER_OF_ASTEROID_TYPES", C::NUMBER_OF_ASTEROID_TYPES, 4},
        {"NUMBER_OF_SUN_TYPES", C::NUMBER_OF_SUN_TYPES, 4},
        {"NUMBER_OF_ATMOSPHERE_TYPES", C::NUMBER_OF_ATMOSPHERE_TYPES, 3},
        {"NUMBER_OF_PLANET_CYCLES", C::NUMBER_OF_PLANET_CYCLES, 2},
        {"NB_SCENARIO_MODE", C::NB_SCENARIO_MODE, 5},
        {"NB_SCENARIO_CHALLENGE", C::NB_SCENARIO_CHALLENGE, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value, c.expected);
    }
    // These two counts equal the value or index of a real member. A loop from 0 that stops below
    // the count therefore does not reach MISSION_HUNT or WINDY.
    EXPECT_EQ(static_cast<int>(C::SCENARIO_NAME::MISSION_HUNT), C::SCENARIO_NUMBER);
    EXPECT_EQ(C::getPlanetTagIndex(C::PLANET_TAGS::WINDY), C::NUMBER_OF_PLANET_TAG);
}

TEST(ConstantsEnumerations, OnlySingleFlagsHaveNames)
{
    // Two bits together match no single member, so the name is empty text, and so is the name of a
    // value with no bit set. Code that writes names has to split a combined value first.
    const auto both = C::PLANET_TAGS::VERDUROUS | C::PLANET_TAGS::MINING;
    EXPECT_EQ(C::toName(both), "");
    EXPECT_EQ(C::toName(C::PLANET_TAGS{}), "");
    EXPECT_TRUE(C::hasFlag(both, C::PLANET_TAGS::MINING));
    EXPECT_FALSE(C::hasFlag(both, C::PLANET_TAGS::WINDY));
    EXPECT_FALSE(C::hasFlag(C::VICTORY_OPTION{}, C::VICTORY_OPTION::DESTRUCTOR));
    EXPECT_TRUE(C::hasFlag(C::VICTORY_OPTION::SCORE | C::VICTORY_OPTION::TAG, C::VICTORY_OPTION::TAG));
}

namespace {

// Every member name parses back to its member without a log; an unknown text logs its diagnostic and defaults.
template <class E>
void checkParser(E (*pParse)(std::string_view), E pDefault, const std::string& pDiagnostic)
{
    {
        LogCapture log;
        for (const auto& member : C::members<E>()) {
            EXPECT_EQ(pParse(member.name), member.value) << member.name;
        }
        EXPECT_TRUE(log.entries().empty()) << log.entries().front().message;
    }
    // Empty text counts as unknown like any other and must also give exactly one error.
    for (std::string_view unknown : {"NoSuchName", "", "lowercase"}) {
        LogCapture log;
        EXPECT_EQ(pParse(unknown), pDefault) << unknown;
        // Fatal, because the next lines read the first entry.
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].level, engine::LogLevel::Error);
        // A find from the end limited to position 0 tests whether the message starts with this
        // text. Only the start is compared because some diagnostics add a closing mark after the
        // unknown text.
        EXPECT_EQ(log.entries()[0].message.rfind(pDiagnostic + std::string(unknown), 0), 0u)
            << log.entries()[0].message;
    }
}

}  // namespace

TEST(ConstantsParsers, EveryParserReadsEveryNameAndDefaultsTheRest)
{
    // The default differs from parser to parser and need not be the value 0: the research parser
    // falls back to SURVIVAL, which is 25, and the pack parser to ANY, which is -2. The
    // diagnostics are matched to the letter, including the leading space that two of them do not
    // have.
    checkParser(&C::getAnimalName, C::CIV_TYPES::CRODODILE, " Le nom d'animal est inconnu ");
    checkParser(&C::getGroundType, C::GROUND_TYPE::FERTILE, " Le type de sol est inconnu >");
    checkParser(&C::getReasearchName, C::RESEARCH_TYPES::SURVIVAL, " Le nom de recherche est inconnue ");
    checkParser(&C::getPackId, C::PACKID::ANY, " Le nom du Pack Id est inconnu ");
    checkParser(&C::getENCYCLOPEDIA_NOTIONS, C::ENCYCLOPEDIA_NOTIONS::PRODUCTION,
                " Le nom de ENCYCLOPEDIA_NOTIONS est inconnue ");
    checkParser(&C::getENCYCLOPEDIA_CATEGORY, C::ENCYCLOPEDIA_CATEGORY::ALL,
                " Le nom de ENCYCLOPEDIA_CATEGORY est inconnue ");
    checkParser(&C::getDIFFICULTY, C::DIFFICULTY::EASY, " Le nom de difficulty est inconnue ");
    checkParser(&C::getLootTableType, C::LOOT_TABLE_TYPES::ICE_ASTEROID, " Le nom de LOOT_TABLE_TYPES est inconnue ");
    checkParser(&C::getSunType, C::SUN_TYPES::YELLOW_DWARF, " Le nom de SUN_TYPES est inconnu ");
    checkParser(&C::getResourceState, C::RESOURCE_STATES::SOLID, " Le nom de RESOURCE_STATES est inconnue ");
    checkParser(&C::getResourceType, C::RESOURCE_TYPES::WOOD, " Le nom de RESOURCE_TYPES est inconnue ");
    checkParser(&C::getPlanetMatriceType, C::PLANET_MATRICE_TYPE::TEMPERATE, "Le type de matrice est inconnu >");
    checkParser(&C::getPlanetGraphicalPreset, C::PLANET_GRAPHICAL_PRESET::TEMPERATE,
                "Le type de PLANET_GRAPHICAL_PRESET est inconnu >");
    checkParser(&C::getStructureType, C::STRUCTURE_TYPES::NONE, " Le type de structure est inconnue ");
    checkParser(&C::getStructureName, C::STRUCTURE_NAMES::NAT_FOREST, " Le nom de structure est inconnue ");
    checkParser(&C::getRecipeName, C::RECIPE_NAMES::REC_PAPER, " Le nom de recette est inconnue ");
    checkParser(&C::getTaskType, C::TASK_TYPES::SHIPPING, " Le nom de la tache est inconnue ");
    checkParser(&C::getScenarioName, C::SCENARIO_NAME::RAPID, " Le nom du scenario est inconnu ");
    checkParser(&C::getPlanetTag, C::PLANET_TAGS::VERDUROUS, " Le nom du tag est inconnu ");
    checkParser(&C::getAchievement, C::ACHIEVEMENTS::COLONIZE_ONE_PLANET, " Le nom du ACHIEVEMENTS est inconnu ");
}

TEST(ConstantsParsers, NamesAreExactNotTrimmedNorFolded)
{
    // SURVIVAL is also the default here, so the returned value cannot show whether the text was
    // accepted. The logged diagnostic is what proves that "survival" and the padded texts were
    // refused.
    for (std::string_view text : {"survival", "SURVIVAL ", " SURVIVAL", "Construction"}) {
        SCOPED_TRACE(std::string(text));
        LogCapture log;
        EXPECT_EQ(C::getReasearchName(text), C::RESEARCH_TYPES::SURVIVAL);
        EXPECT_TRUE(log.contains(" Le nom de recherche est inconnue " + std::string(text)));
    }
}

TEST(ConstantsParsers, MarkedDiagnosticsCloseTheTextOnOneLine)
{
    LogCapture log;
    EXPECT_EQ(C::getGroundType("MARSH"), C::GROUND_TYPE::FERTILE);
    ASSERT_EQ(log.entries().size(), 1u);
    // Compares the whole message, unlike the prefix test in checkParser, so the closing mark is
    // covered too.
    EXPECT_EQ(log.entries()[0].message, " Le type de sol est inconnu >MARSH<");
}

TEST(ConstantsRules, RankForABaseOfOneHundred)
{
    // Each limit is tested on both sides. For a base of 100, days 1 to 59 give S, 60 to 69 A, 70
    // to 79 B, 80 to 99 C, and 100 or more D. Zero or negative days give D, not the best rank.
    const struct {
        int days;
        C::RANK rank;
    } cases[] = {{0, C::RANK::D},  {-5, C::RANK::D}, {1, C::RANK::S},   {59, C::RANK::S},
                 {60, C::RANK::A}, {69, C::RANK::A}, {70, C::RANK::B},  {79, C::RANK::B},
                 {80, C::RANK::C}, {99, C::RANK::C}, {100, C::RANK::D}, {150, C::RANK::D}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_EQ(C::getRank(100, c.days), c.rank);
    }
    // The result is the first day on which S is lost: 59 days still give S, 60 give A.
    EXPECT_EQ(C::getMinTurnRank(100), 60);
    EXPECT_EQ(C::getMinTurnRank(0), 0);
    // With a base of 0 no day count can fall under a limit, so even a single day ranks D.
    for (int days : {1, 10, 1000}) {
        EXPECT_EQ(C::getRank(0, days), C::RANK::D) << days;
    }
}

TEST(ConstantsRules, PlanetTagIndexAndValue)
{
    // The index is the position of the bit: 1 gives 0 and 16384, which is 2 to the power 14, gives
    // 14.
    EXPECT_EQ(C::getPlanetTagIndex(C::PLANET_TAGS::VERDUROUS), 0);
    EXPECT_EQ(C::getPlanetTagIndex(C::PLANET_TAGS::WINDY), 14);
    EXPECT_EQ(C::getPlanetTagValue(14), C::PLANET_TAGS::WINDY);
    // A combined value does not give its lowest bit: VERDUROUS is bit 0, yet the index is 10.
    EXPECT_EQ(C::getPlanetTagIndex(C::PLANET_TAGS::MINING | C::PLANET_TAGS::DEAD | C::PLANET_TAGS::VERDUROUS), 10);
    for (const auto& tag : C::members<C::PLANET_TAGS>()) {
        EXPECT_EQ(C::getPlanetTagValue(C::getPlanetTagIndex(tag.value)), tag.value) << tag.name;
    }
    // No tag has no bit to name.
    EXPECT_EQ(C::getPlanetTagIndex(C::PLANET_TAGS{}), -1);
    // -1 is the index of an empty value, so this closes the round trip for it. An index of 31, far
    // beyond WINDY at 14, gives no tag either.
    EXPECT_EQ(C::getPlanetTagValue(-1), C::PLANET_TAGS{});
    EXPECT_EQ(C::getPlanetTagValue(31), C::PLANET_TAGS{});
}

TEST(ConstantsRules, ProjectileWeaponsAndAmmunition)
{
    // Weapon and ammunition do not always share the projectile's name: a laser uses PROB. The last
    // row casts the bare number 7 and expects the MISSILE pair, which is the fallback of both
    // functions.
    const struct {
        C::PROJECTILE_TYPES projectile;
        C::STRUCTURE_NAMES weapon;
        C::RESOURCE_TYPES ammunition;
    } cases[] = {
        {C::PROJECTILE_TYPES::CANONBALL, C::STRUCTURE_NAMES::CANON, C::RESOURCE_TYPES::EXPLOSIVE},
        {C::PROJECTILE_TYPES::MISSILE, C::STRUCTURE_NAMES::MISSILE, C::RESOURCE_TYPES::MISSILE},
        {C::PROJECTILE_TYPES::LASER, C::STRUCTURE_NAMES::LASER, C::RESOURCE_TYPES::PROB},
        {static_cast<C::PROJECTILE_TYPES>(7), C::STRUCTURE_NAMES::MISSILE, C::RESOURCE_TYPES::MISSILE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.projectile));
        EXPECT_EQ(C::GET_STRUCTURE_FROM_PROJECTILE(c.projectile), c.weapon);
        EXPECT_EQ(C::GET_RESOURCE_FROM_PROJECTILE(c.projectile), c.ammunition);
    }
}
