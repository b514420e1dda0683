#include "entries/TextTableFuzz.h"

#include "data/LanguageManager.h"
#include "data/TextUtilsPG.h"
#include "platform/core/Log.h"

#include <string>

namespace {

using Finding = FuzzTargets::Finding;

bool holdsBreaks(std::string_view pText)
{
    return pText.find_first_of("\t\n") != std::string_view::npos;
}

// A line is cut at tabs, and no cell runs into the next line.
Finding readTable(std::string_view pText)
{
    for (const auto& [key, cells] : TextUtilsPG::parseTable(pText)) {
        if (cells.empty() || cells.front() != key) {
            return std::string("a table line is not found by its first cell");
        }
        for (const auto& cell : cells) {
            if (holdsBreaks(cell)) {
                return std::string("a table cell holds a tab or a line feed");
            }
        }
    }
    return std::nullopt;
}

// Every text read is one cell of one line, and is given back by its key with its line breaks.
Finding readLanguage(std::string_view pLanguage, std::string_view pText)
{
    LanguageManager table;
    table.load(pLanguage, std::string(pText));
    for (const auto& [key, text] : table.stringDictionary) {
        if (holdsBreaks(text)) {
            return std::string("a ") + std::string(pLanguage) + " text holds a tab or a line feed";
        }
        if (table.getString(key) != LanguageManager::withLineBreaks(text)) {
            return std::string("a ") + std::string(pLanguage) + " text is not given back by its key";
        }
    }
    return std::nullopt;
}

struct Reader {
    const char* name;
    Finding (*read)(std::string_view pText);
};

// A new reader of tab-separated text joins here, one line each.
const Reader READERS[] = {
    {"TextUtilsPG::parseTable", &readTable},
    {"LanguageManager en", [](std::string_view p) { return readLanguage("en", p); }},
    {"LanguageManager fr", [](std::string_view p) { return readLanguage("fr", p); }},
    {"LanguageManager zh", [](std::string_view p) { return readLanguage("zh", p); }},
};

}  // namespace

FuzzTargets::Finding TextTableFuzz::run(std::span<const std::uint8_t> pBytes)
{
    engine::LogCapture quiet;
    const std::string_view text(reinterpret_cast<const char*>(pBytes.data()), pBytes.size());
    for (const auto& reader : READERS) {
        if (auto finding = reader.read(text)) {
            return std::string(reader.name) + ": " + *finding;
        }
    }
    return std::nullopt;
}
