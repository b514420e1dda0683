#include "data/PrefabSO.h"

#include "data/SheetDoubts.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/io/ContainedPath.h"
#include "platform/render/Sprite.h"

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
        readRingMenus(read, pRows);
        *this = std::move(read);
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

// ring menus

namespace {

const char* const RING_SPRITE_NAMES[] = {"ringButton", "ringBackgroundCircle", "ringCursor", "ringHoldRing",
                                         "scanSprite", "terraformSprite",      "growSprite", "addCivSprite"};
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
}

void PrefabSO::checkRingMenus(SheetDoubts& pDoubts, const nlohmann::json& pRow)
{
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
        if (sprite != pRow.end()) {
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
