#pragma once
// The event log panel, at its least: it shows no notice yet, no chief's message with the species' portrait, the
// planet, the buttons of each kind of notice or the objectives, no unfold, voice or fold after ten seconds. It
// exists and stays closed, so the resource bar may show.

#include "platform/core/Component.h"

class LogUI : public engine::Component {
public:
    static inline LogUI* Instance = nullptr;

    bool isDisplayed() const { return displayed; }

    bool displayed = false;

protected:
    void awake() override { Instance = this; }
    void onDestroy() override
    {
        if (Instance == this) {
            Instance = nullptr;
        }
    }
};
