/*
 * Runs music and effect sources against a fake device and checks both what the sources report and
 * what reached the device. The fixture installs the fake through the static engine::Audio before a
 * test body and takes it out after, so sources that are locals of a test are destroyed while the
 * device is still in place. The fake makes no sound and ends none by itself, so a change of state
 * seen in a test comes from a call on a source. Clips are told apart by name.
 */
#include "platform/audio/Audio.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/EffectSource.h"
#include "platform/audio/MusicSource.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using engine::AudioClip;
using engine::AudioDevice;
using engine::EffectSource;
using engine::MusicSource;

namespace {

// Remembers what it was asked; a sound plays until told otherwise.
class RecordingDevice : public AudioDevice {
public:
    struct Effect {
        engine::AudioClipRef clip;
        float volume = 0;
        float pitch = 0;
        bool playing = false;
    };

    void playMusic(const engine::AudioClipRef& pClip, bool pLoop) override
    {
        music = pClip;
        loop = pLoop;
        musicOn = true;
        paused = false;
        ++musicStarts;
    }
    // Pausing while no music is on leaves paused false, so through these methods paused is true
    // only while musicOn is.
    void pauseMusic() override { paused = musicOn; }
    void resumeMusic() override { paused = false; }
    void stopMusic() override { musicOn = paused = false; }
    void setMusicVolume(float pVolume) override { musicVolume = pVolume; }
    bool musicPlaying() const override { return musicOn && !paused; }
    bool musicPaused() const override { return paused; }
    void playEffect(int pChannel, const engine::AudioClipRef& pClip, float pVolume, float pPitch) override
    {
        // at() throws outside 0 to EFFECT_CHANNELS - 1. A channel of -1 becomes a huge index in
        // the cast, so a source without a channel that still reached the device would fail the
        // test instead of writing past the vector.
        effects.at(static_cast<std::size_t>(pChannel)) = {pClip, pVolume, pPitch, true};
    }
    void setEffectVolume(int pChannel, float pVolume) override
    {
        effects.at(static_cast<std::size_t>(pChannel)).volume = pVolume;
    }
    void stopEffect(int pChannel) override { effects.at(static_cast<std::size_t>(pChannel)).playing = false; }
    bool effectPlaying(int pChannel) const override { return effects.at(static_cast<std::size_t>(pChannel)).playing; }

    engine::AudioClipRef music;
    bool loop = false;
    bool musicOn = false;
    bool paused = false;
    // Starts at a value no test sets, so a match with the expected volume must have come through
    // setMusicVolume.
    float musicVolume = -1;
    // Tells a fresh start from a resume, which leaves the count alone.
    int musicStarts = 0;
    // Sized once and never resized, so a reference to a slot stays valid for a whole test.
    std::vector<Effect> effects = std::vector<Effect>(EFFECT_CHANNELS);
};

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Audio::setDevice(&mDevice); }
    // The device is a member of the fixture, so the global pointer has to go before the fixture
    // does.
    void TearDown() override { engine::Audio::setDevice(nullptr); }

    static engine::AudioClipRef clip(const char* pName)
    {
        return std::make_shared<AudioClip>(pName, 22050, std::vector<std::int16_t>(100, 1000));
    }

    RecordingDevice mDevice;
};

}  // namespace

TEST_F(AudioSourceTest, MusicPlaysPausesResumesAndStops)
{
    MusicSource music;
    music.play();
    EXPECT_EQ(mDevice.musicStarts, 0) << "nothing to play without a clip";

    music.setClip(clip("menu"));
    music.setLoop(true);
    music.setVolume(0.5f);
    music.play();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(mDevice.music->name(), "menu");
    EXPECT_TRUE(mDevice.loop);
    EXPECT_FLOAT_EQ(mDevice.musicVolume, 0.5f);

    music.pause();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(music.isPaused());
    // Play after a pause continues; it does not start the track again.
    music.play();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(mDevice.musicStarts, 1);

    // Fades move the volume while it plays.
    music.setVolume(0.1f);
    EXPECT_FLOAT_EQ(mDevice.musicVolume, 0.1f);
    // 7 is above the range and reads back as 1.
    music.setVolume(7);
    EXPECT_FLOAT_EQ(music.volume(), 1);

    // A new clip given while paused is played from its start, not the old one resumed.
    music.pause();
    music.setClip(clip("map"));
    music.play();
    // The starts are "menu" and "map"; the resume between them did not count.
    EXPECT_EQ(mDevice.musicStarts, 2);
    EXPECT_EQ(mDevice.music->name(), "map");

    music.stop();
    EXPECT_FALSE(music.isPlaying());
    music.setClip(clip("war"));
    music.setLoop(false);
    music.play();
    EXPECT_EQ(mDevice.musicStarts, 3);
    EXPECT_EQ(mDevice.music->name(), "war");
    EXPECT_FALSE(mDevice.loop);
}

