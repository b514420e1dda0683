#pragma once
// Sound through SDL2_mixer: the music on a channel of its own and the effects on the sixteen others. Clips are
// converted to the device's format once per pitch and kept; a clip made at the device's rate, played at its own
// pitch, is played from its own samples, and packed music at that rate is unpacked as it plays.

#include "platform/audio/AudioDevice.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

struct Mix_Chunk;

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Starts SDL's audio and the mixer. False, with a warning, when there is no sound to be had: the game then
    // goes on silent.
    bool open();
    void close();
    bool isOpen() const { return mOpen; }

    void playMusic(const AudioClipRef& pClip, bool pLoop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void setMusicVolume(float pVolume) override;
    bool musicPlaying() const override;
    bool musicPaused() const override;

    void playEffect(int pChannel, const AudioClipRef& pClip, float pVolume, float pPitch) override;
    void setEffectVolume(int pChannel, float pVolume) override;
    void stopEffect(int pChannel) override;
    bool effectPlaying(int pChannel) const override;
    int sampleRate() const override { return mOpen ? mFrequency : 0; }

    // Converted clips held (one per clip and pitch step).
    std::size_t convertedCount() const { return mConverted.size(); }
    // Bytes held for them (none for a clip played from its own samples).
    std::size_t convertedBytes() const;
    // The device's channels (1 unless the system insists on more).
    int channels() const { return mOpen ? mChannels : 0; }

    static constexpr int MUSIC_CHANNEL = EFFECT_CHANNELS;
    // Pitches are rounded to this step, so that random pitches share conversions.
    static constexpr float PITCH_STEP = 0.02f;
    static constexpr std::size_t MAX_CONVERTED = 128;

private:
    struct Converted {
        AudioClipRef clip;
        std::vector<std::uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    using Key = std::pair<std::uint64_t, int>;

    // Packed music being played, read by the mixer's thread (only while the music channel plays it).
    struct Stream {
        Stream(AudioClipRef pClip, bool pLoop, int pChannels);
        AudioClipRef clip;
        PackedSamples::Reader reader;
        bool loop = false;
        int channels = 1;
        std::atomic<bool> ended = false;
    };
    static void fillMusic(int pChannel, void* pStream, int pBytes, void* pData);
    void haltMusic();

    Mix_Chunk* chunkFor(const AudioClipRef& pClip, float pPitch);
    // A clip at the device's rate, played at its own pitch, needs only its samples copied to each channel.
    bool copiesAsItIs(const AudioClip& pClip, int pSourceRate) const;
    // The clip through SDL's converter; false when SDL refuses it.
    bool convert(const AudioClip& pClip, int pSourceRate, std::vector<std::uint8_t>& pBytes) const;
    void forgetIdleConversions();
    bool plays(int pChannel) const;

    bool mOpen = false;
    int mFrequency = 0;
    std::uint16_t mFormat = 0;
    int mChannels = 0;
    std::map<Key, Converted> mConverted;
    // What each channel was last given, to tell our sound from an ended one.
    std::array<Mix_Chunk*, EFFECT_CHANNELS + 1> mGiven{};
    std::unique_ptr<Stream> mStream;
    // What the music channel loops while a stream writes over it.
    std::vector<std::uint8_t> mSilence;
    Mix_Chunk* mSilentChunk = nullptr;
};

}  // namespace engine
