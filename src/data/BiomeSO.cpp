#include "data/BiomeSO.h"

#include "data/CellError.h"
#include "data/SheetCell.h"
#include "data/SheetDoubts.h"
#include "data/SheetNames.h"
#include "data/SheetRows.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cctype>

namespace {

engine::Color colorCell(const PGScriptableObject::Row& pRow)
{
    const auto text = PGScriptableObject::getRequiredText("Color", pRow);
    const bool hex = text.size() == 6 && std::ranges::all_of(text, [](char pDigit) {
                         return std::isxdigit(static_cast<unsigned char>(pDigit)) != 0;
                     });
    if (!hex) {
        throw CellError("Color", text, "a colour is six hexadecimal digits, RRGGBB");
    }
    return engine::Color::hex(static_cast<std::uint32_t>(std::stoul(text, nullptr, 16)));
}

}  // namespace

bool BiomeSO::loadAuthoredBiomes(const Rows& pRows, std::string_view pSource)
{
    std::vector<BiomeStruct> loaded;
    const bool read = SheetRows::readEach(pSource, pRows, [&loaded](const Row& pRow) {
        BiomeStruct biome;
        const auto ground = getRequiredText("GroundType", pRow);
        const auto member = Constants::fromName<Constants::GROUND_TYPE>(ground);
        if (!member || *member == Constants::GROUND_TYPE::NONE) {
            throw CellError("GroundType", ground, "\"" + ground + "\" names no ground");
        }
        if (std::ranges::find(loaded, *member, &BiomeStruct::groundType) != loaded.end()) {
            throw CellError("GroundType", ground, ground + " is given twice");
        }
        biome.groundType = *member;
        for (const auto& item : parseResourceItems(getTextValue("PrefResources", pRow))) {
            biome.prefResources.push_back(item.type);
            biome.qtyResources.push_back(item.quantity);
        }
        biome.color = colorCell(pRow);
        biome.regenValue = getIntValue("RegenValue", pRow);
        loaded.push_back(std::move(biome));
    });
    if (read) {
        listOfBiomeStruct = std::move(loaded);
    }
    return read;
}

int BiomeSO::checkAuthoredRows(const Rows& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    const auto grounds = SheetNames::read<Constants::GROUND_TYPE>(doubts, pRows, "GroundType", "ground");
    SheetNames::expectEachOnce(doubts, grounds, "biome of the ground");
    for (std::size_t i = 0; i < pRows.size(); ++i) {
        const auto where =
            "row " + std::to_string(i + 1) + " (" + SheetCell::text(pRows[i], "GroundType").value_or("?") + ")";
        SheetNames::expectResourceList(doubts, SheetCell::text(pRows[i], "PrefResources").value_or(""), where);
        try {
            if (getIntValue("RegenValue", pRows[i]) < 0) {
                doubts.doubt(where + ": a ground that takes regeneration away");
            }
        } catch (const CellError&) {
            // The loader reports the cell itself.
        }
    }
    return doubts.count();
}

BiomeSO::BiomeStruct BiomeSO::getBiomeStruct(Constants::GROUND_TYPE pGround) const
{
    const auto found = std::ranges::find(listOfBiomeStruct, pGround, &BiomeStruct::groundType);
    if (found != listOfBiomeStruct.end()) {
        return *found;
    }
    if (listOfBiomeStruct.empty()) {
        engine::Log::error("The biome table is empty; the ground " + std::string(Constants::toName(pGround)) +
                           " reads as an empty biome");
        return {};
    }
    return listOfBiomeStruct.front();
}
