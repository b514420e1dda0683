#pragma once
// A fixed row of flags that keeps the number of flags set as they are written, for a count asked for far more
// often than a flag changes (the profile's unlocked resources, counted on every resource the stock receives).

#include <array>
#include <cstddef>

template <std::size_t N>
class CountedFlags {
public:
    // One flag, as it is written through the row.
    class reference {
    public:
        reference(CountedFlags& pFlags, std::size_t pIndex) : flags(pFlags), index(pIndex) {}
        operator bool() const { return flags.values[index]; }
        reference& operator=(bool pValue)
        {
            flags.set(index, pValue);
            return *this;
        }
        // The other flag's value, not its place.
        reference& operator=(const reference& pOther) { return *this = static_cast<bool>(pOther); }

    private:
        CountedFlags& flags;
        std::size_t index;
    };

    CountedFlags() = default;
    explicit CountedFlags(const std::array<bool, N>& pValues) { *this = pValues; }
    CountedFlags& operator=(const std::array<bool, N>& pValues)
    {
        values = pValues;
        setCount = 0;
        for (const bool value : values) {
            setCount += value ? 1 : 0;
        }
        return *this;
    }

    static constexpr std::size_t size() { return N; }
    // pIndex must be below size().
    bool operator[](std::size_t pIndex) const { return values[pIndex]; }
    reference operator[](std::size_t pIndex) { return reference(*this, pIndex); }
    void set(std::size_t pIndex, bool pValue)
    {
        if (values[pIndex] != pValue) {
            values[pIndex] = pValue;
            setCount += pValue ? 1 : -1;
        }
    }
    int count() const { return setCount; }
    const std::array<bool, N>& array() const { return values; }

private:
    std::array<bool, N> values{};
    int setCount = 0;
};
