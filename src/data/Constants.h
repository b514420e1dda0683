/*
 * Builds the enumerations and their name tables from macro lists and gathers them with the game's
 * fixed numbers in one class. Each list applies the macro it is given to its members: one pass
 * declares the enumeration, one counts it, and one after the class fills an EnumMemberList with
 * pairs of value and name. The lookups by value and by name scan that table, and the sheet parsers
 * reach it through parseOrDefault. The flag operators and hasFlag serve only the two enumerations
 * made of single bits. A new enumeration needs its own list and an entry in
 * ORBOLITH_GAME_ENUMERATIONS.
 */
#pragma once
// The game's shared vocabulary: every enumeration, the counts derived from them, the fixed numbers, the debug
// switches and the parsers from a sheet's text to an enumeration member.

#include "data/NumberCast.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// Each enumeration is written once as a list of (member, value); the declaration, the member names and the counts
// are all made from that one list, so a name can never differ from its member. Values are saved and index tables:
// never renumber one without a migration of the saves.
// clang-format off
#define ORBOLITH_RESOURCE_TYPES(X)                                                                                     \
    X(NONE, -1) X(WOOD, 0) X(STONE, 1) X(IRON, 2) X(GOLD, 3) X(DIAMOND, 4) X(RARE_GAS, 5) X(NETHERIUM, 6) X(OIL, 7)    \
    X(COAL, 8) X(SAND, 9) X(URANIUM, 10) X(STEEL, 11) X(PLASTIC, 12) X(COMPUTER, 13) X(PROB, 14)                       \
    X(SCIENCE_UNIT, 15) X(MISSILE, 16) X(GLASS, 17) X(WATER, 18) X(FOOD, 19) X(TECH, 20) X(ICE, 21) X(PAPER, 22)      \
    X(BOOK, 23) X(CLAY, 24) X(CONCRETE, 25) X(ASCENSION, 26) X(FERTILIZER, 27) X(RUBY, 28) X(EMERALD, 29)             \
    X(EXPLOSIVE, 30) X(COPPER, 31) X(TREE_SEED, 32)
// ALL is an ordinary member with a value of its own, 4, not a mask of the others, so hasFlag and
// the bit operators do not apply here.
#define ORBOLITH_RESOURCE_STATES(X) X(NONE, -1) X(SOLID, 0) X(LIQUID, 1) X(ABSTRACT, 2) X(METAGAME, 3) X(ALL, 4)
#define ORBOLITH_STRUCTURE_TYPES(X)                                                                                    \
    X(NONE, -1) X(HABITATION, 0) X(FOOD, 1) X(EXTRACTION, 2) X(TRANSFORMATION, 3) X(ENERGY, 4) X(ASCENDANCE, 5)        \
    X(SCIENCE, 6) X(NATURE, 7) X(WONDER, 8) X(WAR, 9)
// The values from 0 run without a gap, and a new structure takes the next one, 47. A gap would
// leave NUMBER_OF_STRUCTURES smaller than the highest value plus one, and a table sized by it
// would be too short for the last member.
#define ORBOLITH_STRUCTURE_NAMES(X)                                                                                    \
    X(NONE, -1) X(HOUSE, 0) X(BASIC_MINE, 1) X(BASIC_FARM, 2) X(BASIC_ENERGY, 3) X(NAT_FOREST, 4) X(NAT_WATER, 5)      \
    X(NAT_MOUNTAIN, 6) X(RECYCLE_CENTER, 7) X(HEAT_ENERGY, 8) X(LUNAR_HOUSE, 9) X(NAT_POOP, 10) X(SHIP, 11)            \
    X(NAT_WEAPONS, 12) X(WONDER_SAND, 13) X(NAT_FOOD, 14) X(HYDROPONIC_FARM, 15) X(PRESS, 16) X(FOUNDRY, 17)           \
    X(ASSEMBLAGE, 18) X(NUCLEAR_ENERGY, 19) X(SOLAR_ENERGY, 20) X(WIND_ENERGY, 21) X(MISSILE, 22)                      \
    X(FOOD_CENTER, 23) X(JEWELERY_CENTER, 24) X(ART_CENTER, 25) X(WONDER_STONE, 26) X(RESEARCH_CENTER, 27)             \
    X(WELL, 28) X(NAT_ENERGIC_CRISTAL, 29) X(NAT_ANIMALS, 30) X(NAT_RUIN, 31) X(CANON, 32) X(LASER, 33)                \
    X(SHIELD, 34) X(NAT_CAPSULE, 35) X(NAT_MONOLITH, 36) X(NAT_FLYING_SAUCER, 37) X(NAT_CONTAINER, 38)                 \
    X(NAT_RUIN_ARCHEO, 39) X(GREEN_HOUSE, 40) X(SCHOOL, 41) X(NAT_VOLCANO, 42) X(SIGN_BOARD, 43)                       \
    X(ALCHEMY_ALTAR, 44) X(NAT_REDBALL_DISTRIB, 45) X(SYNTHESIS_REACTOR, 46)
