#include "data/PrefabSO.h"

#include "data/SheetDoubts.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/io/ContainedPath.h"
#include "platform/render/Sprite.h"
#include "platform/ui/SpriteSheets.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

namespace {

std::string text(const nlohmann::json& pRows, const char* pField)
{
    const auto found = pRows.find(pField);
    if (found == pRows.end() || !found->is_string() || found->get<std::string>().empty()) {
        throw std::invalid_argument(std::string(pField) + " is not a name");
    }
    return found->get<std::string>();
}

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
    const int size = found != pRows.end() && found->is_array() ? static_cast<int>(found->size()) : -1;
    if (size != pSize) {
        pDoubts.doubt(std::string(pField) + " has " + std::to_string(size) + " entries, one per " +
                      std::string(pEnumeration) + " (" + std::to_string(pSize) + ") expected");
    }
}

// The one row of the table.
const nlohmann::json* theRow(const nlohmann::json& pRows)
{
    return pRows.is_array() && pRows.size() == 1 && pRows.front().is_object() ? &pRows.front() : nullptr;
}

}  // namespace

bool PrefabSO::loadAuthoredPrefabs(const Rows& pTable, std::string_view pSource)
{
    try {
        const nlohmann::json* row = theRow(pTable);
        if (!row) {
            throw std::invalid_argument("the table is not one row");
        }
        const nlohmann::json& pRows = *row;
        PrefabSO read;
        read.slotsView = text(pRows, "slotsView");
        read.civView = text(pRows, "civView");
        read.cloudView = texts(pRows, "cloudView");
        read.windView = text(pRows, "windView");
        read.atmosphere = texts(pRows, "atmosphere");
        for (const auto& name : texts(pRows, "atmosphereColor")) {
            read.atmosphereColor.push_back(color(name));
        }
        readResourcesAndBubbles(read, pRows);
        readPopupsAndScreens(pRows, read);
        read.loadSlotsAndStructures(pRows);
        readRingMenus(read, pRows);
        *this = std::move(read);
        defineIconSheet();
        return true;
    } catch (const std::exception& pError) {
        engine::Log::error(std::string(pSource) + ": " + pError.what() + "; the view templates stay as they were");
        return false;
    }
}

int PrefabSO::checkAuthoredRows(const Rows& pTable, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    const nlohmann::json* row = theRow(pTable);
    if (!row) {
        doubts.doubt("the table is not one row");
        return doubts.count();
    }
    const nlohmann::json& pRows = *row;
    expectSize(doubts, pRows, "cloudView", CLOUD_VIEWS, "planet cycle with clouds");
    expectSize(doubts, pRows, "atmosphere", ATMOSPHERES, "graphical preset");
    expectSize(doubts, pRows, "atmosphereColor", ATMOSPHERES, "graphical preset");
    const auto sprites = pRows.find("atmosphere");
    if (sprites != pRows.end() && sprites->is_array()) {
        for (const auto& sprite : *sprites) {
            if (!sprite.is_string()) {
                continue;
            }
            const std::string path = engine::Sprite{.name = sprite.get<std::string>()}.assetPath();
            const auto file = engine::ContainedPath::resolve(engine::Assets::root(), path);
            std::error_code error;
            if (!file) {
                doubts.doubt("the sprite " + sprite.get<std::string>() + " names a file outside the game's data");
            } else if (!std::filesystem::is_regular_file(*file, error)) {
                doubts.doubt("the sprite " + sprite.get<std::string>() + " has no file " + path);
            }
        }
    }
    checkResourcesAndBubbles(doubts, pRows);
    checkPopupsAndScreens(pRows, doubts);
    checkSlotsAndStructures(pRows, doubts);
    checkRingMenus(doubts, pRows);
    return doubts.count();
}

std::string PrefabSO::atmosphereOf(Constants::PLANET_GRAPHICAL_PRESET pPreset) const
{
    const auto index = static_cast<std::size_t>(pPreset);
    return index < atmosphere.size() ? atmosphere[index] : std::string();
}

