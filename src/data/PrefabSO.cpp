/*
 * Loads the one-row table that names the game's view templates, sprites, colours and physics
 * numbers, and answers lookups into it, mostly by enum value. Each block joins a list of plain
 * pictures with optional read and check functions, and both loading and checking walk the same
 * blocks(). The readers throw at the first bad value, and the record is replaced only after the
 * whole row has been read. The check gathers doubts instead and looks further, for example at list
 * lengths and sprite files. A lookup outside its list gives an empty name or a default value.
 */
#include "data/PrefabSO.h"

#include "data/ScriptableObjectManager.h"
#include "data/SheetDoubts.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/io/ContainedPath.h"
#include "platform/render/Sprite.h"
#include "platform/ui/SpriteSheets.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <stdexcept>

namespace {

// Refuses an absent field, a value that is not text and an empty text alike, so a field read this
// way is never blank in a loaded record. The message carries the field's name because it ends up
// in the log.
std::string text(const nlohmann::json& pRows, const char* pField)
{
    const auto found = pRows.find(pField);
    if (found == pRows.end() || !found->is_string() || found->get<std::string>().empty()) {
        throw std::invalid_argument(std::string(pField) + " is not a name");
    }
    return found->get<std::string>();
}

// Each item must be a filled text, but an empty list passes: how many items there should be is
// left to the check.
std::vector<std::string> texts(const nlohmann::json& pRows, const char* pField)
{
    const auto found = pRows.find(pField);
    if (found == pRows.end() || !found->is_array()) {
        throw std::invalid_argument(std::string(pField) + " is not a list of names");
    }
    std::vector<std::string> read;
    for (const auto& item : *found) {
        if (!item.is_string() || item.get<std::string>().empty()) {
            throw std::invalid_argument(std::string(pField) + " holds something that is not a name");
        }
        read.push_back(item.get<std::string>());
    }
    return read;
}

engine::Color color(const std::string& pText)
{
    // std::stoul alone would be too lax, as it accepts a sign, a 0x prefix and trailing
    // characters. Six digits also keep the value within 24 bits: "FF8000" gives red 255, green 128
    // and blue 0. The cast to unsigned char is needed because std::isxdigit is undefined for
    // negative values.
    const bool hex = pText.size() == 6 && std::ranges::all_of(pText, [](char pDigit) {
                         return std::isxdigit(static_cast<unsigned char>(pDigit)) != 0;
                     });
    if (!hex) {
        throw std::invalid_argument("\"" + pText + "\" is not a colour of six hexadecimal digits, RRGGBB");
    }
    return engine::Color::hex(static_cast<std::uint32_t>(std::stoul(pText, nullptr, 16)));
}

void expectSize(SheetDoubts& pDoubts, const nlohmann::json& pRows, const char* pField, int pSize,
                std::string_view pEnumeration)
{
    const auto found = pRows.find(pField);
    // -1 stands for a field that is absent or not a list, so the message tells it apart from an
    // empty list, which shows 0.
    const int size = found != pRows.end() && found->is_array() ? static_cast<int>(found->size()) : -1;
    if (size != pSize) {
        pDoubts.doubt(std::string(pField) + " has " + std::to_string(size) + " entries, one per " +
                      std::string(pEnumeration) + " (" + std::to_string(pSize) + ") expected");
    }
}

// The one row of the table.
const nlohmann::json* theRow(const nlohmann::json& pRows)
{
    // Null for anything but a list holding exactly one object, so callers must test the result.
    // The pointer leads into pRows and is good only as long as pRows is.
    return pRows.is_array() && pRows.size() == 1 && pRows.front().is_object() ? &pRows.front() : nullptr;
}

}  // namespace

namespace {

// An entry that may be empty (a tool number no task uses, a ground with no decor).
std::vector<std::string> namesOrGaps(const nlohmann::json& pValue, const std::string& pField)
{
    if (!pValue.is_array()) {
        throw std::invalid_argument(pField + " is not a list of names");
    }
    std::vector<std::string> read;
    // A gap stays in the list as an empty text. Positions carry meaning, as the lookups use them
    // as enum values, so dropping a gap would shift the entries after it to the wrong owner.
    for (const auto& item : pValue) {
        if (!item.is_string()) {
            throw std::invalid_argument(pField + " holds something that is not a name");
        }
        read.push_back(item.get<std::string>());
    }
    return read;
}

std::vector<std::string> optionalNames(const nlohmann::json& pRow, const char* pField)
{
    // Only absence is forgiven: a field that is there but is not a list of texts still throws.
    const auto found = pRow.find(pField);
    return found == pRow.end() ? std::vector<std::string>{} : namesOrGaps(*found, pField);
}

// Unlike text(), this gives an empty string for an absent field and lets an empty one through, so
// the caller must test for it.
std::string optionalName(const nlohmann::json& pRow, const char* pField)
{
    const auto found = pRow.find(pField);
    if (found == pRow.end()) {
        return {};
    }
    if (!found->is_string()) {
        throw std::invalid_argument(std::string(pField) + " is not a name");
    }
    return found->get<std::string>();
}

std::vector<std::vector<std::string>> optionalLists(const nlohmann::json& pRow, const char* pField)
{
    std::vector<std::vector<std::string>> read;
    const auto found = pRow.find(pField);
    if (found == pRow.end()) {
        return read;
    }
    if (!found->is_array()) {
        throw std::invalid_argument(std::string(pField) + " is not a list of lists of names");
    }
    // The outer list keeps its positions as well: an owner without pictures is written as an empty
    // inner list, not left out.
    for (const auto& item : *found) {
        read.push_back(namesOrGaps(item, pField));
    }
    return read;
}

// The bounds test behind most of the lookups. The index is signed so that a negative enum value is
// refused instead of wrapping to a large one. The pointer leads into pList and ends with any
// change to it.
template <class T>
const T* entry(const std::vector<T>& pList, int pIndex)
{
    return pIndex >= 0 && pIndex < static_cast<int>(pList.size()) ? &pList[static_cast<std::size_t>(pIndex)] : nullptr;
}

// A gap in the list and an index outside it both give an empty name, so callers cannot tell the
// two apart.
std::string nameAt(const std::vector<std::string>& pList, int pIndex)
{
    const std::string* found = entry(pList, pIndex);
    return found ? *found : std::string();
}

void checkSprite(SheetDoubts& pDoubts, const std::string& pName)
{
    // An empty name is a permitted gap here; fields that need a name are tested by their callers.
    if (pName.empty()) {
        return;
    }
    const std::string path = engine::Sprite{.name = pName}.assetPath();
    // Gives nothing for a path that leads out of the assets folder, so the disk is only asked
    // about paths inside it.
    const auto file = engine::ContainedPath::resolve(engine::Assets::root(), path);
    // With an error code the file test does not throw; a path that cannot be examined counts as
    // having no file, and the check goes on.
    std::error_code error;
    if (!file) {
        pDoubts.doubt("the sprite " + pName + " names a file outside the game's data");
    } else if (!std::filesystem::is_regular_file(*file, error)) {
        pDoubts.doubt("the sprite " + pName + " has no file " + path);
    }
}

// Calls itself for lists, so a single name, a list and a list of lists such as structureSprites
// take the same road. Values that are neither text nor list are passed over without a doubt.
void checkSprites(SheetDoubts& pDoubts, const nlohmann::json& pValue)
{
    if (pValue.is_string()) {
        checkSprite(pDoubts, pValue.get<std::string>());
    } else if (pValue.is_array()) {
        for (const auto& item : pValue) {
            checkSprites(pDoubts, item);
        }
    }
}

void checkCount(SheetDoubts& pDoubts, const std::string& pWhat, std::size_t pHas, std::size_t pWanted)
{
    if (pHas != pWanted) {
        pDoubts.doubt(pWhat + " has " + std::to_string(pHas) + " entries, " + std::to_string(pWanted) + " expected");
    }
}

}  // namespace

