#pragma once
// --check-data's checks of the names in a worksheet: the member a name column gives each row, every member given
// once, and the names inside a resource list. Each fault is a doubt of the table.

#include "data/Constants.h"
#include "data/SheetCell.h"
#include "data/SheetDoubts.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SheetNames {
public:
    // Per row the member its column names, or nothing when the cell is absent (the import refuses that) or names
    // no member, which is a doubt. NONE names nothing.
    template <class E>
    static std::vector<std::optional<E>> read(SheetDoubts& pDoubts, const nlohmann::json& pRows,
                                              std::string_view pColumn, std::string_view pWhat);
    // Every member but NONE named by exactly one row.
    template <class E>
    static void expectEachOnce(SheetDoubts& pDoubts, const std::vector<std::optional<E>>& pNames,
                               std::string_view pWhat);

    // A building the player raises: a structure name that is neither NONE nor a natural deposit.
    static bool isBuilding(std::string_view pName);
    // The items of a resource list ('+' between them): a whole quantity above 0 and a real resource name each.
    static void expectResourceList(SheetDoubts& pDoubts, std::string_view pText, const std::string& pWhere);
};

template <class E>
std::vector<std::optional<E>> SheetNames::read(SheetDoubts& pDoubts, const nlohmann::json& pRows,
                                               std::string_view pColumn, std::string_view pWhat)
{
    std::vector<std::optional<E>> names;
    for (std::size_t i = 0; i < pRows.size(); ++i) {
        const auto text = SheetCell::text(pRows[i], pColumn);
        std::optional<E> member = text ? Constants::fromName<E>(*text) : std::nullopt;
        if (text && (!member || *text == "NONE")) {
            pDoubts.doubt("row " + std::to_string(i + 1) + ": \"" + *text + "\" names no " + std::string(pWhat));
            member.reset();
        }
        names.push_back(member);
    }
    return names;
}

template <class E>
void SheetNames::expectEachOnce(SheetDoubts& pDoubts, const std::vector<std::optional<E>>& pNames,
                                std::string_view pWhat)
{
    std::map<E, int> rows;
    for (const auto& name : pNames) {
        if (name && ++rows[*name] == 2) {
            pDoubts.doubt(std::string(Constants::toName(*name)) + " stands in several rows; only the first is found");
        }
    }
    for (const auto& member : Constants::members<E>()) {
        if (member.name != "NONE" && !rows.contains(member.value)) {
            pDoubts.doubt("no row gives the " + std::string(pWhat) + " " + std::string(member.name));
        }
    }
}
