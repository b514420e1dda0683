/*
 * Turns worksheet cells into the typed values that table classes store, leaving the basic reading
 * of cells and numbers to SheetCell. One group of methods takes a column and a row and returns
 * that cell's value; the other parses a list out of text the caller has already fetched. An absent
 * cell gives false, an empty string or an empty list in the readers that look it up here, except
 * in getRequiredText, which refuses it. Malformed items are reported by throwing CellError, so no
 * partly read list is returned.
 */
#include "data/PGScriptableObject.h"

#include "data/CellError.h"
#include "data/Constants.h"
#include "data/SheetCell.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

// The match is exact: "none" in lower case or a run of two blanks is not taken as an empty list
// and goes on to the item parser.
bool isNoList(std::string_view pText)
{
    return pText == "NONE" || pText.empty() || pText == " ";
}

// A number inside a list names the whole cell in its report, so the row walk can find the column.
int wholeNumberIn(std::string_view pWord, std::string_view pCellText)
{
    try {
        return SheetCell::toInt(pWord);
    } catch (const CellError& error) {
        throw CellError({}, std::string(pCellText),
                        error.what() + std::string(" in \"") + std::string(pCellText) + "\"");
    }
}

template <class E>
std::vector<E> parseNameList(std::string_view pText, char pDelimiter, E (*pParse)(std::string_view))
{
    std::vector<E> list;
    for (const auto piece : SheetCell::split(pText, pDelimiter, false)) {
        // Trimmed because the name parser gets the piece as it is; order and duplicates are kept.
        list.push_back(pParse(SheetCell::trim(piece)));
    }
    return list;
}

}  // namespace

int PGScriptableObject::getIntValue(std::string_view pKey, const Row& pRow)
{
    return SheetCell::intValue(pRow, pKey);
}

float PGScriptableObject::getFloatValue(std::string_view pKey, const Row& pRow)
{
    return SheetCell::floatValue(pRow, pKey);
}

int PGScriptableObject::getTicksValue(std::string_view pKey, const Row& pRow)
{
    const float seconds = getFloatValue(pKey, pRow);
    // The product the clock's conversion makes: beyond an int it would only be held at the limit.
    const float ticks = seconds * static_cast<float>(Constants::TICKS_PER_SECOND);
    // The int minimum is a power of two and exact as a float, while the maximum would round up.
    // Negating the minimum after the cast gives exactly 2147483648, the first value too large, and
    // avoids overflowing an int. Hence >= at the top and < at the bottom, where the minimum itself
    // still fits.
    if (ticks >= -static_cast<float>(std::numeric_limits<int>::min()) ||
        ticks < static_cast<float>(std::numeric_limits<int>::min())) {
        throw CellError(pKey, SheetCell::text(pRow, pKey).value_or(""),
                        "\"" + SheetCell::text(pRow, pKey).value_or("") +
                            "\" seconds are more clock ticks than a time holds");
    }
    return Constants::ticksFromSheetSeconds(seconds);
}

bool PGScriptableObject::getBoolValue(std::string_view pKey, const Row& pRow)
{
    const auto text = SheetCell::text(pRow, pKey);
    // Compares the whole text regardless of case: "TRUE" and "True" hold, while "1", "yes" and an
    // absent cell give false. The cast matters because tolower is undefined for negative char
    // values.
    return text && std::ranges::equal(*text, std::string_view("true"), [](char pA, char pB) {
               return std::tolower(static_cast<unsigned char>(pA)) == pB;
           });
}

std::vector<int> PGScriptableObject::getArrayOfIntValue(std::string_view pKey, const Row& pRow, char pSeparator)
{
    std::vector<int> values;
    if (const auto text = SheetCell::text(pRow, pKey)) {
        for (const auto piece : SheetCell::split(*text, pSeparator, true)) {
            // The column is known here, so it goes into the error directly, without the detour
            // wholeNumberIn takes for lists parsed from bare text.
            values.push_back(SheetCell::toInt(piece, pKey));
        }
    }
    return values;
}

bool PGScriptableObject::hasColumn(std::string_view pKey, const Row& pRow)
{
    return SheetCell::text(pRow, pKey).has_value();
}

std::string PGScriptableObject::getTextValue(std::string_view pKey, const Row& pRow)
{
    return SheetCell::text(pRow, pKey).value_or(std::string());
}

std::string PGScriptableObject::getRequiredText(std::string_view pKey, const Row& pRow)
{
    auto text = SheetCell::text(pRow, pKey);
    // An absent cell stops the row here, where getTextValue would return an empty string and let
    // the reading go on.
    if (!text) {
        throw CellError(std::string(pKey), {}, "the row has no such column, and the table needs it");
    }
    return *text;
}

std::vector<PGScriptableObject::ResourceItem> PGScriptableObject::parseResourceItems(std::string_view pText,
                                                                                     char pSeparator)
{
    std::vector<ResourceItem> items;
    for (const auto piece : SheetCell::split(pText, pSeparator, false)) {
        const auto words = SheetCell::words(piece);
        if (words.empty()) {
            // Only blanks between two separators: as harmless as an empty piece.
            continue;
        }
        // An item is a quantity and then a name: with '+' as separator, "3 A+2 B" splits into two
        // items. Words after the second are ignored.
        if (words.size() < 2) {
            throw CellError({}, std::string(pText),
                            "the resource item \"" + std::string(piece) + "\" needs a quantity and a resource name");
        }
        const int quantity = wholeNumberIn(words[0], pText);
        items.push_back({Constants::getResourceType(words[1]), quantity});
    }
    return items;
}

std::vector<Constants::PLANET_TAGS> PGScriptableObject::getListOfTags(std::string_view pText)
{
    std::vector<Constants::PLANET_TAGS> tags;
    if (isNoList(pText)) {
        return tags;
    }
    for (const auto piece : SheetCell::split(pText, '+', true)) {
        tags.push_back(Constants::getPlanetTag(piece));
    }
    return tags;
}

std::vector<PGScriptableObject::StructureItem> PGScriptableObject::parseStructureItems(std::string_view pText)
{
    std::vector<StructureItem> items;
    if (isNoList(pText)) {
        return items;
    }
    for (const auto piece : SheetCell::split(pText, '+', true)) {
        const auto words = SheetCell::words(piece);
        // Blank pieces are refused too, having fewer than three words, whereas parseResourceItems
        // passes over them. Words after the third are ignored.
        if (words.size() < 3) {
            throw CellError({}, std::string(pText),
                            "the structure item \"" + std::string(piece) +
                                "\" needs a count, a structure name and a level");
        }
        const int number = wholeNumberIn(words[0], pText);
        const auto name = Constants::getStructureName(words[1]);
        items.push_back({number, name, wholeNumberIn(words[2], pText)});
    }
    return items;
}

std::vector<Constants::GROUND_TYPE> PGScriptableObject::getGroundTypesList(std::string_view pText, char pDelimiter)
{
    return parseNameList(pText, pDelimiter, &Constants::getGroundType);
}

std::vector<Constants::RESEARCH_TYPES> PGScriptableObject::getResearchTypesList(std::string_view pText, char pDelimiter)
{
    return parseNameList(pText, pDelimiter, &Constants::getReasearchName);
}