// There is no NONE here: 0 is already a real recipe, REC_PAPER, so a zeroed value can't be told
// from a chosen one.
#define ORBOLITH_RECIPE_NAMES(X)                                                                                       \
    X(REC_PAPER, 0) X(REC_SAND, 1) X(REC_EMERALD, 2) X(REC_RUBY, 3) X(REC_DIAMOND, 4) X(REC_COAL, 5)                   \
    X(REC_WATER, 6) X(REC_GLASS, 7) X(REC_CONCRETE, 8) X(REC_STEEL, 9) X(REC_PLASTIC, 10) X(REC_BIOGAZ, 11)            \
    X(REC_BOOK, 12) X(REC_TECH, 13) X(REC_MISSILE, 14) X(REC_COMPUTER, 15) X(REC_PROBE, 16) X(REC_CULTURE_1, 17)       \
    X(REC_CULTURE_2, 18) X(REC_CULTURE_3, 19) X(REC_CULTURE_4, 20) X(REC_CULTURE_HYDRO_1, 21)                          \
    X(REC_CULTURE_HYDRO_2, 22) X(REC_SCIENCE_1, 23) X(REC_SCIENCE_2, 24) X(REC_SCIENCE_3, 25) X(REC_SCIENCE_4, 26)     \
    X(REC_SCULPTURE_1, 27) X(REC_SCULPTURE_2, 28) X(REC_SCULPTURE_3, 29) X(REC_SCULPTURE_4, 30) X(REC_JEWEL_1, 31)     \
    X(REC_JEWEL_2, 32) X(REC_JEWEL_3, 33) X(REC_JEWEL_4, 34) X(REC_REDBALL_1, 35) X(REC_REDBALL_2, 36)                 \
    X(REC_REDBALL_3, 37) X(REC_EXPLOSIVE, 38) X(REC_ALCHEMY_1, 39) X(REC_ALCHEMY_2, 40) X(REC_ALCHEMY_3, 41)           \
    X(REC_ALCHEMY_4, 42) X(REC_SYNTHESIS_1, 43) X(REC_SYNTHESIS_2, 44)
// A member added here also needs a case in both GET_..._FROM_PROJECTILE functions, whose default
// branch answers for the missile.
#define ORBOLITH_PROJECTILE_TYPES(X) X(CANONBALL, 0) X(MISSILE, 1) X(LASER, 2)

#define ORBOLITH_GROUND_TYPE(X)                                                                                        \
    X(NONE, -1) X(FERTILE, 0) X(IRON, 1) X(SANDY, 2) X(DIAMOND, 3) X(NETHERIUM, 4) X(GOLD, 5) X(ICE, 6) X(ROCK, 7)     \
    X(SWAMP, 8) X(VOLCANIC, 9) X(JUNGLE, 10) X(SAVANNA, 11) X(ARTIFICIAL, 12)
#define ORBOLITH_SLOT_NATURAL_STRUCTURE_TYPE(X) X(NONE, -1) X(FOREST, 0) X(FOOD, 1) X(MOUNTAIN, 2)
#define ORBOLITH_PLANET_MATRICE_TYPE(X)                                                                                \
    X(NONE, -1) X(FROZEN, 0) X(VERYCOLD, 1) X(COLD, 2) X(TEMPERATE, 3) X(TROPICAL, 4) X(HOT, 5) X(BURNED, 6)           \
    X(VOLCANIC, 7) X(DIAMOND_C, 8) X(NETHERIUM_C, 9) X(GOLD_C, 10) X(IRON_C, 11) X(HOTH, 12) X(DAGOBAH, 13)            \
    X(TATOOINE, 14) X(PANDORA, 15) X(LIQUID, 16) X(ICEFIELD, 17) X(AFRIKAN, 18) X(DIAMOND_H, 19)                       \
    X(NETHERIUM_H, 20) X(GOLD_H, 21) X(IRON_H, 22) X(HAWAIAN, 23) X(ARTIFICIAL, 24)
#define ORBOLITH_PLANET_GRAPHICAL_PRESET(X) X(COLD_DEAD, 0) X(COLD, 1) X(TEMPERATE, 2) X(HOT, 3) X(HOT_DEAD, 4)
// NONE is 0 here, not -1 as in most lists with a NONE, and it is a countable entry:
// NUMBER_OF_PLANET_CYCLES is 2 with it.
#define ORBOLITH_PLANET_CYCLE(X) X(NONE, 0) X(WATER, 1)
// Each value is a separate power of two, so that tags can be joined with | and tested with
// hasFlag. The next free value is 32768, and the highest that getPlanetTagValue can give back is
// bit 30. A value that is no power of two would read as several tags at once.
#define ORBOLITH_PLANET_TAGS(X)                                                                                        \
    X(VERDUROUS, 1) X(MOUNTAINOUS, 2) X(NOURISHING, 4) X(AGRICULTURAL, 8) X(MINING, 16) X(TECHNOLOGIC, 32)             \
    X(SCIENTIFIC, 64) X(CAPITAL, 128) X(MILITARY, 256) X(TOURISTIC, 512) X(DEAD, 1024) X(POLLUTED, 2048)               \
    X(TOXIC, 4096) X(MULTICULTURAL, 8192) X(WINDY, 16384)
#define ORBOLITH_SUN_TYPES(X) X(RED_DWARF, 0) X(YELLOW_DWARF, 1) X(GIANT_BLUE, 2) X(GIANT_RED, 3)
#define ORBOLITH_ATMOSPHERE_TYPES(X) X(OXYGEN, 0) X(CARBON_DIOXYDE, 1) X(HYDROGEN, 2)
#define ORBOLITH_ASTEROID_TYPES(X) X(ICE, 0) X(METAL, 1) X(MINERAL, 2) X(PLANET, 3)
#define ORBOLITH_LOOT_TABLE_TYPES(X) X(ICE_ASTEROID, 0) X(MINERAL_ASTEROID, 1) X(METAL_ASTEROID, 2)
#define ORBOLITH_SOLAR_SYSTEM_BACKRGOUND_ELEMENT(X)                                                                    \
    X(STARS_BLUE, 0) X(STARS_RED, 1) X(STARS_YELLOW, 2) X(NEBULA_LARGE_1, 3) X(NEBULA_LARGE_2, 4)                      \
    X(NEBULA_MEDIUM, 5) X(NEBULA_SMALL, 6)

