#include "platform/sdl/SdlAudioDevice.h"

#include "platform/audio/Synthesizer.h"
#include "platform/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using engine::SdlAudioDevice;

namespace {

engine::AudioClipRef longTone(float pFrequency, int pRate = 22050)
{
    engine::SoundDescription sound;
    sound.name = "tone";
    sound.startFrequency = pFrequency;
    sound.endFrequency = pFrequency;
    sound.duration = 3;
    sound.sampleRate = pRate;
    return engine::Synthesizer::render(sound);
}

// Sets an environment variable for one test and puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* pName, const char* pValue) : mName(pName)
    {
        if (const char* old = std::getenv(pName)) {
            mOld = old;
        }
        ::setenv(pName, pValue, 1);
    }
    ~ScopedEnv()
    {
        if (mOld) {
            ::setenv(mName, mOld->c_str(), 1);
        } else {
            ::unsetenv(mName);
        }
    }

private:
    const char* mName;
    std::optional<std::string> mOld;
};

}  // namespace

TEST(SdlAudioDeviceTest, PlaysOnTheDummyDriverOrGoesOnSilent)
{
    SdlAudioDevice device;
    engine::LogCapture log;
    if (!device.open()) {
        // Some machines have no dummy driver either: then the failure is soft and said.
        EXPECT_TRUE(log.contains("no sound, the game goes on silent"));
        EXPECT_FALSE(device.effectPlaying(0));
        device.playEffect(0, longTone(440), 1, 1);
        GTEST_SKIP() << "no audio driver here";
    }
    const auto tone = longTone(440);
    device.playEffect(3, tone, 0.5f, 1);
    EXPECT_TRUE(device.effectPlaying(3));
    EXPECT_FALSE(device.effectPlaying(4));
    device.stopEffect(3);
    EXPECT_FALSE(device.effectPlaying(3));

    // Nearby random pitches share one conversion; an octave up is another.
    device.playEffect(5, tone, 1, 1.5f);
    device.playEffect(6, tone, 1, 1.505f);
    device.playEffect(7, tone, 1, 2);
    EXPECT_EQ(device.convertedCount(), 3u);

    // Only the converted sound is kept, not the room the converter needed: 3 s of 44.1 kHz 16-bit a channel.
    device.close();
    ASSERT_TRUE(device.open());
    const auto frameBytes = static_cast<std::size_t>(2 * device.channels());
    device.playMusic(longTone(220), true);
    EXPECT_LE(device.convertedBytes(), 3u * 44100 * frameBytes + 16);
    EXPECT_GE(device.convertedBytes(), 3u * 44100 * frameBytes - 1024) << "the whole clip converted";
    EXPECT_TRUE(device.musicPlaying());
    device.pauseMusic();
    EXPECT_FALSE(device.musicPlaying());
    EXPECT_TRUE(device.musicPaused());
    device.resumeMusic();
    EXPECT_TRUE(device.musicPlaying());
    device.stopMusic();
    EXPECT_FALSE(device.musicPlaying() || device.musicPaused());

    // Music made at the device's rate plays from its own samples on a mono device, else copied to each channel
    // as it is; another pitch of it is still resampled.
    const int rate = device.sampleRate();
    ASSERT_GE(rate, engine::Synthesizer::MIN_SAMPLE_RATE);
    const auto atRate = longTone(220, rate);
    const std::size_t before = device.convertedBytes();
    device.playMusic(atRate, true);
    EXPECT_TRUE(device.musicPlaying());
    EXPECT_EQ(device.convertedBytes() - before, device.channels() == 1 ? 0u : atRate->samples().size() * frameBytes);
    device.playEffect(8, atRate, 1, 1.5f);
    EXPECT_TRUE(device.effectPlaying(8));
    EXPECT_GT(device.convertedBytes() - before, atRate->samples().size() * frameBytes / 2);
    device.stopMusic();

    // Out-of-range channels are ignored rather than played on the music's.
    device.playEffect(SdlAudioDevice::MUSIC_CHANNEL, tone, 1, 1);
    EXPECT_FALSE(device.musicPlaying());
    device.close();
    EXPECT_FALSE(device.effectPlaying(5));
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u);
}

