/*
 * Works out what is still playing from the clock whenever it is asked, so nothing needs a
 * per-frame update. Music has one voice and effects one per channel, each holding its start,
 * length and pause time.
 */
#include "platform/headless/SilentAudioDevice.h"

#include "platform/core/Time.h"

#include <limits>

namespace engine {

SilentAudioDevice::SilentAudioDevice(std::function<double()> pClock) : mClock(std::move(pClock))
{
    if (!mClock) {
        mClock = [] { return Time::preciseUnscaledTime(); };
    }
}

bool SilentAudioDevice::sounding(const Voice& pVoice) const
{
    // A 2-second clip started at 10 counts as playing until just before 12.
    return pVoice.clip && pVoice.pausedAt < 0 && mClock() < pVoice.start + pVoice.length;
}

void SilentAudioDevice::playMusic(const AudioClipRef& pClip, bool pLoop)
{
    mMusic = {pClip, mClock(),
              pLoop ? std::numeric_limits<double>::infinity() : static_cast<double>(pClip ? pClip->duration() : 0), -1};
}

void SilentAudioDevice::pauseMusic()
{
    if (sounding(mMusic)) {
        mMusic.pausedAt = mClock();
    }
}

void SilentAudioDevice::resumeMusic()
{
    if (mMusic.pausedAt >= 0) {
        // Shifting the start keeps the time already played: started at 10, paused at 13 and
        // resumed at 20, the start becomes 17, with 3 seconds gone.
        mMusic.start += mClock() - mMusic.pausedAt;
        mMusic.pausedAt = -1;
    }
}

void SilentAudioDevice::stopMusic()
{
    mMusic = {};
}

bool SilentAudioDevice::musicPlaying() const
{
    return sounding(mMusic);
}

void SilentAudioDevice::playEffect(int pChannel, const AudioClipRef& pClip, float, float pPitch)
{
    if (pChannel < 0 || pChannel >= EFFECT_CHANNELS || !pClip) {
        return;
    }
    // Pitch 2 halves the length; zero or negative counts as 1.
    const double pitch = pPitch > 0 ? pPitch : 1;
    mEffects[static_cast<std::size_t>(pChannel)] = {pClip, mClock(), pClip->duration() / pitch, -1};
    ++mEffectsPlayed;
}

void SilentAudioDevice::stopEffect(int pChannel)
{
    if (pChannel >= 0 && pChannel < EFFECT_CHANNELS) {
        mEffects[static_cast<std::size_t>(pChannel)] = {};
    }
}

bool SilentAudioDevice::effectPlaying(int pChannel) const
{
    return pChannel >= 0 && pChannel < EFFECT_CHANNELS && sounding(mEffects[static_cast<std::size_t>(pChannel)]);
}

}  // namespace engine
