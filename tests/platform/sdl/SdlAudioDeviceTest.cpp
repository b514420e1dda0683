#include "platform/sdl/SdlAudioDevice.h"

#include "platform/audio/Synthesizer.h"
#include "platform/core/Log.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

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
