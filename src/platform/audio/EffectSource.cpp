/*
 * Gives each source a device channel of its own for its whole life. The constructor claims a
 * channel in a shared table and the destructor returns it; a source without one keeps its settings
 * but never reaches the device.
 */
#include "platform/audio/EffectSource.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace engine {

namespace {

std::array<bool, AudioDevice::EFFECT_CHANNELS>& taken()
{
    static std::array<bool, AudioDevice::EFFECT_CHANNELS> channels{};
    return channels;
}

// Needed before std::clamp, which lets NaN through unchanged.
float finiteOr(float pValue, float pFallback)
{
    return std::isfinite(pValue) ? pValue : pFallback;
}

}  // namespace

// Takes the lowest free channel: with 0 and 1 held, this source gets 2.
EffectSource::EffectSource()
{
    auto& channels = taken();
    const auto free = std::find(channels.begin(), channels.end(), false);
    if (free == channels.end()) {
        Log::warning("all " + std::to_string(AudioDevice::EFFECT_CHANNELS) +
                     " effect channels are taken: this sound source stays silent");
        return;
    }
    *free = true;
    mChannel = static_cast<int>(free - channels.begin());
}

EffectSource::~EffectSource()
{
    if (mChannel >= 0) {
        // Stopped before the channel is marked free, so its next holder does not inherit the
        // sound.
        Audio::device().stopEffect(mChannel);
        taken()[static_cast<std::size_t>(mChannel)] = false;
    }
}

void EffectSource::setVolume(float pVolume)
{
    mVolume = std::clamp(finiteOr(pVolume, 0), 0.f, 1.f);
    if (mChannel >= 0) {
        Audio::device().setEffectVolume(mChannel, mVolume);
    }
}

// A pitch of 10 becomes 4, and NaN or infinity becomes 1.
void EffectSource::setPitch(float pPitch)
{
    mPitch = std::clamp(finiteOr(pPitch, 1), MIN_PITCH, MAX_PITCH);
}

void EffectSource::play()
{
    if (mChannel >= 0 && mClip) {
        Audio::device().playEffect(mChannel, mClip, mVolume, mPitch);
    }
}

void EffectSource::stop()
{
    if (mChannel >= 0) {
        Audio::device().stopEffect(mChannel);
    }
}

bool EffectSource::isPlaying() const
{
    return mChannel >= 0 && Audio::device().effectPlaying(mChannel);
}

int EffectSource::sourcesInUse()
{
    const auto& channels = taken();
    return static_cast<int>(std::count(channels.begin(), channels.end(), true));
}

}  // namespace engine
