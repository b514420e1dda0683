/*
 * Turns a version text into one float, and tells from two such floats whether a save needs
 * migrating. The number of dotted parts picks the formula. Text that fits neither gives 0, which
 * needsMigration() takes neither for an old save nor for a newer game.
 */
#include "app/ProfileVersion.h"

#include "platform/core/Log.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace app {

namespace {

// The parts of "1.2.3" as numbers; empty unless every part is a whole number.
std::vector<int> wholeParts(std::string_view pText)
{
    std::vector<int> parts;
    std::size_t from = 0;
    // The <= allows one more pass after a final dot: "1.2." then yields an empty part and is
    // refused, as is an empty text.
    while (from <= pText.size()) {
        const std::size_t dot = std::min(pText.find('.', from), pText.size());
        const std::string_view part = pText.substr(from, dot - from);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character it cannot use, so the end test refuses "3b"; the
        // sign test refuses "-1".
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0) {
            return {};
        }
        parts.push_back(value);
        from = dot + 1;
    }
    return parts;
}

}  // namespace

float ProfileVersion::fromAppVersion(std::string_view pVersion)
{
    const std::vector<int> parts = wholeParts(pVersion);
    if (parts.size() == 2) {
        float decimal = 0;
        const auto [end, error] = std::from_chars(pVersion.data(), pVersion.data() + pVersion.size(), decimal);
        if (error == std::errc() && end == pVersion.data() + pVersion.size()) {
            return decimal;
        }
    }
    if (parts.size() == 3) {
        // 0.1.2 gives 2 + 0 + 0.01 + 0.0002 = 2.0102. Minor and patch must stay below 100 to keep
        // the order: 0.100.0 would equal 1.0.0.
        return 2.f + static_cast<float>(parts[0]) + static_cast<float>(parts[1]) / 100.f +
               static_cast<float>(parts[2]) / 10000.f;
    }
    engine::Log::error("ProfileVersion: the version \"" + std::string(pVersion) + "\" is not a version number");
    return 0.f;
}

bool ProfileVersion::needsMigration(float pSavedVersion, float pAppVersion)
{
    // The tolerance absorbs float rounding yet stays well under the 0.01 between old versions.
    return std::fabs(pSavedVersion - OLD_LAYOUT) < TOLERANCE && pAppVersion > FIRST_NEW_LAYOUT - TOLERANCE;
}

}  // namespace app
