/*
 * Turns authored rows into the biome table and answers lookups in it by ground. The import reads
 * one row at a time and throws CellError at the first cell it can't accept, while the strict check
 * walks the same columns and gathers doubts. Both take names and ranges from one column list, so a
 * range changed there changes for both.
 */
#include "data/BiomeSO.h"

#include "data/CellError.h"
#include "data/SheetCell.h"
#include "data/SheetColumn.h"
#include "data/SheetDoubts.h"
#include "data/SheetNames.h"
#include "data/SheetRanges.h"
#include "data/SheetRows.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cctype>

namespace {

// The columns of its rows with the ranges of their numbers, read by the import and by the strict check alike.
struct Column {
    static constexpr SheetColumn COLOR{"Color"};
    static constexpr SheetColumn GROUND_TYPE{"GroundType"};
    static constexpr SheetColumn PREF_RESOURCES = SheetColumn::quantities("PrefResources", 0, 10000);
    static constexpr SheetColumn REGEN_VALUE = SheetColumn::number("RegenValue", 0, 100);
    static constexpr SheetColumn ALL[] = {COLOR, GROUND_TYPE, PREF_RESOURCES, REGEN_VALUE};
};

engine::Color colorCell(const PGScriptableObject::Row& pRow)
{
    const auto text = PGScriptableObject::getRequiredText(Column::COLOR, pRow);
    // The cast matters because isxdigit is undefined for a negative char, which an accented letter
    // can be.
    const bool hex = text.size() == 6 && std::ranges::all_of(text, [](char pDigit) {
                         return std::isxdigit(static_cast<unsigned char>(pDigit)) != 0;
                     });
    if (!hex) {
        throw CellError(Column::COLOR, text, "a colour is six hexadecimal digits, RRGGBB");
    }
    // The check above leaves stoul nothing to reject or skip: "0x12AB" has six characters but
    // fails on the x, and the largest value, FFFFFF, fits easily.
    return engine::Color::hex(static_cast<std::uint32_t>(std::stoul(text, nullptr, 16)));
}

}  // namespace

bool BiomeSO::loadAuthoredBiomes(const Rows& pRows, std::string_view pSource)
{
    return SheetRows::replaceIfRead(
        pSource, SheetRanges::clamped(pSource, pRows, Column::ALL), listOfBiomeStruct,
        [](const Row& pRow, std::vector<BiomeStruct>& pRead) {
            BiomeStruct biome;
            const auto ground = getRequiredText(Column::GROUND_TYPE, pRow);
            const auto member = Constants::fromName<Constants::GROUND_TYPE>(ground);
            // NONE is a declared member, so fromName finds it and it has to be refused separately.
            if (!member || *member == Constants::GROUND_TYPE::NONE) {
                throw CellError(Column::GROUND_TYPE, ground, "\"" + ground + "\" names no ground");
            }
            // pRead holds the rows accepted so far, so the second row of a ground is the one
            // reported.
            if (std::ranges::find(pRead, *member, &BiomeStruct::groundType) != pRead.end()) {
                throw CellError(Column::GROUND_TYPE, ground, ground + " is given twice");
            }
            biome.groundType = *member;
            // Both lists grow in the same step, which keeps their indexes paired: "40 CLAY+30
            // WATER" gives CLAY, WATER beside 40, 30.
            for (const auto& item : parseResourceItems(getTextValue(Column::PREF_RESOURCES, pRow))) {
                biome.prefResources.push_back(item.type);
                biome.qtyResources.push_back(item.quantity);
            }
            biome.color = colorCell(pRow);
            biome.regenValue = getIntValue(Column::REGEN_VALUE, pRow);
            pRead.push_back(std::move(biome));
        });
}

int BiomeSO::checkAuthoredRows(const Rows& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    SheetRanges::refuse(doubts, pRows, Column::ALL);
    const auto grounds = SheetNames::read<Constants::GROUND_TYPE>(doubts, pRows, Column::GROUND_TYPE, "ground");
    SheetNames::expectEachOnce(doubts, grounds, "biome of the ground");
    SheetDoubts::eachRow(pRows, [&](const Row& pRow, const std::string& pWhere) {
        // The ground's name, or "?" when the cell gives no text, lets every message about the row
        // say which biome it means.
        const auto where = pWhere + " (" + SheetCell::text(pRow, Column::GROUND_TYPE).value_or("?") + ")";
        SheetNames::expectResourceList(doubts, SheetCell::text(pRow, Column::PREF_RESOURCES).value_or(""), where);
        if (getIntValue(Column::REGEN_VALUE, pRow) < 0) {
            doubts.doubt(where + ": a ground that takes regeneration away");
        }
    });
    return doubts.count();
}

BiomeSO::BiomeStruct BiomeSO::getBiomeStruct(Constants::GROUND_TYPE pGround) const
{
    // The message is passed as a function, so its text is not built before the call.
    return findOrFirst(listOfBiomeStruct, pGround, &BiomeStruct::groundType, [pGround] {
        return "The biome table is empty; the ground " + std::string(Constants::toName(pGround)) +
               " reads as an empty biome";
    });
}
