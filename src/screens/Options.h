#pragma once
// The options panel, on the title and in the pause popup: sound and music, the temperature unit, the top bar's
// offset and the screen's orientation, all kept in the player's profile, which is written whenever the panel is
// hidden so that the title's next read of the save brings them back.

#include "platform/core/Component.h"

#include <array>

namespace engine {
class Button;
class Toggle;
class Transform;
}  // namespace engine

class Options : public engine::Component {
public:
    // The panel's controls under pParent, hidden.
    static Options& build(engine::Transform& pParent);

    void ChangeTemperatureMode(int pMode);
    void ChangeOrientation();
    void ApplyChangeOrientTation();
    void DecalUI(bool pValue);

    std::array<engine::Toggle*, 3> temperatureButtons{};
    engine::Toggle* isOnLandscapeScreenModeToggle = nullptr;
    engine::Button* applyChangeLandscapeModeButton = nullptr;
    engine::Toggle* decalUIToggle = nullptr;
    engine::Toggle* soundToggle = nullptr;
    engine::Toggle* musicToggle = nullptr;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // The options as the panel found them: the profile is written only when they changed, so that a panel made
    // and hidden before the profile is read never writes the defaults over it.
    struct Shown {
        bool sound = true;
        bool music = true;
        int temperature = 0;
        bool decal = false;
        bool operator==(const Shown&) const = default;
    };
    static Shown current();
    Shown mShown;
};