engine::Color PrefabSO::atmosphereColorOf(Constants::PLANET_GRAPHICAL_PRESET pPreset) const
{
    const auto index = static_cast<std::size_t>(pPreset);
    return index < atmosphereColor.size() ? atmosphereColor[index] : engine::Color::black();
}

std::string PrefabSO::cloudViewOf(Constants::PLANET_CYCLE pCycle) const
{
    const int index = static_cast<int>(pCycle) - 1;
    return index >= 0 && index < static_cast<int>(cloudView.size()) ? cloudView[static_cast<std::size_t>(index)]
                                                                    : std::string();
}

namespace {

// An entry that may be empty (a tool number no task uses, a ground with no decor).
std::vector<std::string> namesOrGaps(const nlohmann::json& pValue, const std::string& pField)
{
    if (!pValue.is_array()) {
        throw std::invalid_argument(pField + " is not a list of names");
    }
    std::vector<std::string> read;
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
    const auto found = pRow.find(pField);
    return found == pRow.end() ? std::vector<std::string>{} : namesOrGaps(*found, pField);
}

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
    for (const auto& item : *found) {
        read.push_back(namesOrGaps(item, pField));
    }
    return read;
}

template <class T>
const T* entry(const std::vector<T>& pList, int pIndex)
{
    return pIndex >= 0 && pIndex < static_cast<int>(pList.size()) ? &pList[static_cast<std::size_t>(pIndex)] : nullptr;
}

std::string nameAt(const std::vector<std::string>& pList, int pIndex)
{
    const std::string* found = entry(pList, pIndex);
    return found ? *found : std::string();
}

void checkSprite(SheetDoubts& pDoubts, const std::string& pName)
{
    if (pName.empty()) {
        return;
    }
    const std::string path = engine::Sprite{.name = pName}.assetPath();
    const auto file = engine::ContainedPath::resolve(engine::Assets::root(), path);
    std::error_code error;
    if (!file) {
        pDoubts.doubt("the sprite " + pName + " names a file outside the game's data");
    } else if (!std::filesystem::is_regular_file(*file, error)) {
        pDoubts.doubt("the sprite " + pName + " has no file " + path);
    }
}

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

void expectSprites(SheetDoubts& pDoubts, const nlohmann::json& pRow, const char* pField)
{
    const auto sprites = pRow.find(pField);
    if (sprites == pRow.end() || !sprites->is_array()) {
        return;
    }
    for (const auto& sprite : *sprites) {
        if (sprite.is_string()) {
            checkSprite(pDoubts, sprite.get<std::string>());
        }
    }
}

}  // namespace

// resources and bubbles

void PrefabSO::readResourcesAndBubbles(PrefabSO& pRead, const nlohmann::json& pRow)
{
    pRead.resourcesIcons = texts(pRow, "resourcesIcons");
    pRead.feedBackResource = text(pRow, "feedBackResource");
    pRead.bubbleStateIcons = texts(pRow, "bubbleStateIcons");
    pRead.npcBodySprites = texts(pRow, "npcBodySprites");
}

void PrefabSO::checkResourcesAndBubbles(SheetDoubts& pDoubts, const nlohmann::json& pRow)
{
    expectSize(pDoubts, pRow, "resourcesIcons", RESOURCE_ICONS, "resource type");
    expectSize(pDoubts, pRow, "bubbleStateIcons", BUBBLE_STATE_ICONS, "bubble state from 0");
    expectSize(pDoubts, pRow, "npcBodySprites", NPC_BODIES, "species");
    for (const char* field : {"resourcesIcons", "bubbleStateIcons", "npcBodySprites"}) {
        expectSprites(pDoubts, pRow, field);
    }
}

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

void PrefabSO::readPopupsAndScreens(const Rows& pRow, PrefabSO& pRead)
{
    if (pRow.contains("tutoSprite")) {
        pRead.tutoSprite = texts(pRow, "tutoSprite");
    }
}

