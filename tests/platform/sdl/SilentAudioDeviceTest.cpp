/*
 * Checks that playback without sound still takes the right time, and that the headless backend
 * records a drawn frame and counts effects. The device is given its clock as a function, so the
 * first test moves time by adding to a variable and never waits. The second runs one engine frame
 * against the backend, then plays a clip through EffectSource.
 */
#include "platform/headless/SilentAudioDevice.h"

#include "platform/audio/Audio.h"
#include "platform/audio/EffectSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

using engine::SilentAudioDevice;

namespace {

// At 1000 samples a second the sample count follows from the length: 0.5 s gives 500.
engine::AudioClipRef clipOf(float pSeconds)
{
    return std::make_shared<engine::AudioClip>("clip", 1000,
                                               std::vector<std::int16_t>(static_cast<std::size_t>(pSeconds * 1000), 1));
}

}  // namespace

TEST(SilentAudioDeviceTest, SoundsLastAsLongAsTheyWouldBeHeard)
{
    double now = 10;
    SilentAudioDevice device([&now] { return now; });
    // Half a second at pitch 2 lasts 0.25 s: still playing after 0.24, over after 0.26.
    device.playEffect(2, clipOf(0.5f), 1, 2);
    EXPECT_TRUE(device.effectPlaying(2));
    now += 0.24;
    EXPECT_TRUE(device.effectPlaying(2));
    now += 0.02;
    EXPECT_FALSE(device.effectPlaying(2)) << "twice the pitch, half the time";

    device.playMusic(clipOf(1), false);
    // The pause does not count: 0.5 s are played before it, 0.9 in all after resuming and 0.4
    // more, then 1.1 is past the clip's 1 s.
    now += 0.5;
    device.pauseMusic();
    now += 5;
    EXPECT_TRUE(device.musicPaused());
    EXPECT_FALSE(device.musicPlaying());
    device.resumeMusic();
    now += 0.4;
    EXPECT_TRUE(device.musicPlaying());
    now += 0.2;
    EXPECT_FALSE(device.musicPlaying());

    device.playMusic(clipOf(1), true);
    now += 1000;
    EXPECT_TRUE(device.musicPlaying()) << "a loop plays until stopped";
    device.stopMusic();
    EXPECT_FALSE(device.musicPlaying());
    EXPECT_EQ(device.effectsPlayed(), 1u);
    // Channels just outside 0 to EFFECT_CHANNELS - 1 are ignored and not counted.
    device.playEffect(-1, clipOf(1), 1, 1);
    device.playEffect(engine::AudioDevice::EFFECT_CHANNELS, clipOf(1), 1, 1);
    EXPECT_EQ(device.effectsPlayed(), 1u);
}

TEST(HeadlessBackendTest, RecordsFramesAndPlaysSilently)
{
    engine::Engine::reset();
    engine::HeadlessBackend::start({.screen = {360, 640}});
    // Twice 3.2 units fill 640 pixels, so a unit is 100 pixels.
    engine::GameObject::create("Camera").addComponent<engine::Camera>().setOrthographicSize(3.2f);
    engine::GameObject::create("Rock").addComponent<engine::SpriteRenderer>(engine::Sprite{.name = "rock"});
    engine::Engine::frame(0.016f);
    const auto batches = engine::HeadlessBackend::lastFrame().screen().batches();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].texture.asset, "sprites/rock.svg");
    // Every picture is a hundred pixels square headless: one unit, a hundred screen pixels here.
    EXPECT_NEAR(batches[0].vertices[2].position.x - batches[0].vertices[0].position.x, 100, 1e-3f);

    engine::EffectSource source;
    source.setClip(clipOf(1));
    source.play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(engine::HeadlessBackend::audio().effectsPlayed(), 1u);

    engine::HeadlessBackend::stop();
    EXPECT_FALSE(engine::Audio::hasDevice());
    engine::Engine::reset();
}
