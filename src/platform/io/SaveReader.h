#pragma once
// The values of one intact save entry read back in the order they were written.

#include "platform/core/Math.h"
#include "platform/io/SaveReadError.h"
#include "platform/io/SaveType.h"
#include "platform/io/SaveValueKind.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// Every read throws SaveReadError when the record being read has no value left or holds another kind;
// a read that throws leaves the reader where it was, so a codec can catch it and go on.
class SaveReader {
public:
    explicit SaveReader(std::string_view pBytes) : mBytes(pBytes), mEnd(pBytes.size()) {}

    std::int32_t readInt();
    std::uint32_t readUInt();
    std::int16_t readShort();
    float readFloat();
    bool readBool();
    std::string readString();
    Vec2 readVector2();

    template <class E>
    requires std::is_enum_v<E> E readEnum()
    {
        using Number = std::underlying_type_t<E>;
        static_assert(sizeof(Number) <= sizeof(std::uint32_t), "save enumerations fit in 32 bits");
        return attempt([&] {
            expect(SaveValueKind::ENUM);
            const std::uint32_t bits = number();
            if constexpr (sizeof(Number) < sizeof(std::uint32_t)) {
                using Wide = std::conditional_t<std::is_signed_v<Number>, std::int32_t, std::uint32_t>;
                const auto wide = static_cast<Wide>(bits);
                if (wide < std::numeric_limits<Number>::min() || wide > std::numeric_limits<Number>::max()) {
                    fail("enumeration number " + std::to_string(wide) + " out of range");
                }
            }
            return static_cast<E>(static_cast<Number>(bits));
        });
    }

    // A nested record into a new object made with its constructor without arguments.
    template <SaveRecord T>
    T readRecord()
    {
        T record{};
        readRecordInto(record);
        return record;
    }

    template <SaveRecord T>
    std::unique_ptr<T> readNew()
    {
        auto record = std::make_unique<T>();
        readRecordInto(*record);
        return record;
    }

    // A nested record into an existing object. Values its codec does not ask for (written by a newer
    // version) are skipped; asking for more than the record holds fails inside the record alone.
    template <SaveRecord T>
    void readRecordInto(T& pRecord)
    {
        attempt([&] {
            const std::size_t end = enterRecord();
            const std::size_t outerEnd = std::exchange(mEnd, end);
            SaveType<T>::read(*this, pRecord);
            mPosition = end;
            mEnd = outerEnd;
        });
    }

    // Any value by its C++ type, as SaveWriter::write takes it.
    template <class T>
    T read();

    // Records are read into the object as it stands; every other value, a collection included, replaces it.
    template <class T>
    void readInto(T& pValue)
    {
        if constexpr (SaveRecord<T>) {
            readRecordInto(pValue);
        } else {
            pValue = read<T>();
        }
    }

    // Whether the record being read holds another value.
    bool hasMore() const { return mPosition < mEnd; }

private:
    template <class F>
    auto attempt(F&& pRead) -> decltype(pRead())
    {
        const std::size_t position = mPosition;
        const std::size_t end = mEnd;
        try {
            return pRead();
        } catch (...) {
            mPosition = position;
            mEnd = end;
            throw;
        }
    }

    [[noreturn]] void fail(const std::string& pWhat) const;
    void need(std::size_t pBytes) const;
    void expect(SaveValueKind pKind);
    std::uint32_t number();
    std::size_t enterRecord();
    // The element count of a collection, checked against the bytes left so no damage can ask for a huge one.
    std::size_t enterSequence();

    template <class C>
    C readElements()
    {
        return attempt([&] {
            const std::size_t count = enterSequence();
            C elements;
            if constexpr (requires { elements.reserve(count); }) {
                elements.reserve(count);
            }
            for (std::size_t i = 0; i < count; ++i) {
                if constexpr (SaveSet<C>) {
                    elements.insert(read<typename C::value_type>());
                } else {
                    elements.push_back(read<typename C::value_type>());
                }
            }
            return elements;
        });
    }

    std::string_view mBytes;
    std::size_t mPosition = 0;
    std::size_t mEnd = 0;
};

template <class T>
T SaveReader::read()
{
    if constexpr (std::is_same_v<T, bool>) {
        return readBool();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return readInt();
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return readUInt();
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
        return readShort();
    } else if constexpr (std::is_same_v<T, float>) {
        return readFloat();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return readString();
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return readVector2();
    } else if constexpr (std::is_enum_v<T>) {
        return readEnum<T>();
    } else if constexpr (SaveRecord<T>) {
        return readRecord<T>();
    } else if constexpr (SaveOwner<T>) {
        return readNew<typename T::element_type>();
    } else if constexpr (SaveSequence<T> || SaveSet<T>) {
        return readElements<T>();
    } else {
        static_assert(sizeof(T) == 0, "no save kind for this type: give it a SaveType codec");
    }
}

}  // namespace engine