#define ORBOLITH_CIV_TYPES(X)                                                                                          \
    X(NONE, -1) X(CRODODILE, 0) X(CHICKEN, 1) X(BEAR, 2) X(ELEPHANT, 3) X(FENNEC, 4) X(PIG, 5) X(MONKEY, 6)            \
    X(MOLE, 7) X(PANDA, 8) X(LION, 9) X(KOALA, 10) X(RHINO, 11) X(BEAVER, 12) X(OWL, 13) X(UNICORN, 14)                \
    X(PENGUIN, 15)
// NONE is 0 and IDLE is 1, so a zeroed task means no task and not an idle one. The numbers differ
// from those of CIV_TASK_ANIMATION, where IDLE is 0, so neither can stand in for the other.
#define ORBOLITH_CIV_TASK(X)                                                                                           \
    X(NONE, 0) X(IDLE, 1) X(BUILD, 2) X(MINE, 3) X(HUNT, 4) X(PICK_FOOD, 5) X(DEFAULT_TASK, 6) X(DRAG_WATER, 7)        \
    X(CUT, 8) X(SPREAD_WATER, 9) X(SPREAD_FERTILIZER, 10) X(SPREAD_BIOGAS, 11) X(SC_TORCH, 12) X(SC_LIQUID, 13)        \
    X(SC_BOOK, 14) X(SC_TABLET, 15) X(SEARCH, 16) X(FOOD_MINUTE, 17) X(FOOD_JUICE, 18) X(FOOD_ICE, 19)                 \
    X(TRANSFORM, 20) X(SHIP, 21)
#define ORBOLITH_CIV_TASK_ANIMATION(X) X(IDLE, 0) X(HIT, 1) X(ACTIVATE, 2) X(LOOK, 3) X(SPREAD, 4) X(TRANSFORM, 5)
#define ORBOLITH_CIV_STATE(X) X(NORMAL, 0) X(WILL_DIE, 1) X(WALK, 2)
#define ORBOLITH_FACTION_ACTIONS(X)                                                                                    \
    X(ADD_MILITARY_PER_CYCLE, 0) X(ADD_MILITARY_GAP, 1) X(MISSILE, 2) X(NEVER_GIVE_UP, 3) X(LASER, 4)                  \
    X(AGGRESSIVITY, 5) X(ADD_TECHNO_PER_CYCLE, 6) X(ADD_TECHNO_GAP, 7) X(REDUCE_FOOD, 8)                               \
    X(ADD_POPULATION_PER_CYCLE, 9) X(RESISTENCE, 10) X(SHIELD, 11) X(CHANGE_RESOURCE_NEEDED, 12)                       \
    X(INCREASE_SHIELD_MAX, 13) X(COLONIZE, 14)
#define ORBOLITH_FACTION_ACTIONS_TYPES(X) X(MILITARY, 0) X(TECHNOLOGIC, 1)
#define ORBOLITH_TASK_TYPES(X)                                                                                         \
    X(COLONIZE_PLANET, 0) X(SHIPPING, 1) X(GIFT, 2) X(REACH_POPULATION, 3) X(STRUCTURE_BUILD, 4) X(WAR, 5)
#define ORBOLITH_GAMEOVER_STATE(X) X(NO_MORE_CIV, 0) X(NO_MORE_PLANET, 1) X(NO_MORE_TIME, 2)

#define ORBOLITH_RESEARCH_TYPES(X)                                                                                     \
    X(NONE, -1) X(CONSTRUCTION, 0) X(RECYCLING, 1) X(EVOLUTION, 2) X(RATIONING, 3) X(EXPLORATION, 4) X(CULTURE, 5)     \
    X(FONDAMENTAL_RESEARCH, 6) X(TRANSANIMALI, 7) X(POPULATION, 8) X(WEAPON_RANGE, 9) X(RESISTANCE, 10)                \
    X(NEGOCIATION, 11) X(DIPLOMACY, 12) X(ENERGY, 13) X(GEOLOGY, 14) X(ASTRONOMY, 15) X(AGRICULTURE, 16)               \
    X(TRANSANIMALII, 17) X(GASTRONOMY, 18) X(JEWELERY, 19) X(SOLAR_ENERGY, 20) X(WIND_ENERGY, 21)                      \
    X(HEAT_ENERGY, 22) X(ATOMIC_SCIENCE, 23) X(ECOLOGY, 24) X(SURVIVAL, 25) X(WEAPON_DAMAGE, 26) X(COMMERCE, 27)       \
    X(ASTEROID, 28) X(TERRAFORMATIONI, 29) X(TERRAFORMATIONII, 30) X(SPY, 31) X(SHIELD_CHARGE, 32)                     \
    X(PLANETARY_FORGE, 33)
