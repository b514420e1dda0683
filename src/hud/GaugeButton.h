#pragma once
// A button held until its gauge is full before its action runs on release, with a sound when one is set; a
// looping one skips the bounce after its action and is ready again at once.

#include "platform/core/Component.h"

#include <functional>

class SoundElement;

namespace engine {
class Button;
class Image;
}  // namespace engine

// The scene wires its press, release and exit.
class GaugeButton : public engine::Component {
public:
    engine::Button* actionButton = nullptr;
    engine::Image* gaugeImage = nullptr;
    bool canbeFilled = true;
    bool mouseDown = false;
    float timeSinceFirstPress = 0;
    float pressDurationForAction = 0.5f;
    bool canLoop = false;
    // Played when the gauge is full.
    SoundElement* soundElementFilled = nullptr;
    // Wired by the scene.
    std::function<void()> actionEvent;

    void OnButtonDown();
    void OnExit() { mouseDown = false; }
    void OnButtonUp();
    void action();
    void displayAction();
    void reinitGaugeButton(bool pFirst);
    float fill() const;

protected:
    void onEnable() override { reinitGaugeButton(true); }
    void update() override;
};
