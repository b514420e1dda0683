#pragma once
// Helpers the game's codecs share on top of the serializer's field lists.

#include "data/Constants.h"
#include "model/CountedFlags.h"
#include "platform/io/SaveFieldReader.h"
#include "platform/io/SaveFieldWriter.h"
#include "platform/io/SaveReadError.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace SaveFields {

// A fixed table saved as an array: a longer stored array keeps what fits, a shorter one leaves the later
// entries as they were, so a table never holds other than its own length.
template <class F, class T, std::size_t N>
void fixedArray(F& pFields, std::array<T, N>& pTable)
{
    if constexpr (F::READING) {
        std::vector<T> stored;
        pFields.value(stored);
        std::copy_n(stored.begin(), std::min(stored.size(), N), pTable.begin());
    } else {
        pFields.value(std::vector<T>(pTable.begin(), pTable.end()));
    }
}

// Counted flags as the plain array they are stored as.
template <class F, std::size_t N>
void fixedArray(F& pFields, CountedFlags<N>& pFlags)
{
    std::array<bool, N> plain = pFlags.array();
    fixedArray(pFields, plain);
    if constexpr (F::READING) {
        pFlags = plain;
    }
}

// An array indexed by an enumeration, read from an older save: padded with pFill up to today's count, so no
// index of the enumeration reads past its end.
template <class T>
void padTo(std::vector<T>& pArray, std::size_t pCount, const T& pFill)
{
    if (pArray.size() < pCount) {
        pArray.resize(pCount, pFill);
    }
}

// A property whose value is checked by pCheck (which throws) before its setter sees it.
template <class F, class O, class Getter, class Setter, class Check>
void checkedProperty(F& pFields, O& pObject, Getter&& pGetter, Setter&& pSetter, Check&& pCheck)
{
    if constexpr (F::READING) {
        std::remove_cvref_t<std::invoke_result_t<Getter, const O&>> value{};
        pFields.value(value);
        pCheck(value);
        std::invoke(pSetter, pObject, value);
    } else {
        pFields.property(pObject, pGetter, pSetter);
    }
}

// A read value the game cannot play fails the entry's read with pWhat, as damage does. Codecs check after their
// guarded blocks of later values, which would take the failure for an older record.
inline void expect(bool pHolds, const std::string& pWhat)
{
    if (!pHolds) {
        throw engine::SaveReadError(pWhat);
    }
}

inline void expectFinite(float pValue, const std::string& pWhat)
{
    expect(std::isfinite(pValue), pWhat + " is not a finite number");
}

inline void expectWithin(long long pValue, long long pLow, long long pHigh, const std::string& pWhat)
{
    expect(pValue >= pLow && pValue <= pHigh, pWhat + " " + std::to_string(pValue) + " is outside " +
                                                  std::to_string(pLow) + " to " + std::to_string(pHigh));
}

template <class E>
requires std::is_enum_v<E>
void expectMember(E pValue, const std::string& pWhat)
{
    expect(!Constants::toName(pValue).empty(),
           pWhat + " " + std::to_string(static_cast<long long>(pValue)) + " is none the game knows");
}

}  // namespace SaveFields
