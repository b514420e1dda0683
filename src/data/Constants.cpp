/*
 * Holds the part of the vocabulary that needs no template: parsers from one sheet text to a
 * member, the projectile lookups, the conversions between a tag and its bit index, and the ranking
 * of a finished scenario. Each parser only picks a default and a French diagnostic, then leaves
 * the search and the fallback to parseOrDefault, which comes back to logUnknownName when nothing
 * matches. No function here keeps state, so calls may come in any order.
 */
#include "data/Constants.h"

#include "data/NumberCast.h"
#include "platform/core/Log.h"

#include <cmath>
#include <string>

// With pMarked the diagnostic already ends in '>' and this adds the closing '<', so an unknown
// ground "LAVA " is logged as >LAVA < and its stray space can be seen.
void Constants::logUnknownName(std::string_view pDiagnostic, std::string_view pName, bool pMarked)
{
    std::string message(pDiagnostic);
    message += pName;
    if (pMarked) {
        message += '<';
    }
    engine::Log::error(message);
}

Constants::CIV_TYPES Constants::getAnimalName(std::string_view pName)
{
    return parseOrDefault(pName, CIV_TYPES::CRODODILE, " Le nom d'animal est inconnu ", false);
}

Constants::GROUND_TYPE Constants::getGroundType(std::string_view pName)
{
    return parseOrDefault(pName, GROUND_TYPE::FERTILE, " Le type de sol est inconnu >", true);
}

Constants::RESEARCH_TYPES Constants::getReasearchName(std::string_view pName)
{
    return parseOrDefault(pName, RESEARCH_TYPES::SURVIVAL, " Le nom de recherche est inconnue ", false);
}

Constants::PACKID Constants::getPackId(std::string_view pName)
{
    return parseOrDefault(pName, PACKID::ANY, " Le nom du Pack Id est inconnu ", false);
}

Constants::ENCYCLOPEDIA_NOTIONS Constants::getENCYCLOPEDIA_NOTIONS(std::string_view pName)
{
    return parseOrDefault(pName, ENCYCLOPEDIA_NOTIONS::PRODUCTION, " Le nom de ENCYCLOPEDIA_NOTIONS est inconnue ",
                          false);
}

Constants::ENCYCLOPEDIA_CATEGORY Constants::getENCYCLOPEDIA_CATEGORY(std::string_view pName)
{
    return parseOrDefault(pName, ENCYCLOPEDIA_CATEGORY::ALL, " Le nom de ENCYCLOPEDIA_CATEGORY est inconnue ", false);
}

Constants::DIFFICULTY Constants::getDIFFICULTY(std::string_view pName)
{
    return parseOrDefault(pName, DIFFICULTY::EASY, " Le nom de difficulty est inconnue ", false);
}

Constants::LOOT_TABLE_TYPES Constants::getLootTableType(std::string_view pName)
{
    return parseOrDefault(pName, LOOT_TABLE_TYPES::ICE_ASTEROID, " Le nom de LOOT_TABLE_TYPES est inconnue ", false);
}

Constants::SUN_TYPES Constants::getSunType(std::string_view pName)
{
    return parseOrDefault(pName, SUN_TYPES::YELLOW_DWARF, " Le nom de SUN_TYPES est inconnu ", false);
}

Constants::RESOURCE_STATES Constants::getResourceState(std::string_view pName)
{
    return parseOrDefault(pName, RESOURCE_STATES::SOLID, " Le nom de RESOURCE_STATES est inconnue ", false);
}

Constants::RESOURCE_TYPES Constants::getResourceType(std::string_view pName)
{
    return parseOrDefault(pName, RESOURCE_TYPES::WOOD, " Le nom de RESOURCE_TYPES est inconnue ", false);
}

// This TEMPERATE is 3 and the one of the graphical presets below is 2: the two enumerations share
// names but not values, so a cast from one to the other picks the wrong member.
Constants::PLANET_MATRICE_TYPE Constants::getPlanetMatriceType(std::string_view pName)
{
    return parseOrDefault(pName, PLANET_MATRICE_TYPE::TEMPERATE, "Le type de matrice est inconnu >", true);
}

Constants::PLANET_GRAPHICAL_PRESET Constants::getPlanetGraphicalPreset(std::string_view pName)
{
    return parseOrDefault(pName, PLANET_GRAPHICAL_PRESET::TEMPERATE, "Le type de PLANET_GRAPHICAL_PRESET est inconnu >",
                          true);
}

Constants::STRUCTURE_TYPES Constants::getStructureType(std::string_view pName)
{
    return parseOrDefault(pName, STRUCTURE_TYPES::NONE, " Le type de structure est inconnue ", false);
}

