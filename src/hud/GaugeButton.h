#pragma once
// A button held until its gauge is full before its action runs on release, at its least: it neither acts again
// and again under a held finger nor plays a sound when full yet.

#include "platform/core/Component.h"

#include <functional>

namespace engine {
class Image;
}

// The scene wires its press, release and exit.
class GaugeButton : public engine::Component {
public:
    engine::Image* gaugeImage = nullptr;
    bool canbeFilled = true;
    bool mouseDown = false;
    float timeSinceFirstPress = 0;
    float pressDurationForAction = 0.5f;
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
