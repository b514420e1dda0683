#pragma once
// The localised texts (worksheet "textDataBase"): one row per key with its text in each language, the source of
// the localisation table.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

class TextDataSO {
public:
    struct LanguageStruct {
        std::string name;
        std::string fr;
        std::string en;
        std::string ru;
        std::string es;
    };

    std::vector<LanguageStruct> listOfLanguageStruct;

    static constexpr std::string_view WORKSHEET = "textDataBase";

    // Every row needs "Name", "Fr", "En", "Ru" and "Sp", taken as written; a row without one of them refuses
    // the whole import and the list stays as it was. After a good import the localisation table is rebuilt.
    bool DoSomethingWithTheData(const nlohmann::json& pRows, std::string_view pSource = WORKSHEET);
    // --check-data's stricter eye: a key given twice (only the first counts) or a text left empty. Each doubt is
    // reported; returns how many there were.
    static int checkWorksheetRows(const nlohmann::json& pRows, std::string_view pSource);

    // The row of a key, or null.
    const LanguageStruct* find(std::string_view pKey) const;
};
