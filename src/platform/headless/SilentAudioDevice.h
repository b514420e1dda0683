#pragma once
// A sound device that plays nothing yet keeps each sound "playing" for as long as it would be heard, on the
// engine's unscaled clock, so that code choosing a free source behaves as with real sound.

#include "platform/audio/AudioDevice.h"

#include <array>
#include <cstddef>
#include <functional>

namespace engine {

class SilentAudioDevice : public AudioDevice {
public:
    // The clock in seconds; the engine's unscaled time unless a test gives its own.
    explicit SilentAudioDevice(std::function<double()> pClock = {});

    void playMusic(const AudioClipRef& pClip, bool pLoop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void setMusicVolume(float pVolume) override { mMusicVolume = pVolume; }
    bool musicPlaying() const override;
    bool musicPaused() const override { return mMusic.clip && mMusic.pausedAt >= 0; }

    void playEffect(int pChannel, const AudioClipRef& pClip, float pVolume, float pPitch) override;
    void setEffectVolume(int, float) override {}
    void stopEffect(int pChannel) override;
    bool effectPlaying(int pChannel) const override;

    const AudioClipRef& musicClip() const { return mMusic.clip; }
    float musicVolume() const { return mMusicVolume; }
    // Every effect started so far.
    std::size_t effectsPlayed() const { return mEffectsPlayed; }

private:
    struct Voice {
        AudioClipRef clip;
        double start = 0;
        double length = 0;  // seconds; infinite for a loop
        double pausedAt = -1;
    };
    bool sounding(const Voice& pVoice) const;

    std::function<double()> mClock;
    Voice mMusic;
    std::array<Voice, EFFECT_CHANNELS> mEffects;
    float mMusicVolume = 1;
    std::size_t mEffectsPlayed = 0;
};

}  // namespace engine