// ---- the blocks ----

namespace {

using Picture = PrefabSO::Picture;

// In these tables .key is the name in the row, and either .one or .list points to the member that
// receives it. The readers tell the two apart by whether .one is set. A .count of 0 turns off the
// length test in checkPictures.
const Picture PLANET_PICTURES[] = {
    {.key = "atmosphere", .list = &PrefabSO::atmosphere, .count = PrefabSO::ATMOSPHERES},
    {.key = "parallaxStars", .list = &PrefabSO::parallaxStars, .count = PrefabSO::PARALLAX_LAYERS},
    {.key = "starEffect", .one = &PrefabSO::starEffect},
    {.key = "planetCore", .one = &PrefabSO::planetCore},
    {.key = "levelUpSparkle", .one = &PrefabSO::levelUpSparkle},
    {.key = "cloudPuff", .one = &PrefabSO::cloudPuff},
    {.key = "rainDrop", .one = &PrefabSO::rainDrop},
    {.key = "windStreak", .one = &PrefabSO::windStreak},
};

const Picture RESOURCE_AND_BUBBLE_PICTURES[] = {
    {.key = "resourcesIcons", .list = &PrefabSO::resourcesIcons, .count = PrefabSO::RESOURCE_ICONS},
    {.key = "bubbleStateIcons", .list = &PrefabSO::bubbleStateIcons, .count = PrefabSO::BUBBLE_STATE_ICONS},
    {.key = "npcBodySprites", .list = &PrefabSO::npcBodySprites, .count = PrefabSO::NPC_BODIES},
    {.key = "bubbleSprite", .one = &PrefabSO::bubbleSprite},
};

const Picture POPUP_AND_SCREEN_PICTURES[] = {
    {.key = "tutoSprite", .list = &PrefabSO::tutoSprite, .count = PrefabSO::TUTO_SPRITES},
    {.key = "titleBackground", .one = &PrefabSO::titleBackground},
};

// scenarioIcon and scenarioIconCompleted share one count because scenarioIconOf uses the same
// scenario value as index in either list.
const Picture TITLE_PICTURES[] = {
    {.key = "scenarioIcon", .list = &PrefabSO::scenarioIcon, .count = PrefabSO::SCENARIO_ICONS},
    {.key = "scenarioIconCompleted", .list = &PrefabSO::scenarioIconCompleted, .count = PrefabSO::SCENARIO_ICONS},
    {.key = "rankIcon", .list = &PrefabSO::rankIcon, .count = PrefabSO::RANK_ICONS},
    {.key = "backgroundPacks", .list = &PrefabSO::backgroundPacks, .count = PrefabSO::PACK_BACKGROUNDS},
    {.key = "defaultBackground", .one = &PrefabSO::defaultBackground},
    {.key = "titleLogo", .one = &PrefabSO::titleLogo},
    {.key = "titleSolarSystem", .one = &PrefabSO::titleSolarSystem},
    {.key = "titleButton", .one = &PrefabSO::titleButton},
    {.key = "carouselFrame", .one = &PrefabSO::carouselFrame},
    {.key = "arrowNext", .one = &PrefabSO::arrowNext},
    {.key = "arrowPrevious", .one = &PrefabSO::arrowPrevious},
};

// The lists of this block may hold gaps (a tool number no task uses), so they have the block's own reader.
const Picture SLOT_AND_STRUCTURE_PICTURES[] = {
    {.key = "structureDuringBuildSprite", .one = &PrefabSO::structureDuringBuildSprite},
    {.key = "workerMarker", .one = &PrefabSO::workerMarker},
    {.key = "slotHighlight", .one = &PrefabSO::slotHighlight},
    {.key = "gaugeBack", .one = &PrefabSO::gaugeBack},
    {.key = "gaugeFill", .one = &PrefabSO::gaugeFill},
};

// menuHomeResourceIcon holds its pictures in pairs, two entries per icon; homeResourceIconOf
// relies on that order.
const Picture RING_MENU_PICTURES[] = {
    {.key = "menuSlotSprites", .list = &PrefabSO::menuSlotSprites, .count = PrefabSO::MENU_SLOT_SPRITES},
    {.key = "menuHomeResourceIcon", .list = &PrefabSO::menuHomeResourceIcon, .count = PrefabSO::HOME_RESOURCE_ICONS},
    {.key = "bigSpriteFaction", .list = &PrefabSO::bigSpriteFaction, .count = PrefabSO::BIG_FACTION_SPRITES},
    {.key = "ringButton", .one = &PrefabSO::ringButton},
    {.key = "ringBackgroundCircle", .one = &PrefabSO::ringBackgroundCircle},
    {.key = "ringCursor", .one = &PrefabSO::ringCursor},
    {.key = "ringHoldRing", .one = &PrefabSO::ringHoldRing},
    {.key = "scanSprite", .one = &PrefabSO::scanSprite},
    {.key = "terraformSprite", .one = &PrefabSO::terraformSprite},
    {.key = "growSprite", .one = &PrefabSO::growSprite},
    {.key = "addCivSprite", .one = &PrefabSO::addCivSprite},
    {.key = "homeScoreIcon", .one = &PrefabSO::homeScoreIcon},
};

const Picture SPECIES_PAGE_PICTURES[] = {
    {.key = "bigIconFaction", .list = &PrefabSO::bigIconFaction, .count = PrefabSO::BIG_ICON_FACTIONS},
    {.key = "bigSlotSprite", .list = &PrefabSO::bigSlotSprite, .count = PrefabSO::BIG_SLOT_SPRITES},
};

const Picture HUD_PICTURES[] = {
    {.key = "popupPanel", .one = &PrefabSO::popupPanel},
    {.key = "popupBackdrop", .one = &PrefabSO::popupBackdrop},
    {.key = "cinematicBorder", .one = &PrefabSO::cinematicBorder},
    {.key = "resourceCell", .one = &PrefabSO::resourceCell},
    {.key = "dragCell", .one = &PrefabSO::dragCell},
    {.key = "trendUp", .one = &PrefabSO::trendUp},
    {.key = "trendDown", .one = &PrefabSO::trendDown},
    {.key = "tagSprite", .list = &PrefabSO::tagSprite, .count = PrefabSO::TAG_SPRITES},
    {.key = "taskDaysLeft", .one = &PrefabSO::taskDaysLeft},
    {.key = "daysLeftIcon", .one = &PrefabSO::daysLeftIcon},
    {.key = "scenarioObjectiveSprite",
     .list = &PrefabSO::scenarioObjectiveSprite,
     .count = PrefabSO::OBJECTIVE_SPRITES},
    {.key = "objectiveGaugeFill", .one = &PrefabSO::objectiveGaugeFill},
    {.key = "objectiveGaugeFull", .one = &PrefabSO::objectiveGaugeFull},
    {.key = "objectiveGaugeBack", .one = &PrefabSO::objectiveGaugeBack},
};

const Picture END_AND_BAR_PICTURES[] = {
    {.key = "victoryBackground", .one = &PrefabSO::victoryBackground},
    {.key = "gameOverBackground", .one = &PrefabSO::gameOverBackground},
    {.key = "rankBadge", .one = &PrefabSO::rankBadge},
    {.key = "bottomBar", .one = &PrefabSO::bottomBar},
    {.key = "bottomBarMap", .one = &PrefabSO::bottomBarMap},
    {.key = "researchButton", .one = &PrefabSO::researchButton},
    {.key = "ascensionButton", .one = &PrefabSO::ascensionButton},
    {.key = "backToMap", .one = &PrefabSO::backToMap},
    {.key = "backToPlanet", .one = &PrefabSO::backToPlanet},
    {.key = "backClose", .one = &PrefabSO::backClose},
    {.key = "planetArrow", .one = &PrefabSO::planetArrow},
};

const Picture STRUCTURE_PANEL_PICTURES[] = {
    {.key = "infoPanel", .one = &PrefabSO::infoPanel},
    {.key = "infoTabs", .list = &PrefabSO::infoTabs, .count = PrefabSO::INFO_TAB_LOOKS},
    {.key = "infoRow", .one = &PrefabSO::infoRow},
    {.key = "infoRelease", .one = &PrefabSO::infoRelease},
    {.key = "infoClose", .one = &PrefabSO::infoClose},
};

const Picture RESEARCH_AND_ASCENSION_PICTURES[] = {
    {.key = "researchIcon", .list = &PrefabSO::researchIcon, .count = PrefabSO::RESEARCH_ICONS},
    {.key = "researchTile", .one = &PrefabSO::researchTile},
    {.key = "researchLockedFrame", .one = &PrefabSO::researchLockedFrame},
    {.key = "researchOpenFrame", .one = &PrefabSO::researchOpenFrame},
    {.key = "notionIcons", .list = &PrefabSO::notionIcons, .count = PrefabSO::NOTION_ICONS},
    {.key = "encyclopediaCategoryIcons",
     .list = &PrefabSO::encyclopediaCategoryIcons,
     .count = PrefabSO::ENCYCLOPEDIA_CATEGORY_ICONS},
    {.key = "achievementIcons", .list = &PrefabSO::achievementIcons, .count = PrefabSO::ACHIEVEMENT_ICONS},
    {.key = "encyclopediaBackHistory", .one = &PrefabSO::encyclopediaBackHistory},
    {.key = "encyclopediaBackHome", .one = &PrefabSO::encyclopediaBackHome},
    {.key = "encyclopediaBackClose", .one = &PrefabSO::encyclopediaBackClose},
    {.key = "encyclopediaBackground", .one = &PrefabSO::encyclopediaBackground},
    {.key = "encyclopediaHeader", .one = &PrefabSO::encyclopediaHeader},
    {.key = "encyclopediaArrowClosed", .one = &PrefabSO::encyclopediaArrowClosed},
    {.key = "encyclopediaArrowOpen", .one = &PrefabSO::encyclopediaArrowOpen},
    {.key = "ascensionGaugeBack", .one = &PrefabSO::ascensionGaugeBack},
    {.key = "ascensionGaugeFill", .one = &PrefabSO::ascensionGaugeFill},
};

// Only the pictures of this block are listed; its templates, colours and the "blocs" numbers have
// a reader of their own.
const Picture BLOC_AND_CRATE_PICTURES[] = {
    {.key = "blocDefaultSprite", .one = &PrefabSO::blocDefaultSprite},
    {.key = "blocScienceSprite", .one = &PrefabSO::blocScienceSprite},
    {.key = "blocAscensionSprite", .one = &PrefabSO::blocAscensionSprite},
    {.key = "crateSprite", .one = &PrefabSO::crateSprite},
};

// circleFaction has no count, as it may have any length: circleOfFaction gives the last picture to
// the factions beyond its end. The projectile sprites and explosions share a count because both
// are indexed by projectile type.
const Picture MAP_PICTURES[] = {
    {.key = "miniPlanet", .list = &PrefabSO::miniPlanet, .count = PrefabSO::PLANET_KINDS},
    {.key = "miniPlanetShadow", .list = &PrefabSO::miniPlanetShadow, .count = PrefabSO::PLANET_KINDS},
    {.key = "unknownPlanet", .one = &PrefabSO::unknownPlanet},
    {.key = "circlePlayer", .one = &PrefabSO::circlePlayer},
    {.key = "circleFaction", .list = &PrefabSO::circleFaction},
    {.key = "mapShield", .one = &PrefabSO::mapShield},
    {.key = "mapRange", .one = &PrefabSO::mapRange},
    {.key = "weaponOn", .one = &PrefabSO::weaponOn},
    {.key = "weaponOff", .one = &PrefabSO::weaponOff},
    {.key = "mapGaugeLife", .one = &PrefabSO::mapGaugeLife},
    {.key = "mapGaugeShield", .one = &PrefabSO::mapGaugeShield},
    {.key = "suns", .list = &PrefabSO::suns, .count = PrefabSO::SUNS},
    {.key = "asteroidSprites", .list = &PrefabSO::asteroidSprites, .count = PrefabSO::ASTEROIDS},
    {.key = "solarSystemElementSprites", .list = &PrefabSO::solarSystemElementSprites, .count = PrefabSO::DECOR},
    {.key = "miniPlanetSelector", .one = &PrefabSO::miniPlanetSelector},
    {.key = "shipExhaust", .one = &PrefabSO::shipExhaust},
    {.key = "planetExplosion", .one = &PrefabSO::planetExplosion},
    {.key = "asteroidExplosion", .one = &PrefabSO::asteroidExplosion},
    {.key = "mapFigureIcons", .list = &PrefabSO::mapFigureIcons, .count = PrefabSO::MAP_FIGURES},
    {.key = "projectileSprites", .list = &PrefabSO::projectileSprites, .count = PrefabSO::PROJECTILES},
    {.key = "missileExplodPrefab", .list = &PrefabSO::missileExplodPrefab, .count = PrefabSO::PROJECTILES},
    {.key = "attackSight", .one = &PrefabSO::attackSight},
    {.key = "createPlanetSightGreen", .one = &PrefabSO::createPlanetSightGreen},
    {.key = "createPlanetSightRed", .one = &PrefabSO::createPlanetSightRed},
};

// text and texts throw on a missing or blank name, so each picture listed in a block is required,
// and one bad name stops the load.
void readPictures(const PrefabSO::Block& pBlock, const nlohmann::json& pRow, PrefabSO& pRead)
{
    for (const Picture& picture : pBlock.pictures) {
        if (picture.one) {
            // Member access binds tighter than .*, so this reads as pRead.*(picture.one): the
            // field of pRead that the table entry points to.
            pRead.*picture.one = text(pRow, picture.key);
        } else {
            pRead.*picture.list = texts(pRow, picture.key);
        }
    }
}

// Follows the same table as readPictures but reports and carries on, so one run can show several
// problems. It also tests what the load lets pass: the length of a list and whether the sprite
// files exist.
void checkPictures(const PrefabSO::Block& pBlock, const nlohmann::json& pRow, SheetDoubts& pDoubts)
{
    for (const Picture& picture : pBlock.pictures) {
        const std::string key = picture.key;
        const auto found = pRow.find(picture.key);
        if (found == pRow.end()) {
            pDoubts.doubt(key + " is missing from the " + std::string(pBlock.name));
            continue;
        }
        // One test for a single picture and for each item of a list; the file is looked for only
        // once the name is known to be a filled text.
        const auto name = [&](const nlohmann::json& pName) {
            if (!pName.is_string() || pName.get<std::string>().empty()) {
                pDoubts.doubt(key + " holds something that is not a name");
            } else {
                checkSprite(pDoubts, pName.get<std::string>());
            }
        };
        if (picture.one) {
            name(*found);
            continue;
        }
        if (!found->is_array()) {
            pDoubts.doubt(key + " is not a list of names");
            continue;
        }
        // A wrong length does not end the matter: the items that are there are still checked
        // below.
        if (picture.count != 0 && found->size() != static_cast<std::size_t>(picture.count)) {
            pDoubts.doubt(key + " has " + std::to_string(found->size()) + " entries, " + std::to_string(picture.count) +
                          " expected");
        }
        for (const auto& item : *found) {
            name(item);
        }
    }
}

}  // namespace

