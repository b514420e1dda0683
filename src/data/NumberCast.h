#pragma once
// The one way the game core turns a floating value into an integer. A bare cast of a value outside the integer's
// range is undefined behaviour, and table values, refreshed worksheets and long games can all reach one.

#include <concepts>
#include <limits>

class NumberCast {
public:
    // Toward zero, as the rules count; held at the integer type's limits beyond them (infinities included); NaN
    // gives 0.
    template <std::integral I = int, std::floating_point F>
    static constexpr I truncate(F pValue);

    // pA + pB held at the type's limits: the sums kept over civs, slots and planets never wrap.
    template <std::integral I>
    static constexpr I add(I pA, I pB);
};

template <std::integral I>
constexpr I NumberCast::add(I pA, I pB)
{
    I sum{};
    if (!__builtin_add_overflow(pA, pB, &sum)) {
        return sum;
    }
    return pB > 0 ? std::numeric_limits<I>::max() : std::numeric_limits<I>::min();
}

template <std::integral I, std::floating_point F>
constexpr I NumberCast::truncate(F pValue)
{
    if (pValue != pValue) {
        return 0;
    }
    // Both limits are powers of two, or one less: as F the lower is exact and the upper rounds up to the next
    // power, so every value strictly between them truncates to a representable I.
    constexpr F LOW = static_cast<F>(std::numeric_limits<I>::min());
    constexpr F HIGH = static_cast<F>(std::numeric_limits<I>::max());
    if (pValue <= LOW) {
        return std::numeric_limits<I>::min();
    }
    if (pValue >= HIGH) {
        return std::numeric_limits<I>::max();
    }
    return static_cast<I>(pValue);
}