#define ORBOLITH_SCENARIO_NAME(X)                                                                                      \
    X(TUTORIAL, 0) X(RAPID, 1) X(CLASSIC, 2) X(BUILDER, 3) X(CUSTOM, 4) X(MISSION_FREE, 5) X(MISSION_EXPLORER, 6)      \
    X(MISSION_PLANET_SCIENCE, 7) X(MISSION_RESEARCH, 8) X(MISSION_ALLY, 9) X(MISSION_WONDER, 10)                       \
    X(MISSION_GOD, 11) X(MISSION_POPULATION, 12) X(MISSION_COLLECTION, 13) X(MISSION_SURVIVOR, 14)                     \
    X(MISSION_DEATH_STAR, 15) X(MISSION_TOTAL_WAR, 16) X(MISSION_HUNT, 17)
// Two members lie below zero, ANY at -2 and FREE at -1, so the member count of 7 is no bound for
// an index: the values that can index a table are 0 to 4.
#define ORBOLITH_PACKID(X)                                                                                             \
    X(ANY, -2) X(FREE, -1) X(SCIENCE, 0) X(ASCENSION, 1) X(PRODUCTION, 2) X(WAR, 3) X(GALACTIC, 4)
#define ORBOLITH_DIFFICULTY(X) X(EASY, 0) X(MEDIUM, 1) X(HARD, 2)
// Single bits like the tags, joined and tested with the same operators. A new option takes 2048,
// the next power of two.
#define ORBOLITH_VICTORY_OPTION(X)                                                                                     \
    X(DESTRUCTOR, 1) X(DOMINATION, 2) X(COLONIZER, 4) X(POPULATION, 8) X(RESOURCE, 16) X(SCORE, 32)                    \
    X(STRUCTURE, 64) X(ALLY, 128) X(PINATOSAURUS, 256) X(NB_RESEARCH, 512) X(TAG, 1024)
// Values rise with the quality of the rank, D at 0 up to S at 4, so two ranks can be compared with
// < and the better one is the greater.
#define ORBOLITH_RANK(X) X(D, 0) X(C, 1) X(B, 2) X(A, 3) X(S, 4)
#define ORBOLITH_ACHIEVEMENTS(X)                                                                                       \
    X(NONE, -1) X(COLONIZE_ONE_PLANET, 0) X(ONE_CHALLENGE, 1) X(ALL_RESOURCES, 2) X(ALL_RESEARCHS, 3)                  \
    X(ALL_STRUCTURES, 4) X(ALL_PLANETS_TYPE, 5) X(ALL_CHALLENGES_SCIENCE, 6) X(ALL_CHALLENGES_ASCENSION, 7)            \
    X(ALL_CHALLENGES_PRODUCTION, 8) X(ALL_CHALLENGES_WAR, 9) X(SCORE, 10) X(RANK_S, 11)                                \
    X(KILL_PINATOSAURE_WITH_CHICKEN, 12) X(POOPSPLOSION, 13) X(ALEXANDRIA, 14) X(MAYA, 15)

#define ORBOLITH_SCREEN_TYPES(X)                                                                                       \
    X(TASK_SCREEN, 0) X(RESEARCH_SCREEN, 1) X(PLANET_SCREEN, 2) X(SOLAR_SYSTEM_SCREEN, 3) X(TITLE_SCREEN, 4)
#define ORBOLITH_CIRCLE_MENU_BUTTON_TYPES(X)                                                                           \
    X(BACK, 0) X(MENU_HABITATION, 1) X(MENU_EXTRACTION, 2) X(MENU_FOOD, 3) X(MENU_ENERGIE, 4) X(MENU_SCIENCE, 5)       \
    X(MENU_ASCENDANCE, 6) X(MENU_TRANSFORMATION, 7) X(BUILD_STRUCTURE, 8) X(UPGRADE_STRUCTURE, 9)                      \
    X(SELL_STRUCTURE, 10) X(ON_OFF_STRUCTURE, 11) X(CLOSE, 12) X(MENU_WONDER, 13) X(MENU_FREE_CIV, 14)                 \
    X(MENU_STAT, 15) X(MENU_WAR, 16) X(MENU_BUILD, 17)
// Here -1 is a real state, NEW_RESOURCE, and not an absence as in the lists with NONE at -1.
// Testing for a negative value to mean "nothing" would lose it.
#define ORBOLITH_BUBBLE_INFO_STATES(X)                                                                                 \
    X(NEW_RESOURCE, -1) X(NO_MORE_ENERGY, 0) X(NO_RESOURCE_FOR_RECIPE, 1) X(EMPTY_SLOT_LIQUID, 2)                      \
    X(ADD_A_CIV_TO_CONSTRUCT, 3) X(EMPTY_SLOT_SOLID, 4)
#define ORBOLITH_GFX_TYPE(X)                                                                                           \
    X(CIV_GOOD_FEDBACK, 0) X(POP, 1) X(NATURAL_DEATH, 2) X(STRUCTURE_CREATION, 3) X(STRUCTURE_DESTRUCTION, 4)          \
    X(VOLCANIC, 5) X(STRUCTURE_DOMONTAGE, 6)
#define ORBOLITH_TUTO_TYPES(X) X(NONE, -1) X(AFFECT_CIV, 0) X(BUILD, 1) X(SURVIVE, 2) X(ACCELERATE, 3) X(START, 4)
#define ORBOLITH_ENCYCLOPEDIA_CATEGORY(X)                                                                              \
    X(ALL, 0) X(ANIMALS, 1) X(RESOURCES, 2) X(STRUCTURES, 3) X(SLOTS, 4) X(PLANETS, 5) X(NATURAL_STRUCTURES, 6)        \
    X(NOTIONS, 7) X(RESEARCHS, 8) X(TAGS, 9) X(ACHIEVEMENTS, 10)
