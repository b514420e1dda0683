#pragma once
// Shifts a HUD element down when the player asked for the top bar lower (a phone's notch): the option is read when
// the element is made, so a change shows once the scene is loaded again.

#include "platform/core/Component.h"

class DecalUI : public engine::Component {
public:
    void checkDecal();

    // The element's local y when made, and how far the option moves it.
    float yPosition = 0;
    float decalValue = -40;

protected:
    void awake() override;
};
