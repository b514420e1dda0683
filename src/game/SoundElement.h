#pragma once
// Plays a sound when its button is clicked, and when its object is shown: once, or again every repeatTime seconds
// while it stays enabled.

#include "game/SoundManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
}

class SoundElement : public engine::Component {
public:
    ~SoundElement() override;

    void PlaySound();

    // Empty: the button of its own object.
    engine::Ref<engine::Button> myButton;
    SoundManager::SOUND_ID soundId = SoundManager::SOUND_ID::CLICK;
    bool dontPlayOnClick = false;
    bool playOnAwake = false;
    // Seconds; 0 plays once.
    float repeatTime = 0;

    static constexpr const char* REPEAT_CALL = "PlaySound";

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void unlisten();

    int mListener = 0;
};