// The array is static, so the returned span stays valid for the whole run. The load goes through
// it in order, so when several blocks hold bad values, the error logged is the one from the
// earliest block. Blocks without a reader or a check are legal, as the callers test for them.
std::span<const PrefabSO::Block> PrefabSO::blocks()
{
    // A new block joins here, with its fields in PrefabSO.h and its pictures in a list above.
    static const Block BLOCKS[] = {
        {"planet", PLANET_PICTURES, &readPlanet, &checkPlanet},
        {"resources and bubbles", RESOURCE_AND_BUBBLE_PICTURES, &readResourcesAndBubbles},
        {"popups and screens", POPUP_AND_SCREEN_PICTURES},
        {"title", TITLE_PICTURES},
        {"slots and structures", SLOT_AND_STRUCTURE_PICTURES, &readSlotsAndStructures, &checkSlotsAndStructures},
        {"ring menus", RING_MENU_PICTURES},
        {"species pages", SPECIES_PAGE_PICTURES},
        {"hud", HUD_PICTURES},
        {"end screens and bottom bar", END_AND_BAR_PICTURES},
        {"structure panel", STRUCTURE_PANEL_PICTURES},
        {"research and ascension", RESEARCH_AND_ASCENSION_PICTURES},
        {"map", MAP_PICTURES, &readMap, &checkMap},
        {"resource blocks and crates", BLOC_AND_CRATE_PICTURES, &readBlocsAndCrates, &checkBlocsAndCrates},
    };
    return BLOCKS;
}

