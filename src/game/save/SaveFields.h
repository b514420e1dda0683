#pragma once
// Helpers the game's codecs share on top of the serializer's field lists.

#include "platform/io/SaveFieldReader.h"
#include "platform/io/SaveFieldWriter.h"

#include <algorithm>
#include <array>
#include <cstddef>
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

// An array indexed by an enumeration, read from an older save: padded with pFill up to today's count, so no
// index of the enumeration reads past its end.
template <class T>
void padTo(std::vector<T>& pArray, std::size_t pCount, const T& pFill)
{
    if (pArray.size() < pCount) {
        pArray.resize(pCount, pFill);
    }
}

}  // namespace SaveFields
