#pragma once
// The second, smaller text table: tab-separated lines of a key and its English, French and Chinese texts, read
// once from "Data/Brimbellock2DBTexts" in the device's language, for the labels that show it.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class LanguageManager {
public:
    // The one table, loaded at its first use in the device's language.
    static LanguageManager& Instance();

    // An empty table; load fills it.
    LanguageManager() = default;

    // The text of the key with every "#" made a line break; a key without a text gives the key itself (logged).
    std::string getString(std::string_view pKey) const;
    // Element pIndex of the list keyed pKey (stored as pKey_pIndex); when that element has no text, pKey itself.
    std::string getStringArray(std::string_view pKey, int pIndex) const;

    // Fills the table from the file's text in the column of pLanguage. Lines split at line feeds and cells at
    // tabs, nothing trimmed (a carriage return stays in its line's last cell); the header line is read like the
    // others. A key holding "[]" is one element of a list: consecutive lines of the same list key are its
    // elements 0, 1, 2 ... A missing text (nullopt) or a header without the language's column leaves the table
    // empty, logged as an error.
    void load(std::string_view pLanguage, const std::optional<std::string>& pText);

    // The column of a language code: 1 English (also for any code not listed), 2 French, 3 Chinese.
    static int columnFor(std::string_view pLanguage);
    // The texts write a line break as "#".
    static std::string withLineBreaks(std::string_view pText);

    static constexpr std::string_view RESOURCE = "Data/Brimbellock2DBTexts";

    std::unordered_map<std::string, std::string> stringDictionary;
    // The device's language code as read when the table was loaded.
    std::string language;

private:
    std::optional<std::string> find(const std::string& pKey) const;
};
