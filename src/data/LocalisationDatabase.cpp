/*
 * Keeps one map from text key to text, holding a single language at a time. The language is chosen
 * from the debug switches or the device's code, and updateDictionnary then copies that language's
 * field of every accepted row into the map. getString only reads the map, so changing local alone
 * does not change the texts; the table must be rebuilt.
 */
#include "data/LocalisationDatabase.h"

#include "data/Constants.h"
#include "data/ScriptableObjectManager.h"
#include "platform/core/Log.h"
#include "platform/io/Locale.h"

#include <array>
#include <utility>

namespace {

constexpr std::string_view KEY_PROBLEM = "Probleme avec la clé ";

}  // namespace

LocalisationDatabase& LocalisationDatabase::Instance()
{
    // The lambda runs once. If the hub has no texts at that moment, later calls do not try again,
    // and the table stays empty until updateDictionnary is called.
    static LocalisationDatabase table = [] {
        LocalisationDatabase made;
        const auto* hub = ScriptableObjectManager::Instance;
        if (hub && hub->textDataSo) {
            made.updateDictionnary(*hub->textDataSo);
        } else {
            // Texts asked for now show their keys; the text import rebuilds the table when it runs.
            made.local = chooseLanguage();
            engine::Log::debug("The text table is made before the data hub holds the texts");
        }
        return made;
    }();
    return table;
}

LocalisationDatabase::LOCAL LocalisationDatabase::languageOfCode(std::string_view pCode)
{
    static constexpr std::array<std::pair<std::string_view, LOCAL>, 8> CODES{{
        {"English", LOCAL::EN},
        {"en", LOCAL::EN},
        {"French", LOCAL::FR},
        {"fr", LOCAL::FR},
        {"Russian", LOCAL::RU},
        {"ru", LOCAL::RU},
        {"Spanish", LOCAL::ES},
        {"es", LOCAL::ES},
    }};
    // Only whole codes match: "fr" gives French, while "fr-FR" matches no entry and gives English.
    for (const auto& [code, language] : CODES) {
        if (code == pCode) {
            return language;
        }
    }
    return LOCAL::EN;
}

LocalisationDatabase::LOCAL LocalisationDatabase::chooseLanguage()
{
    if (Constants::DEBUG_IS_ENGLISH) {
        return LOCAL::EN;
    }
    if (Constants::DEBUG_IS_RUSSIAN) {
        return LOCAL::RU;
    }
    if (Constants::DEBUG_IS_SPANISH) {
        return LOCAL::ES;
    }
    return languageOfCode(engine::Locale::languageCode());
}

// The result refers to a field of pRow, so it is valid only as long as the row is.
const std::string& LocalisationDatabase::textIn(const TextDataSO::LanguageStruct& pRow, LOCAL pLocal)
{
    switch (pLocal) {
    case LOCAL::FR:
        return pRow.fr;
    case LOCAL::RU:
        return pRow.ru;
    case LOCAL::ES:
        return pRow.es;
    case LOCAL::EN:
        break;
    }
    return pRow.en;
}

void LocalisationDatabase::updateDictionnary(const TextDataSO& pTextData)
{
    updateDictionnary(chooseLanguage(), pTextData);
}

void LocalisationDatabase::updateDictionnary(LOCAL pLocal, const TextDataSO& pTextData)
{
    local = pLocal;
    locationDictionnary.clear();
    for (const auto& row : pTextData.listOfLanguageStruct) {
        // The condition also does the insertion: emplace leaves an existing entry alone and
        // reports false, which keeps the first row. An empty name is caught before anything is
        // inserted.
        if (row.name.empty() || !locationDictionnary.emplace(row.name, textIn(row, local)).second) {
            engine::Log::info(std::string(KEY_PROBLEM) + row.name);
        }
    }
}

std::string LocalisationDatabase::getString(std::string_view pKey) const
{
    const std::string key(pKey);
    if (key.empty()) {
        engine::Log::info(KEY_PROBLEM);
        return key;
    }
    const auto found = locationDictionnary.find(key);
    if (found == locationDictionnary.end()) {
        engine::Log::info("La clé " + key + "n'existe pas");
        return key;
    }
    return found->second;
}

std::string LocalisationDatabase::getString(std::string_view pKey, std::string_view pParam) const
{
    std::string text = getString(pKey);
    if (pParam.empty()) {
        return text;
    }
    // The result is built apart from the text, so an "@" inside pParam is not replaced in turn.
    // "Attack @ and @" with "Mars" gives "Attack Mars and Mars". A key returned for want of a text
    // is filled the same way.
    std::string filled;
    for (const char c : text) {
        if (c == '@') {
            filled.append(pParam);
        } else {
            filled += c;
        }
    }
    return filled;
}
