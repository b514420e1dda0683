#pragma once
// One column of a rule table as its importer declares it: the header, and for numbers the range the rules can
// live with. The import clamps a value into it and --check-data refuses one outside it (see SheetRanges).

#include <string_view>

class SheetColumn {
public:
    enum class Kind {
        // No range: names, flags, texts.
        TEXT,
        // The cell is one number.
        NUMBER,
        // The cell is a list of "quantity NAME" items joined by '+': the range holds for each quantity.
        QUANTITIES,
    };

    // A header alone, for cells that are no number.
    constexpr SheetColumn(std::string_view pName) : mName(pName) {}

    static constexpr SheetColumn number(std::string_view pName, double pLow, double pHigh)
    {
        return {pName, Kind::NUMBER, pLow, pHigh};
    }
    static constexpr SheetColumn quantities(std::string_view pName, double pLow, double pHigh)
    {
        return {pName, Kind::QUANTITIES, pLow, pHigh};
    }

    // The readers take the header where they took a plain name before.
    constexpr operator std::string_view() const { return mName; }
    constexpr std::string_view name() const { return mName; }
    constexpr Kind kind() const { return mKind; }
    constexpr double low() const { return mLow; }
    constexpr double high() const { return mHigh; }

    // NaN is in no range.
    constexpr bool holds(double pValue) const { return mKind == Kind::TEXT || (pValue >= mLow && pValue <= mHigh); }
    // The nearest value in range; NaN gives the low end.
    constexpr double clamp(double pValue) const
    {
        if (holds(pValue)) {
            return pValue;
        }
        return pValue > mHigh ? mHigh : mLow;
    }

private:
    constexpr SheetColumn(std::string_view pName, Kind pKind, double pLow, double pHigh)
        : mName(pName), mKind(pKind), mLow(pLow), mHigh(pHigh)
    {
    }

    std::string_view mName;
    Kind mKind = Kind::TEXT;
    double mLow = 0;
    double mHigh = 0;
};
