#pragma once
// The popup through which a rival faction speaks to the player. Only what its market and gift panels call on it
// stands here until the popup itself is built: with no popup in the scene a deal closes nothing.

#include "platform/core/Component.h"

class PopupMessage : public engine::Component {
public:
    static inline PopupMessage* instance = nullptr;

    void hide() { gameObject().setActive(false); }
};
