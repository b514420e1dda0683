#pragma once
// The version a profile records, and whether a saved game needs the migration of the old 1.01 layout.
//
// The old saves carry decimal versions (1.01, 1.02). This game's own versions are "major.minor.patch"; in the
// profile they are stored as 2 + major + minor / 100 + patch / 10000 (0.1.0 is 2.01): above every number of the
// old saves, so that a save of this game never reads as 1.01, and any build of it opens a 1.01 save as a later
// version would.

#include <string_view>

namespace app {

class ProfileVersion {
public:
    // A plain decimal ("1.02") as it stands, a three-part version as above; 0 (logged) for anything else.
    static float fromAppVersion(std::string_view pVersion);
    // A 1.01 save opened by 1.02 or later; versions compared as numbers with a tolerance.
    static bool needsMigration(float pSavedVersion, float pAppVersion);

    static constexpr float OLD_LAYOUT = 1.01f;
    static constexpr float FIRST_NEW_LAYOUT = 1.02f;
    static constexpr float TOLERANCE = 0.001f;
};

}  // namespace app
