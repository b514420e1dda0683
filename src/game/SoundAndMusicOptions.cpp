/*
 * Ties two toggles to the player's sound and music settings. start adds the listeners that store a
 * change, onEnable copies the stored values back into the toggles, and unlisten removes the
 * listeners on destruction.
 */
#include "game/SoundAndMusicOptions.h"

#include "model/PlayerInfo.h"
#include "platform/ui/Toggle.h"

SoundAndMusicOptions::~SoundAndMusicOptions()
{
    unlisten();
}

void SoundAndMusicOptions::start()
{
    // The listeners hold a Ref, so a toggle that outlives this component finds null instead of a
    // dangling pointer.
    const engine::Ref<SoundAndMusicOptions> self(this);
    if (engine::Toggle* toggle = soundToggle.get()) {
        mSoundListener = toggle->onValueChanged.add([self](bool pOn) {
            if (SoundAndMusicOptions* options = self.get()) {
                options->toggleSound(pOn);
            }
        });
    }
    if (engine::Toggle* toggle = musicToggle.get()) {
        mMusicListener = toggle->onValueChanged.add([self](bool pOn) {
            if (SoundAndMusicOptions* options = self.get()) {
                options->toggleMusic(pOn);
            }
        });
    }
}

void SoundAndMusicOptions::onEnable()
{
    if (engine::Toggle* toggle = soundToggle.get()) {
        // Set without notifying, or showing the stored value would call toggleSound and store it
        // again.
        toggle->setIsOnWithoutNotify(PlayerInfo::Instance().SoundOn());
    }
    if (engine::Toggle* toggle = musicToggle.get()) {
        toggle->setIsOnWithoutNotify(PlayerInfo::Instance().MusicOn());
    }
}

void SoundAndMusicOptions::toggleSound(bool pValue)
{
    PlayerInfo::Instance().setSoundOn(pValue);
}

void SoundAndMusicOptions::toggleMusic(bool pValue)
{
    PlayerInfo::Instance().setMusicOn(pValue);
}

void SoundAndMusicOptions::onDestroy()
{
    unlisten();
}

void SoundAndMusicOptions::unlisten()
{
    if (engine::Toggle* toggle = soundToggle.get(); toggle && mSoundListener != 0) {
        toggle->onValueChanged.remove(mSoundListener);
    }
    if (engine::Toggle* toggle = musicToggle.get(); toggle && mMusicListener != 0) {
        toggle->onValueChanged.remove(mMusicListener);
    }
    // Zero means no listener, so a second call, from the destructor after onDestroy, removes
    // nothing.
    mSoundListener = mMusicListener = 0;
}