// The record belongs to the manager and this pointer is only borrowed. It is null when there is no
// manager or when the manager has no record yet, so callers must test it.
const PrefabSO* PrefabSO::current()
{
    return ScriptableObjectManager::Instance ? ScriptableObjectManager::Instance->prefabSo.get() : nullptr;
}

// The caller names the field by a member pointer, such as &PrefabSO::crateSprite, and gets a copy,
// or an empty name when no record is loaded.
std::string PrefabSO::currentPicture(std::string PrefabSO::*pField)
{
    const PrefabSO* record = current();
    return record ? record->*pField : std::string();
}

bool PrefabSO::loadAuthoredPrefabs(const Rows& pTable, std::string_view pSource)
{
    try {
        const nlohmann::json* row = theRow(pTable);
        if (!row) {
            throw std::invalid_argument("the table is not one row");
        }
        // A separate record is filled, so an exception from any block leaves the present one
        // whole. Several readers append to their lists, so a reload has to start from a fresh
        // record too, or it would add to the entries of the last one.
        PrefabSO read;
        for (const Block& block : blocks()) {
            if (block.read) {
                block.read(*row, read);
            }
            readPictures(block, *row, read);
        }
        *this = std::move(read);
        // Has to follow the move, since it builds the sheet from this record's resourcesIcons.
        defineIconSheet();
        return true;
    } catch (const std::exception& pError) {
        // The JSON library's own exceptions derive from std::exception as well, so a missing
        // projectile key, for instance, ends here like the readers' own errors.
        engine::Log::error(std::string(pSource) + ": " + pError.what() + "; the view templates stay as they were");
        return false;
    }
}

// Works on the row alone and leaves the loaded record as it is. Without exactly one row there is
// nothing to look fields up in, so that doubt is the only one reported.
int PrefabSO::checkAuthoredRows(const Rows& pTable, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    const nlohmann::json* row = theRow(pTable);
    if (!row) {
        doubts.doubt("the table is not one row");
        return doubts.count();
    }
    for (const Block& block : blocks()) {
        checkPictures(block, *row, doubts);
        if (block.check) {
            block.check(*row, doubts);
        }
    }
    return doubts.count();
}

void PrefabSO::readPlanet(const Rows& pRow, PrefabSO& pRead)
{
    pRead.slotsView = text(pRow, "slotsView");
    pRead.civView = text(pRow, "civView");
    pRead.cloudView = texts(pRow, "cloudView");
    pRead.windView = text(pRow, "windView");
    // Converted while loading, so a malformed colour refuses the table instead of showing up when
    // a planet is drawn. The order must follow the graphical presets, whose values
    // atmosphereColorOf uses as index.
    for (const auto& name : texts(pRow, "atmosphereColor")) {
        pRead.atmosphereColor.push_back(color(name));
    }
}

