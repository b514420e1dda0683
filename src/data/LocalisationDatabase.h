#pragma once
// The table from a text key to its text in the player's language, built from the text data asset; every text the
// player reads is looked up here when it is shown.

#include "data/TextDataSO.h"

#include <string>
#include <string_view>
#include <unordered_map>

class LocalisationDatabase {
public:
    enum class LOCAL { FR = 0, EN = 1, RU = 2, ES = 3 };

    // The one table, made at its first use from the data hub's text asset in the chosen language. Without a hub
    // it starts empty, and the text import fills it.
    static LocalisationDatabase& Instance();

    // An empty table in English.
    LocalisationDatabase() = default;

    // The key's text in the current language; a key without a text gives the key itself (logged), an empty text
    // stays empty.
    std::string getString(std::string_view pKey) const;
    // The same, then every "@" becomes pParam, unless pParam is empty.
    std::string getString(std::string_view pKey, std::string_view pParam) const;

    // Chooses the language again and rebuilds the table from the text asset (the text import calls it after
    // every good import).
    void updateDictionnary(const TextDataSO& pTextData);
    // Rebuilds the table in the given language. The first row of a key wins; a repeated or empty key is logged
    // and skipped.
    void updateDictionnary(LOCAL pLocal, const TextDataSO& pTextData);

    // The language switches first (English, then Russian, then Spanish), else the device's language code.
    static LOCAL chooseLanguage();
    // "English"/"en", "French"/"fr", "Russian"/"ru", "Spanish"/"es", compared exactly; anything else is English.
    static LOCAL languageOfCode(std::string_view pCode);
    // The row's text in that language.
    static const std::string& textIn(const TextDataSO::LanguageStruct& pRow, LOCAL pLocal);

    std::unordered_map<std::string, std::string> locationDictionnary;
    LOCAL local = LOCAL::EN;
};
