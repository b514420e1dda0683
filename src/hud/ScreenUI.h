#pragma once
// The HUD root, at its least: whether the structure information panel is open, and its opening on a built slot
// and its closing, as far as the slot menu drives them.

#include "platform/core/Component.h"

class Structure;

class ScreenUI : public engine::Component {
public:
    // Null once its scene is gone.
    static inline ScreenUI* Instance = nullptr;

    // The information panel on that structure.
    void OpenInfoUI(Structure& pStructure)
    {
        displayingInfo = true;
        infoStructure = &pStructure;
    }
    // Also stops the camera following the slot.
    void CloseInfoUI();

    bool displayingInfo = false;
    Structure* infoStructure = nullptr;

protected:
    void awake() override { Instance = this; }
    void onDestroy() override
    {
        if (Instance == this) {
            Instance = nullptr;
        }
    }
};
