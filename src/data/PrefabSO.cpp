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

// resources and bubbles

namespace {

void expectSprites(SheetDoubts& pDoubts, const nlohmann::json& pRow, const char* pField)
{
    const auto sprites = pRow.find(pField);
    if (sprites == pRow.end() || !sprites->is_array()) {
        return;
    }
    for (const auto& sprite : *sprites) {
        if (!sprite.is_string()) {
            continue;
        }
        const std::string path = engine::Sprite{.name = sprite.get<std::string>()}.assetPath();
        const auto file = engine::ContainedPath::resolve(engine::Assets::root(), path);
        std::error_code error;
        if (!file) {
            pDoubts.doubt("the sprite " + sprite.get<std::string>() + " names a file outside the game's data");
        } else if (!std::filesystem::is_regular_file(*file, error)) {
            pDoubts.doubt("the sprite " + sprite.get<std::string>() + " has no file " + path);
        }
    }
}

std::string at(const std::vector<std::string>& pList, int pIndex)
{
    return pIndex >= 0 && pIndex < static_cast<int>(pList.size()) ? pList[static_cast<std::size_t>(pIndex)]
                                                                  : std::string();
}

}  // namespace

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
    return at(resourcesIcons, static_cast<int>(pType));
}

std::string PrefabSO::bubbleStateIconOf(Constants::BUBBLE_INFO_STATES pState) const
{
    return at(bubbleStateIcons, static_cast<int>(pState));
}

std::string PrefabSO::npcBodySpriteOf(Constants::CIV_TYPES pSpecies) const
{
    return at(npcBodySprites, static_cast<int>(pSpecies));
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
