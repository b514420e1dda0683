#pragma once
// The values of one save entry as they are written, in order, into its bytes.

#include "platform/core/Math.h"
#include "platform/io/SaveType.h"
#include "platform/io/SaveValueKind.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class SaveWriter {
public:
    void writeInt(std::int32_t pValue);
    void writeUInt(std::uint32_t pValue);
    void writeShort(std::int16_t pValue);
    // Every float bit for bit, NaN payloads and -0 included.
    void writeFloat(float pValue);
    void writeBool(bool pValue);
    // Any bytes: newlines and NULs are kept, and the empty string is a value like any other.
    void writeString(std::string_view pValue);
    void writeVector2(Vec2 pValue);

    // Stored by number, so renumbering an enumeration changes what old saves mean.
    template <class E>
    requires std::is_enum_v<E>
    void writeEnum(E pValue)
    {
        using Number = std::underlying_type_t<E>;
        static_assert(sizeof(Number) <= sizeof(std::uint32_t), "save enumerations fit in 32 bits");
        mark(SaveValueKind::ENUM);
        number(static_cast<std::uint32_t>(static_cast<Number>(pValue)));
    }

    // A nested record, by its class's codec.
    template <SaveRecord T>
    void writeRecord(const T& pRecord)
    {
        const std::size_t start = beginRecord();
        SaveType<T>::write(pRecord, *this);
        endRecord(start);
    }

    // Any value by its C++ type: the kinds above (std::int32_t, std::uint32_t, std::int16_t, float, bool,
    // std::string, Vec2, enumerations, records), a record held by std::unique_ptr, and arrays, lists and sets
    // of any of them (std::vector, std::list, std::set, std::unordered_set).
    template <class T>
    void write(const T& pValue);

    const std::string& bytes() const { return mBytes; }
    std::string takeBytes() { return std::move(mBytes); }

private:
    void mark(SaveValueKind pKind);
    void number(std::uint32_t pValue);
    void beginSequence(std::size_t pCount);
    std::size_t beginRecord();
    void endRecord(std::size_t pStart);

    template <class C>
    void writeElements(const C& pElements)
    {
        beginSequence(pElements.size());
        for (const auto& element : pElements) {
            write(element);
        }
    }

    std::string mBytes;
};

template <class T>
void SaveWriter::write(const T& pValue)
{
    if constexpr (std::is_same_v<T, bool>) {
        writeBool(pValue);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        writeInt(pValue);
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        writeUInt(pValue);
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
        writeShort(pValue);
    } else if constexpr (std::is_same_v<T, float>) {
        writeFloat(pValue);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        writeString(pValue);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        writeVector2(pValue);
    } else if constexpr (std::is_enum_v<T>) {
        writeEnum(pValue);
    } else if constexpr (SaveRecord<T>) {
        writeRecord(pValue);
    } else if constexpr (SaveOwner<T>) {
        if (!pValue) {
            // Owners never hold an empty part in a saved tree; writing on would shift every later value.
            throw std::logic_error("an empty record pointer cannot be saved");
        }
        writeRecord(*pValue);
    } else if constexpr (SaveSequence<T>) {
        writeElements(pValue);
    } else if constexpr (SaveSet<T>) {
        if constexpr (requires { typename T::hasher; } && std::totally_ordered<typename T::value_type>) {
            // Hash order depends on the set's history; sorted, the same set always gives the same bytes.
            std::vector<typename T::value_type> sorted(pValue.begin(), pValue.end());
            std::sort(sorted.begin(), sorted.end());
            writeElements(sorted);
        } else {
            writeElements(pValue);
        }
    } else {
        static_assert(sizeof(T) == 0, "no save kind for this type: give it a SaveType codec");
    }
}

}  // namespace engine