TEST_F(AudioSourceTest, TheMusicChannelPlaysForTheLastSourceStarted)
{
    // Held by pointer so the test can destroy it while the second source is still playing.
    auto first = std::make_unique<MusicSource>();
    first->setClip(clip("a"));
    first->play();
    MusicSource second;
    second.setClip(clip("b"));
    second.play();
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second.isPlaying());
    // The first one, no longer heard, cannot stop the second one's music, even when it goes.
    first->stop();
    first.reset();
    EXPECT_TRUE(second.isPlaying());
}

TEST_F(AudioSourceTest, EffectsPlayOnTheirOwnChannelAtTheirPitch)
{
    EffectSource a;
    EffectSource b;
    EXPECT_NE(a.channel(), b.channel());
    a.setClip(clip("hammer"));
    a.setPitch(1.5f);
    a.setVolume(0.8f);
    a.play();
    const auto& effect = mDevice.effects[static_cast<std::size_t>(a.channel())];
    EXPECT_TRUE(a.isPlaying());
    EXPECT_FALSE(b.isPlaying());
    EXPECT_EQ(effect.clip->name(), "hammer");
    EXPECT_FLOAT_EQ(effect.pitch, 1.5f);
    EXPECT_FLOAT_EQ(effect.volume, 0.8f);

    a.setPitch(100);
    EXPECT_FLOAT_EQ(a.pitch(), EffectSource::MAX_PITCH);
    a.setPitch(-1);
    EXPECT_FLOAT_EQ(a.pitch(), EffectSource::MIN_PITCH);
    // NaN needs a case of its own: it compares false with both limits, so a plain clamp would let
    // it through. It becomes the neutral pitch 1.
    a.setPitch(std::nanf(""));
    EXPECT_FLOAT_EQ(a.pitch(), 1);
    a.stop();
    EXPECT_FALSE(a.isPlaying());
}

TEST_F(AudioSourceTest, SixteenEffectSourcesAtMost)
{
    // The sources must stay alive here, since each holds its channel until it is destroyed.
    std::vector<std::unique_ptr<EffectSource>> pool;
    for (int i = 0; i < AudioDevice::EFFECT_CHANNELS; ++i) {
        pool.push_back(std::make_unique<EffectSource>());
        EXPECT_GE(pool.back()->channel(), 0);
    }
    EXPECT_EQ(EffectSource::sourcesInUse(), AudioDevice::EFFECT_CHANNELS);
    {
        engine::LogCapture log;
        EffectSource extra;
        EXPECT_EQ(extra.channel(), -1);
        // The text spells out 16 while the loop uses EFFECT_CHANNELS, so look here too when the
        // channel count changes.
        EXPECT_TRUE(log.contains("all 16 effect channels are taken"));
        extra.setClip(clip("lost"));
        // With channel -1 this must stop short of the device, whose at() would throw.
        extra.play();
        EXPECT_FALSE(extra.isPlaying());
    }
    // A source that goes stops its sound and gives its channel back.
    const int freed = pool[3]->channel();
    pool[3]->setClip(clip("cut"));
    pool[3]->play();
    pool[3].reset();
    EXPECT_FALSE(mDevice.effects[static_cast<std::size_t>(freed)].playing);
    // The other sources in the pool still hold their channels, so the freed one is the only one
    // left to hand out.
    EffectSource reuse;
    EXPECT_EQ(reuse.channel(), freed);
}
