#pragma once
// The event log panel, at its least: it exists and stays closed, so the resource bar may show.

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
