#pragma once
// A settings holder and its asset. The first holder's asset is the one in use; a later holder warns and stays.

#include "platform/core/Component.h"

#include <array>

struct GameSettings {
    bool debugMode = false;
    float nearZPosition = 0;
    float middleZPosition = 0;
    float distantZPosition = 0;
    std::array<float, 4> buttonBgColor{1, 1, 1, 1};
    std::array<float, 4> hudForegroundColor{1, 1, 1, 1};
};

class Settings : public engine::Component {
public:
    ~Settings() override;

    static inline const GameSettings* s = nullptr;
    static inline Settings* instance = nullptr;

    GameSettings _settings;

protected:
    void awake() override;
};