// A wrong length is a doubt here but does not stop a load: the lookups answer with an empty name
// or with black for the missing entries.
void PrefabSO::checkPlanet(const Rows& pRow, SheetDoubts& pDoubts)
{
    expectSize(pDoubts, pRow, "cloudView", CLOUD_VIEWS, "planet cycle with clouds");
    expectSize(pDoubts, pRow, "atmosphereColor", ATMOSPHERES, "graphical preset");
}

void PrefabSO::readMap(const Rows& pRow, PrefabSO& pRead)
{
    for (const auto& name : texts(pRow, "solarSystemCameraColors")) {
        pRead.solarSystemCameraColors.push_back(color(name));
    }
    const auto shots = pRow.find("projectiles");
    if (shots == pRow.end() || !shots->is_array()) {
        throw std::invalid_argument("projectiles is not a list of projectile settings");
    }
    for (const auto& shot : *shots) {
        Projectile read;
        // at() throws for a missing key and get for an unsuitable type such as text, so the five
        // values are required. A fraction in baseDamage is cut off: 2.7 is read as 2.
        read.baseDamage = shot.at("baseDamage").get<int>();
        read.lifeSpawn = shot.at("lifeSpawn").get<float>();
        read.mass = shot.at("mass").get<float>();
        read.linearDamping = shot.at("linearDamping").get<float>();
        read.size = shot.at("size").get<float>();
        // Zero is accepted for damage and damping only; life, mass and size must be above it.
        if (read.baseDamage < 0 || read.lifeSpawn <= 0 || read.mass <= 0 || read.linearDamping < 0 || read.size <= 0) {
            throw std::invalid_argument("a projectile has a negative damage or no life, mass or size");
        }
        pRead.projectiles.push_back(read);
    }
}

void PrefabSO::checkMap(const Rows& pRow, SheetDoubts& pDoubts)
{
    expectSize(pDoubts, pRow, "solarSystemCameraColors", MAP_COLOR_THEMES, "solar system colour theme");
    expectSize(pDoubts, pRow, "projectiles", PROJECTILES, "projectile type");
}

std::string PrefabSO::atmosphereOf(Constants::PLANET_GRAPHICAL_PRESET pPreset) const
{
    // The cast turns a negative value into a huge index, so the one comparison below covers both
    // ends of the list.
    const auto index = static_cast<std::size_t>(pPreset);
    return index < atmosphere.size() ? atmosphere[index] : std::string();
}

engine::Color PrefabSO::atmosphereColorOf(Constants::PLANET_GRAPHICAL_PRESET pPreset) const
{
    const auto index = static_cast<std::size_t>(pPreset);
    // Black is the answer for a preset without a colour of its own.
    return index < atmosphereColor.size() ? atmosphereColor[index] : engine::Color::black();
}

std::string PrefabSO::cloudViewOf(Constants::PLANET_CYCLE pCycle) const
{
    // The list has no entry for the cycle of value 0 and starts with that of value 1. Cycle 3 thus
    // reads entry 2, while cycle 0 becomes -1 and gives an empty name.
    const int index = static_cast<int>(pCycle) - 1;
    return index >= 0 && index < static_cast<int>(cloudView.size()) ? cloudView[static_cast<std::size_t>(index)]
                                                                    : std::string();
}

// resources and bubbles

void PrefabSO::readResourcesAndBubbles(const Rows& pRow, PrefabSO& pRead)
{
    pRead.feedBackResource = text(pRow, "feedBackResource");
}

// The enum value is the position, so resourcesIcons must follow the order of RESOURCE_TYPES; a new
// type inserted in the middle moves the icons after it.
std::string PrefabSO::resourceIconOf(Constants::RESOURCE_TYPES pType) const
{
    return nameAt(resourcesIcons, static_cast<int>(pType));
}

std::string PrefabSO::bubbleStateIconOf(Constants::BUBBLE_INFO_STATES pState) const
{
    return nameAt(bubbleStateIcons, static_cast<int>(pState));
}

std::string PrefabSO::npcBodySpriteOf(Constants::CIV_TYPES pSpecies) const
{
    return nameAt(npcBodySprites, static_cast<int>(pSpecies));
}

// The choice of list comes first, then the index. A completed icon that is missing gives an empty
// name, not the icon of the uncompleted scenario.
std::string PrefabSO::scenarioIconOf(Constants::SCENARIO_NAME pScenario, bool pCompleted) const
{
    return nameAt(pCompleted ? scenarioIconCompleted : scenarioIcon, static_cast<int>(pScenario));
}

// Lets the caller choose the list by member pointer: iconAt(&PrefabSO::infoTabs, 1) gives the
// second entry of infoTabs, or an empty name when there is none.
std::string PrefabSO::iconAt(const std::vector<std::string> PrefabSO::*pList, int pIndex) const
{
    return nameAt(this->*pList, pIndex);
}

std::string PrefabSO::tagSpriteOf(int pIndex) const
{
    return nameAt(tagSprite, pIndex);
}

std::string PrefabSO::objectiveSpriteOf(int pIndex) const
{
    return nameAt(scenarioObjectiveSprite, pIndex);
}

std::string PrefabSO::rankIconOf(Constants::RANK pRank) const
{
    return nameAt(rankIcon, static_cast<int>(pRank));
}

std::string PrefabSO::backgroundPackOf(Constants::PACKID pPack) const
{
    const int group = static_cast<int>(pPack);
    // Only a pack outside the list gets the default background; an entry inside it is returned as
    // it stands.
    return group >= 0 && group < static_cast<int>(backgroundPacks.size()) ? nameAt(backgroundPacks, group)
                                                                          : defaultBackground;
}

// The position in the sheet is the resource type value, so the names are copied in order and none
// is skipped. Each successful load defines the sheet again under the same name.
void PrefabSO::defineIconSheet() const
{
    std::vector<engine::Sprite> pictures;
    pictures.reserve(resourcesIcons.size());
    for (const auto& name : resourcesIcons) {
        pictures.push_back(engine::Sprite{.name = name});
    }
    engine::SpriteSheets::define(std::string(ICON_SHEET), std::move(pictures));
}

// popups and screens

engine::Sprite PrefabSO::tutoSpriteOf(Constants::TUTO_TYPES pTutoType) const
{
    const int index = static_cast<int>(pTutoType);
    // Outside the list the result is a default Sprite, so callers always receive an object and no
    // null has to be handled.
    if (index < 0 || index >= static_cast<int>(tutoSprite.size())) {
        return {};
    }
    return engine::Sprite{.name = tutoSprite[static_cast<std::size_t>(index)]};
}

// ---- slots and structures ----

