#include "data/TextDataSO.h"

#include "data/LocalisationDatabase.h"
#include "data/PGScriptableObject.h"
#include "data/SheetCell.h"
#include "data/SheetDoubts.h"
#include "data/SheetRows.h"
#include "platform/core/Log.h"

#include <array>
#include <set>

namespace {

constexpr std::array<std::string_view, 4> LANGUAGE_COLUMNS{"En", "Fr", "Ru", "Sp"};

}  // namespace

bool TextDataSO::DoSomethingWithTheData(const nlohmann::json& pRows, std::string_view pSource)
{
    std::vector<LanguageStruct> imported;
    const bool read = SheetRows::readEach(pSource, pRows, [&imported](const nlohmann::json& pRow) {
        LanguageStruct texts;
        texts.name = PGScriptableObject::getRequiredText("Name", pRow);
        texts.fr = PGScriptableObject::getRequiredText("Fr", pRow);
        texts.en = PGScriptableObject::getRequiredText("En", pRow);
        texts.ru = PGScriptableObject::getRequiredText("Ru", pRow);
        texts.es = PGScriptableObject::getRequiredText("Sp", pRow);
        imported.push_back(std::move(texts));
    });
    if (!read) {
        return false;
    }
    listOfLanguageStruct = std::move(imported);
    LocalisationDatabase::Instance().updateDictionnary(*this);
    return true;
}

int TextDataSO::checkWorksheetRows(const nlohmann::json& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    std::set<std::string> keys;
    for (std::size_t i = 0; i < pRows.size(); ++i) {
        const auto where = "row " + std::to_string(i + 1);
        const auto key = SheetCell::text(pRows[i], "Name");
        if (!key) {
            continue;  // the import itself refuses it
        }
        if (!keys.insert(*key).second) {
            doubts.doubt(where + ": the key " + *key + " is given again; only its first row counts");
        }
        for (const auto column : LANGUAGE_COLUMNS) {
            if (SheetCell::text(pRows[i], column).value_or("").empty()) {
                doubts.doubt(where + ": " + *key + " has no \"" + std::string(column) + "\" text");
            }
        }
    }
    return doubts.count();
}

const TextDataSO::LanguageStruct* TextDataSO::find(std::string_view pKey) const
{
    for (const auto& texts : listOfLanguageStruct) {
        if (texts.name == pKey) {
            return &texts;
        }
    }
    return nullptr;
}
