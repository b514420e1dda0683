#pragma once
// The game's one music player: a clip, looping or not, with a volume, played, paused and stopped.

#include "platform/audio/AudioClip.h"

namespace engine {

class MusicSource {
public:
    MusicSource() = default;
    ~MusicSource();
    MusicSource(const MusicSource&) = delete;
    MusicSource& operator=(const MusicSource&) = delete;

    const AudioClipRef& clip() const { return mClip; }
    // Takes effect at the next play; the clip playing goes on until then.
    void setClip(AudioClipRef pClip) { mClip = std::move(pClip); }
    bool loop() const { return mLoop; }
    void setLoop(bool pLoop) { mLoop = pLoop; }
    float volume() const { return mVolume; }
    // 0 to 1; applies at once.
    void setVolume(float pVolume);

    // Paused on the same clip: continues where it was. Otherwise starts the clip from its beginning. Nothing
    // without a clip.
    void play();
    void pause();
    void stop();
    // Its clip is sounding (not paused, not ended, not replaced by another source's).
    bool isPlaying() const;
    bool isPaused() const;

private:
    bool owns() const;

    AudioClipRef mClip;
    // What the device was last given, which a pause holds.
    AudioClipRef mStarted;
    bool mLoop = true;
    float mVolume = 1;
};

}  // namespace engine