Constants::STRUCTURE_NAMES Constants::getStructureName(std::string_view pName)
{
    return parseOrDefault(pName, STRUCTURE_NAMES::NAT_FOREST, " Le nom de structure est inconnue ", false);
}

Constants::RECIPE_NAMES Constants::getRecipeName(std::string_view pName)
{
    return parseOrDefault(pName, RECIPE_NAMES::REC_PAPER, " Le nom de recette est inconnue ", false);
}

Constants::TASK_TYPES Constants::getTaskType(std::string_view pName)
{
    return parseOrDefault(pName, TASK_TYPES::SHIPPING, " Le nom de la tache est inconnue ", false);
}

Constants::SCENARIO_NAME Constants::getScenarioName(std::string_view pName)
{
    return parseOrDefault(pName, SCENARIO_NAME::RAPID, " Le nom du scenario est inconnu ", false);
}

// Reads a single tag. A text that joins two names matches no member and comes back as VERDUROUS.
Constants::PLANET_TAGS Constants::getPlanetTag(std::string_view pName)
{
    return parseOrDefault(pName, PLANET_TAGS::VERDUROUS, " Le nom du tag est inconnu ", false);
}

Constants::ACHIEVEMENTS Constants::getAchievement(std::string_view pName)
{
    return parseOrDefault(pName, ACHIEVEMENTS::COLONIZE_ONE_PLANET, " Le nom du ACHIEVEMENTS est inconnu ", false);
}

Constants::STRUCTURE_NAMES Constants::GET_STRUCTURE_FROM_PROJECTILE(PROJECTILE_TYPES pProjectile)
{
    switch (pProjectile) {
    case PROJECTILE_TYPES::CANONBALL:
        return STRUCTURE_NAMES::CANON;
    case PROJECTILE_TYPES::LASER:
        return STRUCTURE_NAMES::LASER;
    // Takes MISSILE and also any value without a case, so a new projectile needs its own case here
    // and in GET_RESOURCE_FROM_PROJECTILE, or it passes for a missile in both.
    default:
        return STRUCTURE_NAMES::MISSILE;
    }
}

Constants::RESOURCE_TYPES Constants::GET_RESOURCE_FROM_PROJECTILE(PROJECTILE_TYPES pProjectile)
{
    switch (pProjectile) {
    case PROJECTILE_TYPES::CANONBALL:
        return RESOURCE_TYPES::EXPLOSIVE;
    case PROJECTILE_TYPES::LASER:
        return RESOURCE_TYPES::PROB;
    default:
        return RESOURCE_TYPES::MISSILE;
    }
}

int Constants::getPlanetTagIndex(PLANET_TAGS pTag)
{
    const auto bits = static_cast<std::int32_t>(pTag);
    // log2 of 0 or of a negative value has no integer to truncate to: no tag has no index.
    if (bits <= 0) {
        return -1;
    }
    // A single tag is a power of two and gives a whole number: MINING, 16, gives 4. For a
    // combination the fraction is dropped, which leaves the highest flag: MINING with CAPITAL is
    // 144, log2 is about 7.17, and the index is 7.
    return NumberCast::truncate(std::log2(static_cast<double>(bits)));
}

Constants::PLANET_TAGS Constants::getPlanetTagValue(int pIndex)
{
    // Index 31 would set the sign bit, and getPlanetTagIndex gives no index to a negative value.
    // Indexes 15 to 30 pass, but the values they give have no declared tag.
    if (pIndex < 0 || pIndex > 30) {
        return PLANET_TAGS{};
    }
    return static_cast<PLANET_TAGS>(std::int32_t{1} << pIndex);
}

Constants::RANK Constants::getRank(int pRankTurnBase, int pDaysElapsed)
{
    // Without this test a count of zero or less would pass the first comparison for a positive
    // base and earn S.
    if (pDaysElapsed <= 0) {
        return RANK::D;
    }
    // The thresholds are 0.6, 0.7 and 0.8 of the base, worked out in single precision as the ranks were tuned.
    const float base = static_cast<float>(pRankTurnBase);
    const float days = static_cast<float>(pDaysElapsed);
    // The tests run from the strictest down and each is strict. With a base of 100, 59 days give
    // S, 60 give A, 70 give B, 80 give C and 100 give D.
    if (days < base + base * -0.4f) {
        return RANK::S;
    }
    if (days < base + base * -0.3f) {
        return RANK::A;
    }
    if (days < base + base * -0.2f) {
        return RANK::B;
    }
    return pDaysElapsed < pRankTurnBase ? RANK::C : RANK::D;
}

int Constants::getMinTurnRank(int pRankTurnBase)
{
    // Uses the same factor as the S test in getRank, and the two must change together. A base of
    // 100 gives 60.
    const float base = static_cast<float>(pRankTurnBase);
    return NumberCast::truncate(base + base * -0.4f);
}
