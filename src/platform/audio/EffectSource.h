#pragma once
// One sound-effect player holding one of the device's effect channels: a clip played at a pitch and volume.
// At most AudioDevice::EFFECT_CHANNELS exist at a time; one made beyond that plays nothing (and says so).

#include "platform/audio/AudioClip.h"

namespace engine {

class EffectSource {
public:
    EffectSource();
    ~EffectSource();
    EffectSource(const EffectSource&) = delete;
    EffectSource& operator=(const EffectSource&) = delete;

    const AudioClipRef& clip() const { return mClip; }
    void setClip(AudioClipRef pClip) { mClip = std::move(pClip); }
    // 0 to 1.
    float volume() const { return mVolume; }
    void setVolume(float pVolume);
    // Speed and pitch together, within MIN_PITCH .. MAX_PITCH; takes effect at the next play.
    float pitch() const { return mPitch; }
    void setPitch(float pPitch);

    // From the clip's beginning, cutting what this source was playing. Nothing without a clip or a channel.
    void play();
    void stop();
    bool isPlaying() const;

    // -1 when all channels were taken.
    int channel() const { return mChannel; }
    static int sourcesInUse();

    static constexpr float MIN_PITCH = 0.1f;
    static constexpr float MAX_PITCH = 4.f;

private:
    AudioClipRef mClip;
    float mVolume = 1;
    float mPitch = 1;
    int mChannel = -1;
};

}  // namespace engine