#define ORBOLITH_ENCYCLOPEDIA_NOTIONS(X)                                                                               \
    X(NONE, -1) X(PRODUCTION, 0) X(RECIPE, 1) X(PLANET_CYCLE, 2) X(POPULATION, 3) X(ENERGY, 4) X(POLLUTION, 5)         \
    X(REGENERATION, 6) X(ASCENTION_LEVEL, 7) X(COLONISATION, 8) X(AVAILABLE_SPECIES, 9) X(DEAD_PLANET, 10)             \
    X(DANGER, 11) X(WAR, 12) X(CULTIVABLE_GROUND, 13) X(WIND, 14) X(BUILD_AND_UPGRADE, 15) X(FIRST_CONSTRUCTION, 16)
#define ORBOLITH_TEMPERATURE_MODE(X) X(CELSIUS, 0) X(FAHRENHEIT, 1) X(KELVIN, 2)

// Every enumeration of Constants, by name: one line per enumeration.
#define ORBOLITH_GAME_ENUMERATIONS(E)                                                                                  \
    E(RESOURCE_TYPES) E(RESOURCE_STATES) E(STRUCTURE_TYPES) E(STRUCTURE_NAMES) E(RECIPE_NAMES) E(PROJECTILE_TYPES)     \
    E(GROUND_TYPE) E(SLOT_NATURAL_STRUCTURE_TYPE) E(PLANET_MATRICE_TYPE) E(PLANET_GRAPHICAL_PRESET) E(PLANET_CYCLE)    \
    E(PLANET_TAGS) E(SUN_TYPES) E(ATMOSPHERE_TYPES) E(ASTEROID_TYPES) E(LOOT_TABLE_TYPES)                              \
    E(SOLAR_SYSTEM_BACKRGOUND_ELEMENT) E(CIV_TYPES) E(CIV_TASK) E(CIV_TASK_ANIMATION) E(CIV_STATE)                     \
    E(FACTION_ACTIONS) E(FACTION_ACTIONS_TYPES) E(TASK_TYPES) E(GAMEOVER_STATE) E(RESEARCH_TYPES) E(SCENARIO_NAME)     \
    E(PACKID) E(DIFFICULTY) E(VICTORY_OPTION) E(RANK) E(ACHIEVEMENTS) E(SCREEN_TYPES) E(CIRCLE_MENU_BUTTON_TYPES)      \
    E(BUBBLE_INFO_STATES) E(GFX_TYPE) E(TUTO_TYPES) E(ENCYCLOPEDIA_CATEGORY) E(ENCYCLOPEDIA_NOTIONS)                   \
    E(TEMPERATURE_MODE)
// clang-format on

