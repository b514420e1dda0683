#pragma once
// The base of the row tables refilled from a spreadsheet worksheet: the parsers of the cell grammar they share.

#include "data/Constants.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

class PGScriptableObject {
public:
    using Row = nlohmann::json;
    using Rows = nlohmann::json;

    // One "quantity NAME" item of a resource list, and one "count NAME level" item of a structure list.
    struct ResourceItem {
        Constants::RESOURCE_TYPES type = Constants::RESOURCE_TYPES::NONE;
        int quantity = 0;
    };
    struct StructureItem {
        int number = 0;
        Constants::STRUCTURE_NAMES name = Constants::STRUCTURE_NAMES::NONE;
        int level = 0;
    };

    virtual ~PGScriptableObject() = default;

    // Value cells. An absent column reads 0, 0, false or an empty array without a log; a present cell that is not
    // a number throws CellError, which drops the whole import.
    static int getIntValue(std::string_view pKey, const Row& pRow);
    static float getFloatValue(std::string_view pKey, const Row& pRow);
    // Seconds of game time, as whole clock ticks; a time whose ticks an int cannot hold throws CellError.
    static int getTicksValue(std::string_view pKey, const Row& pRow);
    // "True" in any letter case; anything else, and an absent column, is false.
    static bool getBoolValue(std::string_view pKey, const Row& pRow);
    // Split at every separator, empty pieces kept (and so refused as numbers).
    static std::vector<int> getArrayOfIntValue(std::string_view pKey, const Row& pRow, char pSeparator);

    // Text cells. getTextValue gives "" for an absent column; getRequiredText throws CellError for one.
    static bool hasColumn(std::string_view pKey, const Row& pRow);
    static std::string getTextValue(std::string_view pKey, const Row& pRow);
    static std::string getRequiredText(std::string_view pKey, const Row& pRow);

    // Lists inside one cell's text. Names are read by the name parsers of Constants: an unknown one is logged
    // and gives that parser's default, and the row is still imported.
    // "10 WOOD+5 FOOD": empty pieces and blanks around the separator are harmless; an empty text is no item; an
    // item without a quantity and a name, or whose quantity is not a whole number, throws CellError.
    static std::vector<ResourceItem> parseResourceItems(std::string_view pText, char pSeparator = '+');
    // The same, each item made into an R by R(type, quantity), as a Resource is.
    template <class R>
    static std::vector<R> getResourcesList(std::string_view pText, char pSeparator = '+');
    // "VERDUROUS+MOUNTAINOUS"; "NONE", "" and " " are no tag; pieces are neither trimmed nor dropped.
    static std::vector<Constants::PLANET_TAGS> getListOfTags(std::string_view pText);
    // "2 HOUSE 1+1 BASIC_FARM 2"; "NONE", "" and " " are no item; an item with fewer than three words, or whose
    // count or level is not a whole number, throws CellError.
    static std::vector<StructureItem> parseStructureItems(std::string_view pText);
    // The same, each item made into an S by S{number, name, level}, as a structure threshold is.
    template <class S>
    static std::vector<S> getListOfStructures(std::string_view pText);
    // Names joined by the delimiter: empty pieces dropped, each piece trimmed of blanks.
    static std::vector<Constants::GROUND_TYPE> getGroundTypesList(std::string_view pText, char pDelimiter);
    static std::vector<Constants::RESEARCH_TYPES> getResearchTypesList(std::string_view pText, char pDelimiter);

    // The first row whose pProjection is pKey, else the table's first row; an empty table logs pWhenEmpty() and
    // gives an empty row.
    template <class T, class K, class P, class F>
    static T findOrFirst(const std::vector<T>& pRows, const K& pKey, P pProjection, F pWhenEmpty);
};

template <class T, class K, class P, class F>
T PGScriptableObject::findOrFirst(const std::vector<T>& pRows, const K& pKey, P pProjection, F pWhenEmpty)
{
    const auto found = std::ranges::find(pRows, pKey, pProjection);
    if (found != pRows.end()) {
        return *found;
    }
    if (pRows.empty()) {
        engine::Log::once(engine::LogLevel::Error, pWhenEmpty());
        return {};
    }
    return pRows.front();
}

template <class R>
std::vector<R> PGScriptableObject::getResourcesList(std::string_view pText, char pSeparator)
{
    std::vector<R> resources;
    for (const auto& item : parseResourceItems(pText, pSeparator)) {
        resources.push_back(R(item.type, item.quantity));
    }
    return resources;
}

template <class S>
std::vector<S> PGScriptableObject::getListOfStructures(std::string_view pText)
{
    std::vector<S> structures;
    for (const auto& item : parseStructureItems(pText)) {
        structures.push_back(S{item.number, item.name, item.level});
    }
    return structures;
}