engine::Material PrefabSO::materialNamed(const std::string& pName)
{
    // Pairs the word written in the table with the function that makes the material. The function
    // runs only on a match, so each call gives a new material.
    static const std::pair<const char*, engine::Material (*)()> PRESETS[] = {
        {"normal", &engine::Material::normal},           {"solidWhite", &engine::Material::solidWhite},
        {"solidRed", &engine::Material::solidRed},       {"solidOrange", &engine::Material::solidOrange},
        {"solidYellow", &engine::Material::solidYellow}, {"solidGreen", &engine::Material::solidGreen},
        {"solidBlue", &engine::Material::solidBlue},     {"softGreen", &engine::Material::softGreen},
    };
    for (const auto& [name, make] : PRESETS) {
        if (pName == name) {
            return make();
        }
    }
    // Throwing refuses the table during a load; checkSlotsAndStructures catches the same exception
    // and turns it into a doubt.
    throw std::invalid_argument("\"" + pName + "\" is not a material preset");
}

void PrefabSO::readSlotsAndStructures(const Rows& pRow, PrefabSO& pRead)
{
    const auto grounds = pRow.find("naturalStructures");
    // The whole list may be absent, but once it is there each entry must be an object, or the load
    // is refused.
    if (grounds != pRow.end()) {
        if (!grounds->is_array()) {
            throw std::invalid_argument("naturalStructures is not a list of grounds");
        }
        for (const auto& ground : *grounds) {
            if (!ground.is_object()) {
                throw std::invalid_argument("naturalStructures holds something that is not a ground");
            }
            // Entries follow the order of GROUND_TYPE, as groundRow uses that value as index. The
            // two slot pictures are required, while the four scenery lists may be absent or hold
            // gaps.
            pRead.naturalStructures.push_back({.SlotSprite = text(ground, "slot"),
                                               .EmptySlotSprite = text(ground, "emptySlot"),
                                               .bgSlotSprite = optionalNames(ground, "background"),
                                               .mountainSprite = optionalNames(ground, "mountain"),
                                               .foodSprite = optionalNames(ground, "food"),
                                               .treeSprite = optionalNames(ground, "tree")});
        }
    }
    // From here on the fields are optional, and a missing one leaves an empty list, for which the
    // lookups give empty names. Gaps are kept, because structureViewOf, animalsPrefabOf and gfxOf
    // find their entry by enum value.
    pRead.structureViews = optionalNames(pRow, "structureViews");
    pRead.structureSprites = optionalLists(pRow, "structureSprites");
    pRead.AnimalsPrefab = optionalNames(pRow, "AnimalsPrefab");
    pRead.animalFrames = optionalLists(pRow, "animalFrames");
    pRead.GfxParticuleSystem = optionalNames(pRow, "GfxParticuleSystem");
    pRead.gfxSprites = optionalNames(pRow, "gfxSprites");
    pRead.spaceSuit = optionalNames(pRow, "spaceSuit");
    pRead.spriteTool = optionalNames(pRow, "spriteTool");
    pRead.prefabTool = optionalNames(pRow, "prefabTool");
    pRead.toolObjectSprites = optionalNames(pRow, "toolObjectSprites");
    pRead.recipeSpriteForStructure = optionalNames(pRow, "recipeSpriteForStructure");
    pRead.windRotor = optionalNames(pRow, "windRotor");
    pRead.slotResourceIcons = optionalNames(pRow, "slotResourceIcons");
    pRead.concretionSprites = optionalNames(pRow, "concretionSprites");
    // The names may be absent as a whole, but a gap among them is not accepted here: an empty text
    // is no colour and throws.
    for (const auto& name : optionalNames(pRow, "highlightColors")) {
        pRead.highlightColors.push_back(color(name));
    }
    // When the name is absent or empty, the colour a new record starts with stays in place.
    if (const std::string build = optionalName(pRow, "feedBackColorBuild"); !build.empty()) {
        pRead.feedBackColorBuild = color(build);
    }
    const auto materials = pRow.find("materials");
    if (materials != pRow.end()) {
        if (!materials->is_object()) {
            throw std::invalid_argument("materials is not a table of presets");
        }
        // Each key is tied to the field it fills in pRead. Without a materials table the fields
        // keep their starting values, but with one the eight keys are required, since text()
        // throws for a missing name.
        const std::pair<const char*, engine::Material*> slots[] = {
            {"default", &pRead.defaultSpriteMaterial},     {"white", &pRead.whiteSpriteMaterial},
            {"greenSoft", &pRead.greenSoftSpriteMaterial}, {"red", &pRead.redSpriteMaterial},
            {"orange", &pRead.orangeSpriteMaterial},       {"yellow", &pRead.yellowSpriteMaterial},
            {"green", &pRead.greenSpriteMaterial},         {"blue", &pRead.blueSpriteMaterial},
        };
        for (const auto& [key, material] : slots) {
            *material = materialNamed(text(*materials, key));
        }
    }
}

