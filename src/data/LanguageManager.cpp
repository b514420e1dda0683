/*
 * Parses a tab-separated text into a key-to-text map for one language and answers lookups from it.
 * Instance loads the table once; load picks the column, checks it against the header line, then
 * stores one entry per usable line. The lookups go through find, which turns "#" into line breaks
 * on the way out, so the map keeps the raw text.
 */
#include "data/LanguageManager.h"

#include "platform/core/Log.h"
#include "platform/io/Locale.h"
#include "platform/io/TextResources.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int ENGLISH_COLUMN = 1;

// The cells are views into pLine, so its characters must outlive them. Empty cells are kept: "a",
// two tabs, "b" gives three cells, and a line without tabs gives one, so cells[0] exists for every
// line.
std::vector<std::string_view> cellsOf(std::string_view pLine)
{
    std::vector<std::string_view> cells;
    std::size_t begin = 0;
    for (std::size_t tab = pLine.find('\t'); tab != std::string_view::npos; tab = pLine.find('\t', begin)) {
        cells.push_back(pLine.substr(begin, tab - begin));
        begin = tab + 1;
    }
    cells.push_back(pLine.substr(begin));
    return cells;
}

}  // namespace

LanguageManager& LanguageManager::Instance()
{
    static LanguageManager table = [] {
        LanguageManager loaded;
        loaded.load(engine::Locale::languageCode(), engine::TextResources::load(RESOURCE));
        return loaded;
    }();
    return table;
}

int LanguageManager::columnFor(std::string_view pLanguage)
{
    if (pLanguage == "English" || pLanguage == "en") {
        return 1;
    }
    if (pLanguage == "French" || pLanguage == "fr") {
        return 2;
    }
    if (pLanguage == "Chinese" || pLanguage == "zh") {
        return 3;
    }
    return ENGLISH_COLUMN;
}

void LanguageManager::load(std::string_view pLanguage, const std::optional<std::string>& pText)
{
    language = std::string(pLanguage);
    stringDictionary.clear();
    if (!pText) {
        engine::Log::error("Pas de fichier :( " + std::string(RESOURCE));
        return;
    }
    const auto column = static_cast<std::size_t>(columnFor(pLanguage));
    const std::string_view text = *pText;
    // Column 3 needs at least four header cells. The table was cleared before this check, so a
    // refused load leaves no texts of the former language.
    if (cellsOf(text.substr(0, text.find('\n'))).size() <= column) {
        engine::Log::error("l'Index de cette langue est non géré " + std::to_string(column));
        return;
    }

    std::string listKey;
    int listIndex = 0;
    int lineNumber = 0;
    // A last line without a line feed is still read: find gives npos, min turns it into the text's
    // size, and begin then passes the size and ends the loop.
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        const std::string_view line = text.substr(begin, end - begin);
        begin = end + 1;
        ++lineNumber;
        if (line.empty()) {
            continue;  // the end of a file that closes with a line feed
        }
        const auto cells = cellsOf(line);
        std::string key(cells[0]);
        std::string_view value;
        if (cells.size() > column) {
            value = cells[column];
        } else {
            // A short line keeps its English text rather than losing the key altogether.
            engine::Log::warning(std::string(RESOURCE) + " line " + std::to_string(lineNumber) + ": " + key +
                                 " has no column " + std::to_string(column) +
                                 (cells.size() > ENGLISH_COLUMN ? "; its English text is shown" : "; it is left out"));
            if (cells.size() <= ENGLISH_COLUMN) {
                continue;
            }
            value = cells[ENGLISH_COLUMN];
        }
        if (key.find("[]") != std::string::npos) {
            // Three lines keyed "tip[]" are stored as "tip[]_0", "tip[]_1" and "tip[]_2". A plain
            // key in between does not restart the count, but another list key does.
            listIndex = key == listKey ? listIndex + 1 : 0;
            listKey = key;
            key += "_" + std::to_string(listIndex);
        }
        // The last line of a repeated key wins.
        stringDictionary.insert_or_assign(std::move(key), std::string(value));
    }
}

std::string LanguageManager::withLineBreaks(std::string_view pText)
{
    std::string text(pText);
    std::replace(text.begin(), text.end(), '#', '\n');
    return text;
}

std::optional<std::string> LanguageManager::find(const std::string& pKey) const
{
    const auto found = stringDictionary.find(pKey);
    if (found == stringDictionary.end()) {
        return std::nullopt;
    }
    return withLineBreaks(found->second);
}

std::string LanguageManager::getString(std::string_view pKey) const
{
    const std::string key(pKey);
    if (auto text = find(key)) {
        return *text;
    }
    engine::Log::warning("KeyNotFoundException : " + key + " The given key was not present in the dictionary.");
    return key;
}

std::string LanguageManager::getStringArray(std::string_view pKey, int pIndex) const
{
    if (auto text = find(std::string(pKey) + "_" + std::to_string(pIndex))) {
        return *text;
    }
    // Unlike getString, a missing element is not logged.
    return std::string(pKey);
}