void PrefabSO::checkPopupsAndScreens(const Rows& pRow, SheetDoubts& pDoubts)
{
    const auto sprites = pRow.find("tutoSprite");
    if (sprites == pRow.end()) {
        return;
    }
    expectSize(pDoubts, pRow, "tutoSprite", TUTO_SPRITES, "tutorial type");
    if (!sprites->is_array()) {
        return;
    }
    for (const auto& sprite : *sprites) {
        if (!sprite.is_string()) {
            pDoubts.doubt("tutoSprite holds something that is not a name");
            continue;
        }
        checkSprite(pDoubts, sprite.get<std::string>());
    }
}

engine::Sprite PrefabSO::tutoSpriteOf(Constants::TUTO_TYPES pTutoType) const
{
    const int index = static_cast<int>(pTutoType);
    if (index < 0 || index >= static_cast<int>(tutoSprite.size())) {
        return {};
    }
    return engine::Sprite{.name = tutoSprite[static_cast<std::size_t>(index)]};
}

// ---- slots and structures ----

engine::Material PrefabSO::materialNamed(const std::string& pName)
{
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
    throw std::invalid_argument("\"" + pName + "\" is not a material preset");
}

void PrefabSO::loadSlotsAndStructures(const Rows& pRow)
{
    const auto grounds = pRow.find("naturalStructures");
    if (grounds != pRow.end()) {
        if (!grounds->is_array()) {
            throw std::invalid_argument("naturalStructures is not a list of grounds");
        }
        for (const auto& ground : *grounds) {
            if (!ground.is_object()) {
                throw std::invalid_argument("naturalStructures holds something that is not a ground");
            }
            naturalStructures.push_back({.SlotSprite = text(ground, "slot"),
                                         .EmptySlotSprite = text(ground, "emptySlot"),
                                         .bgSlotSprite = optionalNames(ground, "background"),
                                         .mountainSprite = optionalNames(ground, "mountain"),
                                         .foodSprite = optionalNames(ground, "food"),
                                         .treeSprite = optionalNames(ground, "tree")});
        }
    }
    structureViews = optionalNames(pRow, "structureViews");
    structureSprites = optionalLists(pRow, "structureSprites");
    AnimalsPrefab = optionalNames(pRow, "AnimalsPrefab");
    animalFrames = optionalLists(pRow, "animalFrames");
    GfxParticuleSystem = optionalNames(pRow, "GfxParticuleSystem");
    gfxSprites = optionalNames(pRow, "gfxSprites");
    spaceSuit = optionalNames(pRow, "spaceSuit");
    spriteTool = optionalNames(pRow, "spriteTool");
    prefabTool = optionalNames(pRow, "prefabTool");
    toolObjectSprites = optionalNames(pRow, "toolObjectSprites");
    structureDuringBuildSprite = optionalName(pRow, "structureDuringBuildSprite");
    recipeSpriteForStructure = optionalNames(pRow, "recipeSpriteForStructure");
    windRotor = optionalNames(pRow, "windRotor");
    slotResourceIcons = optionalNames(pRow, "slotResourceIcons");
    concretionSprites = optionalNames(pRow, "concretionSprites");
    workerMarker = optionalName(pRow, "workerMarker");
    slotHighlight = optionalName(pRow, "slotHighlight");
    for (const auto& name : optionalNames(pRow, "highlightColors")) {
        highlightColors.push_back(color(name));
    }
    gaugeBack = optionalName(pRow, "gaugeBack");
    gaugeFill = optionalName(pRow, "gaugeFill");
    if (const std::string build = optionalName(pRow, "feedBackColorBuild"); !build.empty()) {
        feedBackColorBuild = color(build);
    }
    const auto materials = pRow.find("materials");
    if (materials != pRow.end()) {
        if (!materials->is_object()) {
            throw std::invalid_argument("materials is not a table of presets");
        }
        const std::pair<const char*, engine::Material*> slots[] = {
            {"default", &defaultSpriteMaterial},     {"white", &whiteSpriteMaterial},
            {"greenSoft", &greenSoftSpriteMaterial}, {"red", &redSpriteMaterial},
            {"orange", &orangeSpriteMaterial},       {"yellow", &yellowSpriteMaterial},
            {"green", &greenSpriteMaterial},         {"blue", &blueSpriteMaterial},
        };
        for (const auto& [key, material] : slots) {
            *material = materialNamed(text(*materials, key));
        }
    }
}