// Stricter than the reader: lists that the load lets be absent or short are measured against the
// number of their owners, and names that stand for sprites are looked for on disk.
void PrefabSO::checkSlotsAndStructures(const Rows& pRow, SheetDoubts& pDoubts)
{
    const auto sized = [&](const char* pField, std::size_t pWanted) {
        const auto found = pRow.find(pField);
        // An absent field or one that is not a list counts as 0 entries, so it gets the same doubt
        // as an empty list.
        checkCount(pDoubts, pField, found != pRow.end() && found->is_array() ? found->size() : 0, pWanted);
    };
    const auto s = [](int pCount) { return static_cast<std::size_t>(pCount); };
    sized("naturalStructures", s(GROUNDS));
    sized("structureViews", s(STRUCTURES));
    sized("structureSprites", s(STRUCTURES));
    sized("AnimalsPrefab", s(GROUNDS));
    sized("animalFrames", s(GROUNDS));
    sized("GfxParticuleSystem", s(GFX));
    sized("gfxSprites", s(GFX));
    sized("spaceSuit", 2);
    sized("spriteTool", s(TOOL_SPRITES));
    sized("prefabTool", s(TOOL_OBJECTS));
    sized("toolObjectSprites", s(TOOL_OBJECTS));
    sized("recipeSpriteForStructure", s(RECIPE_SPRITES));
    sized("highlightColors", 3);
    // This list may be absent or empty without a doubt. Only a filled one is measured, and it
    // should hold one entry fewer than there are primary resource types.
    if (const auto found = pRow.find("slotResourceIcons");
        found != pRow.end() && found->is_array() && !found->empty()) {
        sized("slotResourceIcons", s(Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES - 1));
    }
    const auto grounds = pRow.find("naturalStructures");
    if (grounds != pRow.end() && grounds->is_array()) {
        int index = 0;
        for (const auto& ground : *grounds) {
            // The index moves on before the entry is tested, so a bad entry still takes its place
            // and the later ones are reported under the right ground.
            const auto type = static_cast<Constants::GROUND_TYPE>(index++);
            const std::string where = "naturalStructures of " + std::string(Constants::toName(type));
            if (!ground.is_object()) {
                pDoubts.doubt(where + " is not a ground");
                continue;
            }
            // The artificial ground is excused from the scenery tests; its pictures are still
            // looked for on disk below.
            const bool natural = type != Constants::GROUND_TYPE::ARTIFICIAL;
            const auto count = [&](const char* pField) {
                const auto found = ground.find(pField);
                return found != ground.end() && found->is_array() ? found->size() : 0;
            };
            if (natural) {
                checkCount(pDoubts, where + " background", count("background"),
                           s(Constants::NUMBER_OF_SLOT_NATURAL_STRUCTURE_TYPE));
                // Food pictures are not asked for, so a ground without them passes.
                for (const char* kind : {"tree", "mountain"}) {
                    if (count(kind) == 0) {
                        pDoubts.doubt(where + " has no " + kind + " picture");
                    }
                }
            }
            // Goes through whatever keys the ground has, single names and lists alike, so slot and
            // emptySlot are covered without being named.
            for (const auto& [key, value] : ground.items()) {
                checkSprites(pDoubts, value);
            }
        }
    }
    // Only fields that hold sprite names belong here. structureViews names templates, which are
    // not looked for as picture files, and gets its own test below.
    for (const char* field :
         {"structureSprites", "animalFrames", "gfxSprites", "spaceSuit", "spriteTool", "toolObjectSprites",
          "recipeSpriteForStructure", "windRotor", "slotResourceIcons", "concretionSprites"}) {
        if (const auto found = pRow.find(field); found != pRow.end()) {
            checkSprites(pDoubts, *found);
        }
    }
    const auto views = pRow.find("structureViews");
    if (views != pRow.end() && views->is_array()) {
        for (const auto& view : *views) {
            // The reader keeps a gap in this list, but a structure without a view has no template
            // to show, so the check reports it.
            if (!view.is_string() || view.get<std::string>().empty()) {
                pDoubts.doubt("structureViews has an entry that names no template");
            }
        }
    }
    const auto materials = pRow.find("materials");
    // Reported here although the load accepts a row without materials and keeps the starting ones.
    if (materials == pRow.end() || !materials->is_object()) {
        pDoubts.doubt("materials is not a table of presets");
    } else {
        for (const auto& [key, value] : materials->items()) {
            try {
                // Called only for the exception it may throw; the material is dropped. A value
                // that is not text is passed as an empty name, which matches no preset and so gets
                // the same doubt.
                materialNamed(value.is_string() ? value.get<std::string>() : std::string());
            } catch (const std::exception& pError) {
                pDoubts.doubt("materials " + key + ": " + pError.what());
            }
        }
    }
}

// Null for a ground without an entry. The pointer leads into this record, and a successful reload
// replaces the list under it, so it should not be kept.
const PrefabSO::NaturalStructure* PrefabSO::groundRow(Constants::GROUND_TYPE pGround) const
{
    return entry(naturalStructures, static_cast<int>(pGround));
}

std::string PrefabSO::structureViewOf(Constants::STRUCTURE_NAMES pName) const
{
    return nameAt(structureViews, static_cast<int>(pName));
}

const std::vector<std::string>& PrefabSO::structureSpritesOf(Constants::STRUCTURE_NAMES pName) const
{
    // The result is a reference, so the answer for a missing entry must outlive the call; a local
    // list would be gone on return.
    static const std::vector<std::string> NONE;
    const auto* found = entry(structureSprites, static_cast<int>(pName));
    return found ? *found : NONE;
}

std::string PrefabSO::animalsPrefabOf(Constants::GROUND_TYPE pGround) const
{
    return nameAt(AnimalsPrefab, static_cast<int>(pGround));
}

std::string PrefabSO::gfxOf(Constants::GFX_TYPE pType) const
{
    return nameAt(GfxParticuleSystem, static_cast<int>(pType));
}

// ring menus

std::string PrefabSO::menuSlotSpriteOf(Constants::CIRCLE_MENU_BUTTON_TYPES pType) const
{
    return nameAt(menuSlotSprites, static_cast<int>(pType));
}

std::string PrefabSO::homeResourceIconOf(int pIcon, bool pPresent) const
{
    // Two pictures per icon, the present one first: icon 2 reads entry 2 * 2 + 0 = 4 when present
    // and entry 5 when not.
    return pIcon < 0 ? std::string() : nameAt(menuHomeResourceIcon, pIcon * 2 + (pPresent ? 0 : 1));
}

std::string PrefabSO::bigSpriteFactionOf(int pSpecies) const
{
    return nameAt(bigSpriteFaction, pSpecies);
}

std::string PrefabSO::researchIconOf(Constants::RESEARCH_TYPES pType) const
{
    return nameAt(researchIcon, static_cast<int>(pType));
}

std::string PrefabSO::bigIconFactionOf(Constants::CIV_TYPES pSpecies) const
{
    return nameAt(bigIconFaction, static_cast<int>(pSpecies));
}

std::string PrefabSO::bigSlotSpriteOf(Constants::GROUND_TYPE pGround) const
{
    return nameAt(bigSlotSprite, static_cast<int>(pGround));
}

std::string PrefabSO::miniPlanetOf(Constants::PLANET_MATRICE_TYPE pType) const
{
    return nameAt(miniPlanet, static_cast<int>(pType));
}

std::string PrefabSO::miniPlanetShadowOf(Constants::PLANET_MATRICE_TYPE pType) const
{
    return nameAt(miniPlanetShadow, static_cast<int>(pType));
}

// Factions beyond the list share its last circle: with 4 pictures, index 6 becomes min(6, 3) = 3.
// An empty list or a negative index gives an empty name.
std::string PrefabSO::circleOfFaction(int pIndex) const
{
    if (circleFaction.empty() || pIndex < 0) {
        return {};
    }
    return nameAt(circleFaction, std::min(pIndex, static_cast<int>(circleFaction.size()) - 1));
}

std::string PrefabSO::sunOf(Constants::SUN_TYPES pType) const
{
    return nameAt(suns, static_cast<int>(pType));
}

std::string PrefabSO::asteroidOf(Constants::ASTEROID_TYPES pType) const
{
    return nameAt(asteroidSprites, static_cast<int>(pType));
}

std::string PrefabSO::solarSystemElementOf(Constants::SOLAR_SYSTEM_BACKRGOUND_ELEMENT pType) const
{
    return nameAt(solarSystemElementSprites, static_cast<int>(pType));
}

std::string PrefabSO::mapFigureIconOf(MAP_FIGURE pFigure) const
{
    return nameAt(mapFigureIcons, static_cast<int>(pFigure));
}

PrefabSO::Projectile PrefabSO::projectileOf(Constants::PROJECTILE_TYPES pType) const
{
    const auto index = static_cast<std::size_t>(pType);
    // A type without settings gets those of a default Projectile, which have not been through the
    // tests in readMap.
    return index < projectiles.size() ? projectiles[index] : Projectile{};
}

std::string PrefabSO::projectileSpriteOf(Constants::PROJECTILE_TYPES pType) const
{
    return nameAt(projectileSprites, static_cast<int>(pType));
}

