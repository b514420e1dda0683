/*
 * Reads the localised texts from their sheet, checks that sheet more strictly on demand, and looks
 * a text up by its key. The import replaces the list only when the rows were read, and then has
 * the localisation database rebuild its table from it. The strict check works on the raw rows
 * alone and touches neither the list nor the table.
 */
#include "data/TextDataSO.h"

#include "data/LocalisationDatabase.h"
#include "data/PGScriptableObject.h"
#include "data/SheetCell.h"
#include "data/SheetColumn.h"
#include "data/SheetDoubts.h"
#include "data/SheetRanges.h"
#include "data/SheetRows.h"
#include "platform/core/Log.h"

#include <array>
#include <set>

namespace {

// The columns of its rows with the ranges of their numbers, read by the import and by the strict check alike.
struct Column {
    static constexpr SheetColumn EN{"En"};
    static constexpr SheetColumn FR{"Fr"};
    static constexpr SheetColumn RU{"Ru"};
    static constexpr SheetColumn SP{"Sp"};
    static constexpr SheetColumn NAME{"Name"};
    static constexpr SheetColumn ALL[] = {EN, FR, RU, SP, NAME};
};

// The key column is left out because the strict check treats it apart: a missing key skips the
// row, while a missing text is a doubt of its own.
constexpr std::array<std::string_view, 4> LANGUAGE_COLUMNS{Column::EN, Column::FR, Column::RU, Column::SP};

}  // namespace

bool TextDataSO::DoSomethingWithTheData(const nlohmann::json& pRows, std::string_view pSource)
{
    const bool read =
        SheetRows::replaceIfRead(pSource, SheetRanges::clamped(pSource, pRows, Column::ALL), listOfLanguageStruct,
                                 [](const nlohmann::json& pRow, std::vector<LanguageStruct>& pRead) {
                                     LanguageStruct texts;
                                     texts.name = PGScriptableObject::getRequiredText(Column::NAME, pRow);
                                     texts.fr = PGScriptableObject::getRequiredText(Column::FR, pRow);
                                     texts.en = PGScriptableObject::getRequiredText(Column::EN, pRow);
                                     texts.ru = PGScriptableObject::getRequiredText(Column::RU, pRow);
                                     texts.es = PGScriptableObject::getRequiredText(Column::SP, pRow);
                                     pRead.push_back(std::move(texts));
                                 });
    if (!read) {
        return false;
    }
    // The table is built from the list, so this has to follow the replacement. A refused import
    // returns before it and leaves the table in step with the old list.
    LocalisationDatabase::Instance().updateDictionnary(*this);
    return true;
}

int TextDataSO::checkWorksheetRows(const nlohmann::json& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    SheetRanges::refuse(doubts, pRows, Column::ALL);
    std::set<std::string> keys;
    SheetDoubts::eachRow(pRows, [&](const nlohmann::json& pRow, const std::string& pWhere) {
        const auto key = SheetCell::text(pRow, Column::NAME);
        if (!key) {
            return;  // the import itself refuses it
        }
        // The insertion fails when the key was met in an earlier row. The row's texts are still
        // checked below, so one row can raise several doubts.
        if (!keys.insert(*key).second) {
            doubts.doubt(pWhere + ": the key " + *key + " is given again; only its first row counts");
        }
        for (const auto column : LANGUAGE_COLUMNS) {
            // A missing cell and an empty one count the same here.
            if (SheetCell::text(pRow, column).value_or("").empty()) {
                doubts.doubt(pWhere + ": " + *key + " has no \"" + std::string(column) + "\" text");
            }
        }
    });
    return doubts.count();
}

const TextDataSO::LanguageStruct* TextDataSO::find(std::string_view pKey) const
{
    // Searches from the front, so the first row of a repeated key wins. The pointer leads into the
    // list and must not be kept across an import.
    for (const auto& texts : listOfLanguageStruct) {
        if (texts.name == pKey) {
            return &texts;
        }
    }
    return nullptr;
}