TEST(SdlAudioDeviceTest, NoSoundCardIsNotAnError)
{
    const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    SdlAudioDevice device;
    engine::LogCapture log;
    EXPECT_FALSE(device.open());
    EXPECT_TRUE(log.contains("no sound, the game goes on silent"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    device.playMusic(longTone(220), true);
    EXPECT_FALSE(device.musicPlaying());
    EXPECT_EQ(device.sampleRate(), 0) << "closed, any rate will do";
}

namespace {

// What the mixer sends to the speakers, from the first sound on.
struct Heard {
    std::mutex lock;
    std::vector<std::int16_t> samples;
    static void listen(void* pHeard, Uint8* pStream, int pBytes)
    {
        auto& heard = *static_cast<Heard*>(pHeard);
        const std::scoped_lock guard(heard.lock);
        const auto* samples = reinterpret_cast<const std::int16_t*>(pStream);
        const std::size_t count = static_cast<std::size_t>(pBytes) / sizeof(std::int16_t);
        for (std::size_t i = 0; i < count; ++i) {
            if (!heard.samples.empty() || samples[i] != 0) {
                heard.samples.push_back(samples[i]);
            }
        }
    }
    std::size_t count()
    {
        const std::scoped_lock guard(lock);
        return samples.size();
    }
};

// The first pCount samples heard of the music, on a freshly opened device.
std::vector<std::int16_t> heardOf(SdlAudioDevice& pDevice, const engine::AudioClipRef& pClip, bool pLoop,
                                  std::size_t pCount)
{
    Heard heard;
    Mix_SetPostMix(&Heard::listen, &heard);
    pDevice.setMusicVolume(0.5f);
    pDevice.playMusic(pClip, pLoop);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (heard.count() < pCount && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pDevice.stopMusic();
    Mix_SetPostMix(nullptr, nullptr);
    heard.samples.resize(std::min(heard.samples.size(), pCount));
    return heard.samples;
}

}  // namespace

TEST(SdlAudioDeviceTest, PackedMusicSoundsAsItsSamplesWithoutACopy)
{
    SdlAudioDevice device;
    if (!device.open()) {
        GTEST_SKIP() << "no audio driver here";
    }
    const int rate = device.sampleRate();
    engine::SoundDescription sound;
    sound.name = "tune";
    sound.waveform = engine::Waveform::Square;
    sound.notes = {{220, 0.05f}, {0, 0.02f}, {330, 0.08f}};
    sound.sampleRate = rate;
    const auto plain = engine::Synthesizer::render(sound);
    const auto packed =
        std::make_shared<const engine::AudioClip>("tune", rate, engine::PackedSamples(plain->samples()));
    const std::size_t length = plain->length();
    const std::size_t frame = static_cast<std::size_t>(device.channels());
    for (const bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "looped" : "once");
        // Twice through and a bit: where a loop joins itself, and what follows the end of one played once.
        const std::size_t wanted = (2 * length + 500) * frame;
        const auto expected = heardOf(device, plain, loop, loop ? wanted : length * frame);
        const std::size_t before = device.convertedBytes();
        const auto streamed = heardOf(device, packed, loop, loop ? wanted : length * frame);
        EXPECT_EQ(device.convertedBytes(), before) << "nothing unpacked whole";
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(streamed, expected);
    }
    // Played once, it ends as its samples do.
    device.playMusic(packed, false);
    EXPECT_TRUE(device.musicPlaying());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (device.musicPlaying() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(device.musicPlaying() || device.musicPaused()) << "ended";
    // Paused and resumed, it goes on where it was.
    device.playMusic(packed, true);
    device.pauseMusic();
    EXPECT_TRUE(device.musicPaused());
    device.resumeMusic();
    EXPECT_TRUE(device.musicPlaying());
    device.close();
}