void PrefabSO::checkSlotsAndStructures(const Rows& pRow, SheetDoubts& pDoubts)
{
    // Older rows without the block are checked for what they hold only.
    if (!pRow.contains("naturalStructures")) {
        return;
    }
    const auto sized = [&](const char* pField, std::size_t pWanted) {
        const auto found = pRow.find(pField);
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
    if (const auto found = pRow.find("slotResourceIcons");
        found != pRow.end() && found->is_array() && !found->empty()) {
        sized("slotResourceIcons", s(Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES - 1));
    }
    const auto grounds = pRow.find("naturalStructures");
    if (grounds->is_array()) {
        int index = 0;
        for (const auto& ground : *grounds) {
            const auto type = static_cast<Constants::GROUND_TYPE>(index++);
            const std::string where = "naturalStructures of " + std::string(Constants::toName(type));
            if (!ground.is_object()) {
                pDoubts.doubt(where + " is not a ground");
                continue;
            }
            const bool natural = type != Constants::GROUND_TYPE::ARTIFICIAL;
            const auto count = [&](const char* pField) {
                const auto found = ground.find(pField);
                return found != ground.end() && found->is_array() ? found->size() : 0;
            };
            if (natural) {
                checkCount(pDoubts, where + " background", count("background"),
                           s(Constants::NUMBER_OF_SLOT_NATURAL_STRUCTURE_TYPE));
                for (const char* kind : {"tree", "mountain"}) {
                    if (count(kind) == 0) {
                        pDoubts.doubt(where + " has no " + kind + " picture");
                    }
                }
            }
            for (const auto& [key, value] : ground.items()) {
                checkSprites(pDoubts, value);
            }
        }
    }
    for (const char* field :
         {"structureSprites", "animalFrames", "gfxSprites", "spaceSuit", "spriteTool", "toolObjectSprites",
          "structureDuringBuildSprite", "recipeSpriteForStructure", "windRotor", "slotResourceIcons",
          "concretionSprites", "workerMarker", "slotHighlight", "gaugeBack", "gaugeFill"}) {
        if (const auto found = pRow.find(field); found != pRow.end()) {
            checkSprites(pDoubts, *found);
        }
    }
    const auto views = pRow.find("structureViews");
    if (views != pRow.end() && views->is_array()) {
        for (const auto& view : *views) {
            if (!view.is_string() || view.get<std::string>().empty()) {
                pDoubts.doubt("structureViews has an entry that names no template");
            }
        }
    }
    const auto materials = pRow.find("materials");
    if (materials == pRow.end() || !materials->is_object()) {
        pDoubts.doubt("materials is not a table of presets");
    } else {
        for (const auto& [key, value] : materials->items()) {
            try {
                materialNamed(value.is_string() ? value.get<std::string>() : std::string());
            } catch (const std::exception& pError) {
                pDoubts.doubt("materials " + key + ": " + pError.what());
            }
        }
    }
}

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

namespace {

const char* const RING_SPRITE_NAMES[] = {"ringButton",   "ringBackgroundCircle", "ringCursor",
                                         "ringHoldRing", "scanSprite",           "terraformSprite",
                                         "growSprite",   "addCivSprite",         "homeScoreIcon"};
const char* const RING_SPRITE_LISTS[] = {"menuSlotSprites", "menuHomeResourceIcon", "bigSpriteFaction"};

void expectRingSprite(SheetDoubts& pDoubts, const nlohmann::json& pSprite)
{
    if (!pSprite.is_string()) {
        return;
    }
    const std::string path = engine::Sprite{.name = pSprite.get<std::string>()}.assetPath();
    const auto file = engine::ContainedPath::resolve(engine::Assets::root(), path);
    std::error_code error;
    if (!file) {
        pDoubts.doubt("the sprite " + pSprite.get<std::string>() + " names a file outside the game's data");
    } else if (!std::filesystem::is_regular_file(*file, error)) {
        pDoubts.doubt("the sprite " + pSprite.get<std::string>() + " has no file " + path);
    }
}

std::string ringEntry(const std::vector<std::string>& pList, int pIndex)
{
    return pIndex >= 0 && pIndex < static_cast<int>(pList.size()) ? pList[static_cast<std::size_t>(pIndex)]
                                                                  : std::string();
}

}  // namespace

void PrefabSO::readRingMenus(PrefabSO& pRead, const nlohmann::json& pRow)
{
    // A row without the block leaves it empty, and the menus fall back to their plain faces.
    if (!pRow.contains("menuSlotSprites")) {
        return;
    }
    pRead.menuSlotSprites = texts(pRow, "menuSlotSprites");
    pRead.menuHomeResourceIcon = texts(pRow, "menuHomeResourceIcon");
    pRead.bigSpriteFaction = texts(pRow, "bigSpriteFaction");
    pRead.ringButton = text(pRow, "ringButton");
    pRead.ringBackgroundCircle = text(pRow, "ringBackgroundCircle");
    pRead.ringCursor = text(pRow, "ringCursor");
    pRead.ringHoldRing = text(pRow, "ringHoldRing");
    pRead.scanSprite = text(pRow, "scanSprite");
    pRead.terraformSprite = text(pRow, "terraformSprite");
    pRead.growSprite = text(pRow, "growSprite");
    pRead.addCivSprite = text(pRow, "addCivSprite");
    pRead.homeScoreIcon = text(pRow, "homeScoreIcon");
}

void PrefabSO::checkRingMenus(SheetDoubts& pDoubts, const nlohmann::json& pRow)
{
    if (!pRow.contains("menuSlotSprites")) {
        return;
    }
    expectSize(pDoubts, pRow, "menuSlotSprites", MENU_SLOT_SPRITES, "ring button kind");
    expectSize(pDoubts, pRow, "menuHomeResourceIcon", HOME_RESOURCE_ICONS, "home figure, present and absent,");
    expectSize(pDoubts, pRow, "bigSpriteFaction", BIG_FACTION_SPRITES, "species");
    for (const char* field : RING_SPRITE_LISTS) {
        const auto sprites = pRow.find(field);
        if (sprites != pRow.end() && sprites->is_array()) {
            for (const auto& sprite : *sprites) {
                expectRingSprite(pDoubts, sprite);
            }
        }
    }
    for (const char* field : RING_SPRITE_NAMES) {
        const auto sprite = pRow.find(field);
        if (sprite == pRow.end()) {
            pDoubts.doubt(std::string(field) + " is missing from the ring menus");
        } else {
            expectRingSprite(pDoubts, *sprite);
        }
    }
}

std::string PrefabSO::menuSlotSpriteOf(Constants::CIRCLE_MENU_BUTTON_TYPES pType) const
{
    return ringEntry(menuSlotSprites, static_cast<int>(pType));
}

std::string PrefabSO::homeResourceIconOf(int pIcon, bool pPresent) const
{
    return pIcon < 0 ? std::string() : ringEntry(menuHomeResourceIcon, pIcon * 2 + (pPresent ? 0 : 1));
}

std::string PrefabSO::bigSpriteFactionOf(int pSpecies) const
{
    return ringEntry(bigSpriteFaction, pSpecies);
}
