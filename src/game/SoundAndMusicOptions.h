#pragma once
// The options screen's two toggles, sound effects and music: shown as the profile holds them, and setting it.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Toggle;
}

class SoundAndMusicOptions : public engine::Component {
public:
    ~SoundAndMusicOptions() override;

    void toggleSound(bool pValue);
    void toggleMusic(bool pValue);

    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Toggle> musicToggle;

protected:
    void start() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void unlisten();

    int mSoundListener = 0;
    int mMusicListener = 0;
};