#define ORBOLITH_ENUM_MEMBER(name, value) name = value,
// Drops both arguments and leaves +1, so that a list turns into a sum of ones: the three
// projectiles become 0 +1 +1 +1, which is 3. The values play no part, so a flag enumeration is
// counted by its members and not by its bits.
#define ORBOLITH_ENUM_PLUS_ONE(name, value) +1
// The ## joins the enumeration's name to the ORBOLITH_ prefix to find its list, so the list macro
// must be spelled exactly like the enumeration. The underlying type is fixed at 32 bits, which
// lets an enumeration hold values with no member, such as a combination of flags, without
// undefined behaviour.
#define ORBOLITH_DECLARE_ENUM(Enum)                                                                                    \
    enum class Enum : std::int32_t { ORBOLITH_##Enum(ORBOLITH_ENUM_MEMBER) };                                          \
    static constexpr int Enum##_MEMBER_COUNT = 0 ORBOLITH_##Enum(ORBOLITH_ENUM_PLUS_ONE);

// One member of an enumeration with its name as the sheets spell it.
template <class E>
struct EnumMember {
    // The table entry's value is the enumeration member itself, so a lookup needs no cast.
    E value;
    // Views a string literal, which lives as long as the program, so copies of the entry and of
    // the view may be kept freely.
    std::string_view name;
};

// Everything in it is static: it serves as a scope for names and holds no data per object. The
// templates are only declared inside and get their bodies below, once the member tables exist.
class Constants {
public:
    // Must stay ahead of the counts below, since their initialisers use the _MEMBER_COUNT
    // constants that this line declares.
    ORBOLITH_GAME_ENUMERATIONS(ORBOLITH_DECLARE_ENUM)

    // Counts derived from the enumerations: members minus one (the real members of an enumeration with NONE; for
    // SCENARIO_NAME, PLANET_TAGS and VICTORY_OPTION the last value or bit index), or the plain member count.
    static constexpr int NUMBER_OF_PRIMARY_RESOURCE_TYPES = RESOURCE_TYPES_MEMBER_COUNT - 1;
    // 48 members less NONE give 47, which is one past the highest value, 46: a table of this size
    // is indexed directly by a structure's value, provided NONE at -1 is kept out first.
    static constexpr int NUMBER_OF_STRUCTURES = STRUCTURE_NAMES_MEMBER_COUNT - 1;
    static constexpr int NUMBER_OF_STRUCTURE_TYPES = STRUCTURE_TYPES_MEMBER_COUNT - 1;
    static constexpr int NUMBER_OF_PLANET_TYPES = GROUND_TYPE_MEMBER_COUNT - 1;
    static constexpr int NUMBER_OF_SLOT_NATURAL_STRUCTURE_TYPE = SLOT_NATURAL_STRUCTURE_TYPE_MEMBER_COUNT - 1;
    static constexpr int NUMBER_OF_PLANET_MATRICE_TYPE = PLANET_MATRICE_TYPE_MEMBER_COUNT - 1;
    static constexpr int NUMBER_OF_CIV_TYPE = CIV_TYPES_MEMBER_COUNT - 1;
    static constexpr int NUMBER_OF_RESEARCH_TYPES = RESEARCH_TYPES_MEMBER_COUNT - 1;
    static constexpr int ACHIEVEMENTS_NUMBER = ACHIEVEMENTS_MEMBER_COUNT - 1;
    static constexpr int NUMBER_OF_ENCYCLOPEDIA_NOTIONS = ENCYCLOPEDIA_NOTIONS_MEMBER_COUNT - 1;
    // SCENARIO_NAME has no NONE, so the subtraction does not remove a placeholder: 18 members give
    // 17, the value of MISSION_HUNT. A loop over every scenario has to include this number.
    static constexpr int SCENARIO_NUMBER = SCENARIO_NAME_MEMBER_COUNT - 1;
    // 15 tags give 14, the bit index of WINDY. A loop that feeds getPlanetTagValue with every
    // tag's index runs from 0 up to and including this number; NUMBER_OF_VICTORY_OPTION works the
    // same way, with 10 for TAG.
    static constexpr int NUMBER_OF_PLANET_TAG = PLANET_TAGS_MEMBER_COUNT - 1;
    static constexpr int NUMBER_OF_VICTORY_OPTION = VICTORY_OPTION_MEMBER_COUNT - 1;
    // These last counts subtract nothing, so each is one past the highest value: four asteroid
    // types, valued 0 to 3, give 4.
    static constexpr int NUMBER_OF_ASTEROID_TYPES = ASTEROID_TYPES_MEMBER_COUNT;
    static constexpr int NUMBER_OF_SUN_TYPES = SUN_TYPES_MEMBER_COUNT;
    static constexpr int NUMBER_OF_ATMOSPHERE_TYPES = ATMOSPHERE_TYPES_MEMBER_COUNT;
    static constexpr int NUMBER_OF_PLANET_CYCLES = PLANET_CYCLE_MEMBER_COUNT;
    // Written by hand and not derived: a scenario added to the list raises SCENARIO_NUMBER, and
    // the whole increase goes to NB_SCENARIO_CHALLENGE unless this number is changed too. Today
    // that one is 17 - 5 = 12.
    static constexpr int NB_SCENARIO_MODE = 5;
    static constexpr int NB_SCENARIO_CHALLENGE = SCENARIO_NUMBER - NB_SCENARIO_MODE;

    // Debug switches: the debug component copies its settings into some of them when it is created.
    static inline bool CONNECT_TO_DB = false;
    // These are writable variables with one value for the whole program, not constants. Their
    // values here are only what they start with, so code should read a switch when it needs it and
    // not keep an early copy.
    static inline bool PGW_VERSION = false;
    static inline bool PLAY_SOUND = true;
    static inline bool HIDE_RESOURCES_PRODUCT = false;
    static inline bool IS_DEBUG = false;
    static inline bool DEBUG_ALL_STRUCTURES_GRATIS = false;
    static inline bool DEBUG_ALL_STRUCTURES_UNLOCK = false;
    static inline bool DEBUG_IS_BETA = false;
    static inline bool DEBUG_IS_ENGLISH = false;
    static inline bool DEBUG_IS_RUSSIAN = false;
    static inline bool DEBUG_IS_SPANISH = false;
    static inline bool DEBUG_FORCE_ATTACK = false;
    // The planetary-forge rules: biome regeneration, the grow-a-forest button, no random forest on terraforming.
    static inline bool FORGE_UPDATE = true;

    // Game-wide numbers fixed in code (the tuned ones live in ConstantsSO).
    // The mission chooser copies this into ConstantsSO; the clock reads the day length from there.
    static constexpr int PLANET_DEFAULT_TIME_PERIOD = 20;
    static constexpr int ASCENCION_LEVEL_MAX = 11;
    static constexpr int ASCENCION_LEVEL_MAX_FOR_FACTION = 30;
    static constexpr int INIT_PLANET_LIFE = 240;
    static constexpr int NUMBER_OF_PLANET_MAX = 40;
    // Fits a 32-bit int with room to spare: two full quantities add up to 1999999998, still below
    // 2147483647, but three do not, so longer sums need a wider type or a clamp on the way.
    static constexpr int RESSOURCE_QUANTITY_MAX = 999999999;
    static constexpr int STRUCTURE_LEVEL_MAX = 3;
    static constexpr float ASTRONOMIC_UNIT_TO_SCREEN = 30.0f;
    static constexpr int XP_LEVEL_BASE = 500;
    static constexpr float PRODUCTION_TIME_DELTA = 10.0f;
    static constexpr float CANVAS_SCALER = 0.65f;
    static constexpr std::string_view GAME_NAME = "Orbolith";
    // One tick of game time per 0.1 s of scaled engine time.
    static constexpr float TICK_SECONDS = 0.1f;
    // Ticks per day for each second of PLANET_DEFAULT_TIME_PERIOD.
    static constexpr int TICKS_PER_SECOND = 10;
    // The worksheets give times in seconds of game time; in play they are whole ticks, truncated and held within
    // an int.
    static constexpr int ticksFromSheetSeconds(float pSeconds)
    {
        // 1.25 seconds make 12.5 and so 12 ticks. A time shorter than a tenth of a second becomes
        // 0 ticks, which a caller that divides by the result or waits for a countdown has to allow
        // for.
        return NumberCast::truncate(pSeconds * static_cast<float>(TICKS_PER_SECOND));
    }
    // The one save file in the player's folder: the game, its solar system and the profile.
    static constexpr const char* SAVE_FILENAME = "Save/SavedGalaxy.txt";

    // Settings: the leaderboards of the three ranked modes and the addresses of the maker's games list. The
    // settings holder may replace them; an empty address means the list is not offered.
    static inline std::string GOOGLE_PLAY_HIGHSCORES_RAPID_MODE = "leaderboard_rapid";
    static inline std::string GOOGLE_PLAY_HIGHSCORES_CLASSIC_MODE = "leaderboard_classic";
    static inline std::string GOOGLE_PLAY_HIGHSCORES_BUILDER_MODE = "leaderboard_builder";
    // Starts with the same texts as the GOOGLE_PLAY names, but each is a string of its own:
    // replacing one platform's name leaves the other's as it was.
    static inline std::string APPLE_PLAY_HIGHSCORES_RAPID_MODE = "leaderboard_rapid";
    static inline std::string APPLE_PLAY_HIGHSCORES_CLASSIC_MODE = "leaderboard_classic";
    static inline std::string APPLE_PLAY_HIGHSCORES_BUILDER_MODE = "leaderboard_builder";
    static inline std::string URL_PELLORY_GAMES_ANDROID;
    static inline std::string URL_PELLORY_GAMES_IOS;

    // Member names. Every member, in declaration order.
    template <class E>
    static std::span<const EnumMember<E>> members();
    // The member's name as declared; empty for a value that names no member (a combination of flags).
    template <class E>
    static std::string_view toName(E pValue);
    // Exact, case-sensitive; nothing when no member has that name. Does not log.
    template <class E>
    static std::optional<E> fromName(std::string_view pName);

    // Sheet text to member: exact, case-sensitive; a text that names nothing is logged and gives the default.
    static CIV_TYPES getAnimalName(std::string_view pName);
    // An unknown ground becomes FERTILE, a real ground, and the caller can't tell it from a cell
    // that said so. An import that must refuse bad cells uses fromName instead, as the biome table
    // does.
    static GROUND_TYPE getGroundType(std::string_view pName);
    // Falls back to SURVIVAL, whose value is 25, and not to NONE or to the first research. The
    // text "NONE" itself is a member name, so it parses to NONE without a log line.
    static RESEARCH_TYPES getReasearchName(std::string_view pName);
    static PACKID getPackId(std::string_view pName);
    static ENCYCLOPEDIA_NOTIONS getENCYCLOPEDIA_NOTIONS(std::string_view pName);
    static ENCYCLOPEDIA_CATEGORY getENCYCLOPEDIA_CATEGORY(std::string_view pName);
    static DIFFICULTY getDIFFICULTY(std::string_view pName);
    static LOOT_TABLE_TYPES getLootTableType(std::string_view pName);
    // Falls back to YELLOW_DWARF, which is 1, so the default is not simply the member with value
    // 0.
    static SUN_TYPES getSunType(std::string_view pName);
    static RESOURCE_STATES getResourceState(std::string_view pName);
    static RESOURCE_TYPES getResourceType(std::string_view pName);
    static PLANET_MATRICE_TYPE getPlanetMatriceType(std::string_view pName);
    static PLANET_GRAPHICAL_PRESET getPlanetGraphicalPreset(std::string_view pName);
    // The one parser here whose default is NONE, so its result can be -1 even for a text that
    // names nothing and must be tested before it indexes a table.
    static STRUCTURE_TYPES getStructureType(std::string_view pName);
    // Unlike the parser of structure types above, it falls back to a real member, NAT_FOREST, so a
    // misspelt structure turns into a forest and only the log tells.
    static STRUCTURE_NAMES getStructureName(std::string_view pName);
    static RECIPE_NAMES getRecipeName(std::string_view pName);
    static TASK_TYPES getTaskType(std::string_view pName);
    // Falls back to RAPID and not to TUTORIAL, the member with value 0.
    static SCENARIO_NAME getScenarioName(std::string_view pName);
    static PLANET_TAGS getPlanetTag(std::string_view pName);
    static ACHIEVEMENTS getAchievement(std::string_view pName);

    // The weapon that fires a projectile and the ammunition it costs.
    static STRUCTURE_NAMES GET_STRUCTURE_FROM_PROJECTILE(PROJECTILE_TYPES pProjectile);
    static RESOURCE_TYPES GET_RESOURCE_FROM_PROJECTILE(PROJECTILE_TYPES pProjectile);

    // A tag's bit index (0 for VERDUROUS to 14 for WINDY; the highest flag of a combination; -1 for no tag), and
    // back (0 for an index outside 0..30).
    static int getPlanetTagIndex(PLANET_TAGS pTag);
    // Undoes getPlanetTagIndex for a single tag only. DEAD with TOXIC is 5120, its index is 12,
    // and 12 gives back 4096, which is TOXIC alone.
    static PLANET_TAGS getPlanetTagValue(int pIndex);

    // The rank of a finished scenario from its rank base and the days it took: fewer days rank higher.
    static RANK getRank(int pRankTurnBase, int pDaysElapsed);
    // The day count that rank S must beat.
    static int getMinTurnRank(int pRankTurnBase);

    // Flag enumerations: true when every bit of the flag is set in the combination.
    template <class E>
    static constexpr bool hasFlag(E pCombination, E pFlag);

private:
    // The shared body of the sheet parsers. It is private, so code outside the class goes through
    // a named parser, which fixes the default and the diagnostic for its enumeration.
    template <class E>
    static E parseOrDefault(std::string_view pName, E pDefault, std::string_view pDiagnostic, bool pMarked);
    // Defined in the .cpp file, not as a template, which keeps the log's header out of this one.
    static void logUnknownName(std::string_view pDiagnostic, std::string_view pName, bool pMarked);
};

// The member list of each enumeration, made from the same lists as the declarations.
template <class E>
struct EnumMemberList;

// Makes one table entry from one list member: X(ICE, 6) in the list of grounds becomes the pair of
// Type::ICE and "ICE". The # turns the member into text exactly as written, which is why names are
// matched with their case and their odd spellings.
#define ORBOLITH_ENUM_ENTRY(name, value) EnumMember<Type>{Type::name, #name},
// Specialises EnumMemberList for one enumeration. The alias Type lets the entry macro work without
// knowing which enumeration it serves. The array's size and its entries come from the same list,
// so there is no empty slot at the end. The inner braces belong to the array inside std::array.
#define ORBOLITH_DEFINE_ENUM_MEMBERS(Enum)                                                                             \
    template <>                                                                                                        \
    struct EnumMemberList<Constants::Enum> {                                                                           \
        using Type = Constants::Enum;                                                                                  \
        static constexpr std::array<EnumMember<Type>, Constants::Enum##_MEMBER_COUNT> list{                            \
            {ORBOLITH_##Enum(ORBOLITH_ENUM_ENTRY)}};                                                                   \
    };
// Comes after the class because the tables need its enumerations and counts. The general
// EnumMemberList has no definition, so asking for the names of a type that is not in
// ORBOLITH_GAME_ENUMERATIONS stops the build and does not give an empty table.
ORBOLITH_GAME_ENUMERATIONS(ORBOLITH_DEFINE_ENUM_MEMBERS)
#undef ORBOLITH_DEFINE_ENUM_MEMBERS
#undef ORBOLITH_ENUM_ENTRY

// Combinations of the two flag enumerations.
template <class E>
concept FlagEnumeration = std::is_same_v<E, Constants::PLANET_TAGS> || std::is_same_v<E, Constants::VICTORY_OPTION>;

// The concept keeps | away from every other enumeration, where joined values would make no sense.
// The result usually has no member of its own: DEAD with TOXIC is 1024 + 4096 = 5120, and toName
// gives an empty text for it.
template <FlagEnumeration E>
constexpr E operator|(E pA, E pB)
{
    return static_cast<E>(static_cast<std::int32_t>(pA) | static_cast<std::int32_t>(pB));
}
// Flags with nothing in common give 0, which is no member of either enumeration. A scoped
// enumeration does not convert to bool, so the result has to be compared, as hasFlag does.
template <FlagEnumeration E>
constexpr E operator&(E pA, E pB)
{
    return static_cast<E>(static_cast<std::int32_t>(pA) & static_cast<std::int32_t>(pB));
}
// Changes pA in place and returns it, so calls can be chained. Starting from a value-initialised
// E, which is 0, it builds up a set flag by flag.
template <FlagEnumeration E>
constexpr E& operator|=(E& pA, E pB)
{
    return pA = pA | pB;
}

// The body stands here and not in the class because it names the FlagEnumeration concept, which
// must be declared first.
template <class E>
constexpr bool Constants::hasFlag(E pCombination, E pFlag)
{
    // Stops the build with a readable message where the missing & operator would give a long one.
    static_assert(FlagEnumeration<E>, "hasFlag is for PLANET_TAGS and VICTORY_OPTION");
    // Compares with pFlag and not with zero, so a pFlag of several bits needs all of them: DEAD
    // with TOXIC, 5120, tested for DEAD with POLLUTED, 3072, leaves 1024 and gives false. A pFlag
    // of 0 gives true for any combination.
    return (pCombination & pFlag) == pFlag;
}

// The span points into a constexpr table, so it owns nothing, copies nothing and stays valid for
// the whole run.
template <class E>
std::span<const EnumMember<E>> Constants::members()
{
    return EnumMemberList<E>::list;
}

// Walks the table from the start, so the cost grows with the number of members and the first match
// would win if two members ever shared a value.
template <class E>
std::string_view Constants::toName(E pValue)
{
    for (const auto& member : EnumMemberList<E>::list) {
        if (member.value == pValue) {
            return member.name;
        }
    }
    // A default view has a null data pointer as well as length 0, so it may be appended to a
    // string but not passed on as a C string.
    return {};
}

// Absence is told by the empty optional alone, so every value, NONE and 0 included, stays
// available as a real answer.
template <class E>
std::optional<E> Constants::fromName(std::string_view pName)
{
    for (const auto& member : EnumMemberList<E>::list) {
        // Compares length and characters, with no trimming: "wood" and "WOOD " both fail to match
        // WOOD.
        if (member.name == pName) {
            return member.value;
        }
    }
    return std::nullopt;
}

template <class E>
E Constants::parseOrDefault(std::string_view pName, E pDefault, std::string_view pDiagnostic, bool pMarked)
{
    // Tests whether a member was found, not what its value is, so CRODODILE, whose value is 0,
    // counts as found.
    if (auto member = fromName<E>(pName)) {
        return *member;
    }
    // Runs before the default goes back, since this log line is the only sign of the replacement:
    // the return value carries none.
    logUnknownName(pDiagnostic, pName, pMarked);
    return pDefault;
}
