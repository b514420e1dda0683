#pragma once
// The in-place shuffle of any indexed list, on a generator of its own so that shuffling never shifts the engine's
// random draws.

#include <cstddef>
#include <cstdint>
#include <utility>

class ListExtension {
public:
    // Seeds the shuffle generator for the whole run (main passes --seed). Unseeded, it seeds itself once from the
    // clock at its first use, never again: two shuffles in the same millisecond still differ.
    static void seed(std::uint32_t pSeed);

    // Fisher-Yates from the end: while n > 1, draw k in 0..n-1, take one from n, swap the elements at k and n.
    template <class List>
    static void Shuffle(List& pList);

    // Uniform in 0 .. pBound - 1 (0 for a bound of 0 or 1).
    static std::size_t draw(std::size_t pBound);
};

template <class List>
void ListExtension::Shuffle(List& pList)
{
    std::size_t n = pList.size();
    while (n > 1) {
        const std::size_t k = draw(n);
        --n;
        using std::swap;
        swap(pList[k], pList[n]);
    }
}
