#pragma once
// A modal panel that opens and closes the one way every popup does: refused while another holds the input, it
// takes the lock with the dimming backdrop and grows from a fifth of its size; Escape or its buttons shrink it
// away, and the lock goes back when it is gone. Its tweens run in real time, so it works with the game paused.

#include "platform/core/Component.h"

class Popup : public engine::Component {
public:
    static constexpr float OPEN_FROM_SCALE = 0.2f;
    static constexpr float OPEN_SECONDS = 0.5f;
    static constexpr float CLOSE_SECONDS = 0.3f;

    // Does nothing while a popup holds the input.
    void display();
    // The opening without that test.
    void initDisplay();
    void hide();
    // The end of closing: the lock back, the panel hidden.
    virtual void desactive();
    // Frees this popup's hold on the input at once, ahead of its closing's end.
    void releaseLock();
    // The opening's growth of any popup's panel, from a fifth of its size, centred and upright.
    static void growIn(engine::Component& pPanel);

protected:
    void update() override;
    void onDestroy() override;
};
