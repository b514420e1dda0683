#pragma once
// The calls a recording fake received, each written as its operation's name followed by its arguments, so that
// tests compare them as text: "updateStructureView 3".

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/Constants.h"
#include "model/Resource.h"

namespace fakes {

class CallLog {
public:
    template <class... Args>
    void add(std::string_view pOperation, const Args&... pArgs)
    {
        std::ostringstream line;
        line << pOperation;
        ((line << ' ' << text(pArgs)), ...);
        calls.push_back(line.str());
    }

    // How many calls of that operation, whatever their arguments.
    std::size_t count(std::string_view pOperation) const
    {
        return static_cast<std::size_t>(std::count_if(calls.begin(), calls.end(), [pOperation](const auto& pCall) {
            return pCall == pOperation || pCall.starts_with(std::string(pOperation) + " ");
        }));
    }
    bool contains(std::string_view pCall) const { return std::find(calls.begin(), calls.end(), pCall) != calls.end(); }
    void clear() { calls.clear(); }

    std::vector<std::string> calls;

private:
    template <class T>
    static std::string text(const T& pValue)
    {
        if constexpr (std::is_same_v<T, Resource>) {
            return std::to_string(pValue.Quantity()) + " " + text(pValue.PrimaryType());
        } else if constexpr (std::is_same_v<T, bool>) {
            return pValue ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            // A game enumeration by its member name; any other by its number.
            if constexpr (requires { EnumMemberList<T>::list; }) {
                const std::string_view name = Constants::toName(pValue);
                if (!name.empty()) {
                    return std::string(name);
                }
            }
            return std::to_string(static_cast<long long>(pValue));
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return "\"" + std::string(std::string_view(pValue)) + "\"";
        } else {
            std::ostringstream out;
            out << pValue;
            return out.str();
        }
    }
};

}  // namespace fakes
