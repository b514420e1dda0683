/*
 * Keeps one program-wide pointer to the sound device and falls back to a silent one while it is
 * null. Callers can therefore use device() at any time without a null check.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioDevice.h"

namespace engine {

namespace {

// Before a backend starts (and in tests of other layers) sounds are simply not played.
class NoAudioDevice : public AudioDevice {
public:
    void playMusic(const AudioClipRef&, bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void stopMusic() override {}
    void setMusicVolume(float) override {}
    // Even straight after playMusic() the answer is false, so nothing should wait for a sound to
    // start.
    bool musicPlaying() const override { return false; }
    bool musicPaused() const override { return false; }
    void playEffect(int, const AudioClipRef&, float, float) override {}
    void setEffectVolume(int, float) override {}
    void stopEffect(int) override {}
    bool effectPlaying(int) const override { return false; }
};

NoAudioDevice& noDevice()
{
    static NoAudioDevice device;
    return device;
}

// Returns the pointer by reference, so that setDevice() can assign through it.
AudioDevice*& current()
{
    static AudioDevice* device = nullptr;
    return device;
}

}  // namespace

AudioDevice& Audio::device()
{
    return current() ? *current() : noDevice();
}

void Audio::setDevice(AudioDevice* pDevice)
{
    current() = pDevice;
}

bool Audio::hasDevice()
{
    return current() != nullptr;
}

}  // namespace engine
