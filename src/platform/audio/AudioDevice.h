#pragma once
// What plays sound: one music channel and a fixed set of effect channels. SDL2_mixer plays them; headless, a
// silent device only keeps time.

#include "platform/audio/AudioClip.h"

namespace engine {

class AudioDevice {
public:
    static constexpr int EFFECT_CHANNELS = 16;

    virtual ~AudioDevice() = default;

    // Music. A new clip replaces the one playing; pause keeps the place that resume continues from.
    virtual void playMusic(const AudioClipRef& pClip, bool pLoop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float pVolume) = 0;
    // Sounding now: started, not paused, not ended.
    virtual bool musicPlaying() const = 0;
    virtual bool musicPaused() const = 0;

    // Effects on channels 0 .. EFFECT_CHANNELS - 1; a new effect on a channel cuts the one there. Pitch 2 plays
    // an octave up in half the time.
    virtual void playEffect(int pChannel, const AudioClipRef& pClip, float pVolume, float pPitch) = 0;
    virtual void setEffectVolume(int pChannel, float pVolume) = 0;
    virtual void stopEffect(int pChannel) = 0;
    virtual bool effectPlaying(int pChannel) const = 0;

    // The rate the device plays at, in samples a second: music made at this rate plays without being resampled.
    // 0 when any rate will do (nothing is heard).
    virtual int sampleRate() const { return 0; }
};

}  // namespace engine
