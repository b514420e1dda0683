#pragma once
// The one full-screen backdrop behind popups: it dims towards its active colour while a popup asks for it and the
// input is locked, and clears by itself, letting touches through, as soon as the lock goes.

#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace engine {
class Image;
}

class PopupBackgroundImage : public engine::Component {
public:
    explicit PopupBackgroundImage(engine::Image* pImage = nullptr) : popupBackgroundImage(pImage) {}

    // The backdrop last enabled; null before one is, and once it is gone.
    static PopupBackgroundImage* Instance() { return instance; }

    // Called by the input gate only: its displayPopup passes whether the popup wants dimming, hidePopup false.
    void SetDisplayed(bool pValue) { mustBeDisplayed = pValue; }
    bool isDisplayed() const { return mustBeDisplayed; }

    engine::Color activeColor = engine::Color{0, 0, 0, 0.6f};
    engine::Color unActiveColor = engine::Color{0, 0, 0, 0};
    engine::Image* popupBackgroundImage = nullptr;

    // Per frame, not per second: the fade is tied to the frame rate, as the game always had it.
    static constexpr float FADE_IN_FACTOR = 0.1f;
    static constexpr float FADE_OUT_FACTOR = 0.3f;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;

private:
    static inline PopupBackgroundImage* instance = nullptr;
    bool mustBeDisplayed = false;
};
