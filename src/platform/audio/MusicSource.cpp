/*
 * Lets several sources share the single music channel. play() makes its source the owner, and only
 * the owner's calls reach the device, so a replaced source cannot disturb its successor.
 */
#include "platform/audio/MusicSource.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The device has one music channel; the source that last started it is the one it plays for.
const MusicSource*& owner()
{
    static const MusicSource* source = nullptr;
    return source;
}

}  // namespace

MusicSource::~MusicSource()
{
    if (owns()) {
        Audio::device().stopMusic();
        // Otherwise a later source at the same address would pass for the owner.
        owner() = nullptr;
    }
}

bool MusicSource::owns() const
{
    return owner() == this;
}

void MusicSource::setVolume(float pVolume)
{
    mVolume = std::isfinite(pVolume) ? std::clamp(pVolume, 0.f, 1.f) : 0.f;
    if (owns()) {
        Audio::device().setMusicVolume(mVolume);
    }
}

void MusicSource::play()
{
    AudioDevice& device = Audio::device();
    // A clip changed during the pause no longer equals mStarted, so it starts afresh.
    if (owns() && device.musicPaused() && mStarted == mClip) {
        device.resumeMusic();
        return;
    }
    if (!mClip) {
        return;
    }
    owner() = this;
    mStarted = mClip;
    // Set first, so the music does not begin at the previous owner's volume.
    device.setMusicVolume(mVolume);
    device.playMusic(mClip, mLoop);
}

void MusicSource::pause()
{
    if (owns()) {
        Audio::device().pauseMusic();
    }
}

void MusicSource::stop()
{
    if (owns()) {
        Audio::device().stopMusic();
    }
}

bool MusicSource::isPlaying() const
{
    return owns() && Audio::device().musicPlaying();
}

bool MusicSource::isPaused() const
{
    return owns() && Audio::device().musicPaused();
}

}  // namespace engine