std::string PrefabSO::projectileExplosionOf(Constants::PROJECTILE_TYPES pType) const
{
    return nameAt(missileExplodPrefab, static_cast<int>(pType));
}

// ---- resource blocks and crates ----

namespace {

// Returns a reference into pRow, so pRow must outlive its use. The table is required: without it
// the load is refused.
const nlohmann::json& blocRules(const nlohmann::json& pRow)
{
    const auto found = pRow.find("blocs");
    if (found == pRow.end() || !found->is_object()) {
        throw std::invalid_argument("blocs is not a table of numbers");
    }
    return *found;
}

double number(const nlohmann::json& pRules, const char* pField)
{
    // Whole and fractional numbers both pass. Values that are not finite are refused here because
    // a NaN would slip through the caller's test for values below 0, as comparing it gives false.
    const auto found = pRules.find(pField);
    if (found == pRules.end() || !found->is_number() || !std::isfinite(found->get<double>())) {
        throw std::invalid_argument(std::string("blocs.") + pField + " is not a number");
    }
    return found->get<double>();
}

int whole(const nlohmann::json& pRules, const char* pField)
{
    const auto found = pRules.find(pField);
    // The JSON library tells integers from fractions by how they are written, so 2.0 is refused
    // just like 2.5.
    if (found == pRules.end() || !found->is_number_integer()) {
        throw std::invalid_argument(std::string("blocs.") + pField + " is not a whole number");
    }
    return found->get<int>();
}

// An empty list passes; readers that need a certain length test it themselves.
std::vector<int> wholes(const nlohmann::json& pRules, const char* pField)
{
    const auto found = pRules.find(pField);
    if (found == pRules.end() || !found->is_array()) {
        throw std::invalid_argument(std::string("blocs.") + pField + " is not a list of whole numbers");
    }
    std::vector<int> read;
    for (const auto& item : *found) {
        if (!item.is_number_integer()) {
            throw std::invalid_argument(std::string("blocs.") + pField + " holds something that is not a whole number");
        }
        read.push_back(item.get<int>());
    }
    return read;
}

std::array<int, 2> span(const nlohmann::json& pRules, const char* pField)
{
    const std::vector<int> read = wholes(pRules, pField);
    // Equal ends are accepted, so [5, 5] is a valid range holding one value.
    if (read.size() != 2 || read[0] > read[1]) {
        throw std::invalid_argument(std::string("blocs.") + pField + " is not a range [min, max]");
    }
    return {read[0], read[1]};
}

}  // namespace

void PrefabSO::readBlocsAndCrates(const Rows& pRow, PrefabSO& pRead)
{
    pRead.resourceBloc = text(pRow, "resourceBloc");
    pRead.BonusResource = text(pRow, "BonusResource");
    for (const auto& name : texts(pRow, "primaryResourceColor")) {
        pRead.primaryResourceColor.push_back(color(name));
    }
    const nlohmann::json& rules = blocRules(pRow);
    Blocs& read = pRead.blocs;
    read.divisors = wholes(rules, "divisors");
    read.scales = wholes(rules, "scales");
    // Step n uses divisor n with scale n, so the two lists must be of equal length. The lower
    // limit of 1 keeps out a divisor of 0. Two empty lists pass here, and the check reports them.
    if (read.divisors.size() != read.scales.size() ||
        std::ranges::any_of(read.divisors, [](int pDivisor) { return pDivisor < 1; }) ||
        std::ranges::any_of(read.scales, [](int pScale) { return pScale < 1; })) {
        throw std::invalid_argument("blocs.divisors and blocs.scales are not pairs of numbers from 1");
    }
    read.iconAboveScale = whole(rules, "iconAboveScale");
    // Ties each key to its field in pRead.blocs, so a new number needs one line here and then gets
    // the same tests as the others. Each key is required, and 0 is allowed.
    const std::pair<const char*, float*> sizes[] = {
        {"unit", &read.unit},
        {"mass", &read.mass},
        {"crateSize", &read.crateSize},
        {"crateMass", &read.crateMass},
        {"shrinkAfter", &read.shrinkAfter},
        {"shrinkFor", &read.shrinkFor},
        {"lifetime", &read.lifetime},
        {"riseBy", &read.riseBy},
        {"riseFor", &read.riseFor},
        {"constructionInterval", &read.constructionInterval},
        {"gravityStrength", &read.gravityStrength},
        {"gravityPeriod", &read.gravityPeriod},
    };
    for (const auto& [key, field] : sizes) {
        const double value = number(rules, key);
        if (value < 0) {
            throw std::invalid_argument(std::string("blocs.") + key + " is below 0");
        }
        *field = static_cast<float>(value);
    }
    // Unlike the numbers above, these ranges may go below 0; only their order is tested.
    read.pushX = span(rules, "pushX");
    read.pushY = span(rules, "pushY");
    read.cratePushY = span(rules, "cratePushY");
    read.torque = span(rules, "torque");
    // Numbers that are too low are raised here, not refused: a constructionDivisor of 0 or -3
    // becomes 1. constructionMax may go down to 0.
    read.constructionDivisor = std::max(1, whole(rules, "constructionDivisor"));
    read.constructionMax = std::max(0, whole(rules, "constructionMax"));
    read.constructionScale = std::max(1, whole(rules, "constructionScale"));
}

void PrefabSO::checkBlocsAndCrates(const Rows& pRow, SheetDoubts& pDoubts)
{
    expectSize(pDoubts, pRow, "primaryResourceColor", RESOURCE_COLORS, "resource type");
    try {
        // Runs the real reader on a record that is thrown away, so the check cannot drift from the
        // rules of the load. The reader stops at its first problem, so further ones show only once
        // that one is mended.
        PrefabSO read;
        readBlocsAndCrates(pRow, read);
        const auto& divisors = read.blocs.divisors;
        if (divisors.size() != static_cast<std::size_t>(BURST_STEPS)) {
            pDoubts.doubt("blocs.divisors has " + std::to_string(divisors.size()) + " steps, " +
                          std::to_string(BURST_STEPS) + " expected");
        }
        // Equal neighbours count as falling: {100, 10, 10, 1} passes and {10, 100, 1} does not.
        // The last step must be 1 because of the remainder: 37 divided by 10 and then by 5 leaves
        // 2, which only a step of 1 can take.
        if (!std::ranges::is_sorted(divisors, std::greater<>()) || divisors.empty() || divisors.back() != 1) {
            pDoubts.doubt("blocs.divisors must fall to 1, or a burst loses the rest of its quantity");
        }
    } catch (const std::exception& pError) {
        pDoubts.doubt(pError.what());
    }
}

engine::Color PrefabSO::primaryResourceColorOf(Constants::RESOURCE_TYPES pType) const
{
    // Indexed by resource type value; a type without a colour of its own gets white.
    const engine::Color* found = entry(primaryResourceColor, static_cast<int>(pType));
    return found ? *found : engine::Color::white();
}
