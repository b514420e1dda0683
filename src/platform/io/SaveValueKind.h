#pragma once
// The kind mark stored before each value of a save record, so a codec that expects another kind fails cleanly.

#include <cstdint>
#include <string_view>

namespace engine {

enum class SaveValueKind : std::uint8_t {
    INT = 1,
    UINT = 2,
    SHORT = 3,
    FLOAT = 4,
    BOOL = 5,
    STRING = 6,
    VECTOR2 = 7,
    ENUM = 8,
    // Arrays, lists and sets alike: a count, then the elements, each with its own mark.
    SEQUENCE = 9,
    // A byte length, then the nested record's values; a reader skips what its codec did not ask for.
    RECORD = 10,
};

constexpr std::string_view saveValueKindName(SaveValueKind pKind)
{
    switch (pKind) {
    case SaveValueKind::INT:
        return "int";
    case SaveValueKind::UINT:
        return "uint";
    case SaveValueKind::SHORT:
        return "short";
    case SaveValueKind::FLOAT:
        return "float";
    case SaveValueKind::BOOL:
        return "bool";
    case SaveValueKind::STRING:
        return "string";
    case SaveValueKind::VECTOR2:
        return "vector2";
    case SaveValueKind::ENUM:
        return "enum";
    case SaveValueKind::SEQUENCE:
        return "sequence";
    case SaveValueKind::RECORD:
        return "record";
    }
    return "unknown";
}

}  // namespace engine
