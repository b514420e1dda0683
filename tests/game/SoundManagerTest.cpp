/*
 * Runs a sound manager on a silent device and checks what it plays: effects through a pool of
 * sources, music through its music source with fades, and the sounds that buttons, toggles,
 * bubbles and simulated days set off. The fixture hands the manager a small bank of constant
 * clips, and frame() moves the device's clock and the engine together, so that fades, delays and
 * the ends of clips fall on known frames. The last tests replace that manager with one whose
 * shipped bank is still to be rendered, and follow the rendering frame by frame while sounds are
 * asked for.
 */
#include "game/SoundManager.h"
#include "game/SoundAndMusicOptions.h"
#include "game/SoundBank.h"
#include "game/SoundElement.h"
#include "model/StructureFixture.h"
#include "platform/audio/Audio.h"
#include "platform/audio/EffectSource.h"
#include "platform/audio/MusicSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/headless/SilentAudioDevice.h"
#include "platform/io/Assets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "support/FakeMap.h"
#include "support/FakePlanetScene.h"
#include "support/SoundLog.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace structuretest;
using SOUND_ID = SoundManager::SOUND_ID;
using FADE = SoundManager::FADE_MODE;

// The tests count in these steps: a delay of half a second is 30 frames.
constexpr float FRAME = 1.f / 60;

// A clip of pSeconds whose samples tell it apart from the others.
engine::AudioClipRef clip(const std::string& pName, float pSeconds = 1)
{
    // The length decides when a source falls quiet. The samples are all 1000, so the tests tell
    // clips apart by their pointers.
    const auto count = static_cast<std::size_t>(pSeconds * 22050);
    return std::make_shared<engine::AudioClip>(pName, 22050,
                                               std::vector<std::int16_t>(count, static_cast<std::int16_t>(1000)));
}

class SoundManagerTest : public WithWorld {
protected:
    void SetUp() override
    {
        // The order matters: the base sets up the world first, the device is in place before the
        // manager exists, and the closing frame lets the manager start before the test body runs.
        WithWorld::SetUp();
        engine::Audio::setDevice(&device);
        for (int id = 0; id < SoundManager::SOUND_COUNT; ++id) {
            // Pitch is fixed at 1 and volume at 0.8, values that the pool and delay tests read
            // back from the sources.
            bank.effects[static_cast<std::size_t>(id)] = {clip("effect " + std::to_string(id)), 1, 1, 0.8f};
        }
        bank.menu = clip("menu", 30);
        bank.map = clip("map", 30);
        bank.war = clip("war", 30);
        bank.arrival = clip("arrival", 5);
        bank.inGame = {clip("track 0", 20), clip("track 1", 20), clip("track 2", 20)};
        manager = &make("SoundManager");
        frame();
    }
    void TearDown() override
    {
        // The world goes while the device is still set. The device is then unset, because it is a
        // member of the fixture and dies with it.
        WithWorld::TearDown();
        engine::Audio::setDevice(nullptr);
    }

    SoundManager& make(const char* pName)
    {
        // The bank is handed over before the manager has had its first frame.
        SoundManager& made = engine::SceneManager::activeScene()->createObject(pName).addComponent<SoundManager>();
        made.useBank(bank);
        return made;
    }
    // In place of the fixture's manager, one with the shipped bank still to render, as the game starts it.
    SoundManager& makePreparing()
    {
        // The old manager has to be gone first, since the first instance stays the active one; the
        // frame carries out the destruction.
        if (SoundManager::Instance) {
            engine::destroy(SoundManager::Instance->gameObject());
            frame();
        }
        std::vector<std::string> reports;
        const SoundBank later =
            SoundBank::load(engine::Assets::path(SoundBank::SHIPPED_FILE), reports, SoundBank::Rendering::LATER);
        EXPECT_TRUE(reports.empty());
        SoundManager& sound = make("Preparing");
        // make() has already given it the fixture's bank; this puts the unrendered one in its
        // place.
        sound.useBank(later);
        return sound;
    }
    // One frame; the device's clock moves with it.
    void frame(int pCount = 1)
    {
        for (int i = 0; i < pCount; ++i) {
            // The clock moves before the engine, so what runs in the frame already sees the new
            // time. Tests that add to it directly let clips end without running a frame.
            now += FRAME;
            engine::Engine::frame(FRAME);
        }
    }
    const engine::AudioClipRef& effect(SOUND_ID pId) const { return bank.effects[static_cast<std::size_t>(pId)].clip; }
    std::size_t poolSize() const { return manager->effectPool().size(); }
    const engine::EffectSource& source(std::size_t pIndex) const { return *manager->effectPool().at(pIndex); }

    // The device's clock reads this value, so a test moves time simply by changing it.
    double now = 0;
    engine::SilentAudioDevice device{[this] { return now; }};
    SoundBank bank;
    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, TheSeventeenthEffectTakesTheFirstSource)
{
    // The clock stands still while 16 sounds of one second each start, so none frees its source
    // for the next.
    for (int id = 0; id < SoundManager::AUDIO_SOURCE_MAX; ++id) {
        manager->playSound(static_cast<SOUND_ID>(id));
    }
    ASSERT_EQ(poolSize(), 16u);
    for (std::size_t index = 0; index < poolSize(); ++index) {
        EXPECT_TRUE(source(index).isPlaying()) << index;
    }
    manager->playSound(SOUND_ID::RELATIONSHIP_CHANGE);
    EXPECT_EQ(poolSize(), 16u) << "the pool never grows past 16";
    EXPECT_EQ(source(0).clip(), effect(SOUND_ID::RELATIONSHIP_CHANGE)) << "the first source's sound is cut off";
    // The second source still has the sound it was given in the loop: only the first one was taken
    // over.
    EXPECT_EQ(source(1).clip(), effect(SOUND_ID::EXTRACT_SOLID));

    // Once they have ended, the first quiet source is used again rather than a new one.
    now += 2;
    // The clips last one second and two have passed, so all 16 sources are quiet and the first is
    // chosen.
    manager->playSound(SOUND_ID::CLICK);
    EXPECT_EQ(poolSize(), 16u);
    EXPECT_EQ(source(0).clip(), effect(SOUND_ID::CLICK));
}

TEST_F(SoundManagerTest, APlayingSourceIsNeverTakenWhileThePoolCanGrow)
{
    manager->playSound(SOUND_ID::CLICK);
    manager->playSound(SOUND_ID::BUBBLE_INFO);
    // No time passes between the two calls, so the first source is busy and the second sound needs
    // a new one.
    ASSERT_EQ(poolSize(), 2u);
    EXPECT_EQ(source(0).clip(), effect(SOUND_ID::CLICK));
    EXPECT_EQ(source(1).clip(), effect(SOUND_ID::BUBBLE_INFO));
    EXPECT_FLOAT_EQ(source(1).volume(), 0.8f);
}

TEST_F(SoundManagerTest, WithEffectsOffNothingPlaysAndNoSourceIsAdded)
{
    // Music starts before the switch, to show that turning effects off doesn't stop it. The four
    // calls after it cover the plain, pitched, page and resource ways in.
    manager->playMenuMusic();
    manager->setSoundActive(false);
    manager->playSound(SOUND_ID::CLICK);
    manager->playSound(SOUND_ID::CLICK, 1.2f);
    manager->playSoundChangePage();
    manager->playSoundForResource(Resource(RES::WOOD, 1));
    EXPECT_EQ(poolSize(), 0u);
    EXPECT_EQ(device.effectsPlayed(), 0u);
    EXPECT_TRUE(manager->musicSource().isPlaying()) << "music is unaffected";
}

TEST_F(SoundManagerTest, PitchesComeFromTheEntryOrTheCaller)
{
    // A reference into the manager's own table, so the changed pitches hold from the next sound
    // on.
    SoundManager::SOUND_ELEMENTS& fixed = manager->soundElements[static_cast<std::size_t>(SOUND_ID::CLICK)];
    fixed.pitchMin = fixed.pitchMax = 1.25f;
    SoundManager::SOUND_ELEMENTS& ranged = manager->soundElements[static_cast<std::size_t>(SOUND_ID::HAMMER_HIT)];
    ranged.pitchMin = 0.8f;
    ranged.pitchMax = 1.2f;
    std::set<float> rangedPitches;
    std::set<float> pagePitches;
    // Every source is free again two seconds later, so each sound takes the first one.
    const auto pitchOf = [this](auto pPlay) {
        // Two seconds outlast a clip of one, so the sound just played is always found in source 0.
        now += 2;
        pPlay();
        return source(0).pitch();
    };
    for (int draw = 0; draw < 200; ++draw) {
        EXPECT_FLOAT_EQ(pitchOf([this] { manager->playSound(SOUND_ID::CLICK); }), 1.25f);
        rangedPitches.insert(pitchOf([this] { manager->playSound(SOUND_ID::HAMMER_HIT); }));
        pagePitches.insert(pitchOf([this] { manager->playSoundChangePage(); }));
    }
    EXPECT_GE(*rangedPitches.begin(), 0.8f);
    EXPECT_LE(*rangedPitches.rbegin(), 1.2f);
    // A range has to give varied pitches: more than 50 different ones in 200 draws, where a few
    // fixed steps would fail.
    EXPECT_GT(rangedPitches.size(), 50u);
    std::set<float> steps;
    // Nine steps, from 8 * 0.0625 + 0.5 = 1.0 to 16 * 0.0625 + 0.5 = 1.5. These values are exact
    // in binary, so the sets can be compared for equality. The draws must reach each step and
    // nothing outside them.
    for (int k = 8; k <= 16; ++k) {
        steps.insert(static_cast<float>(k) * 0.0625f + 0.5f);
    }
    EXPECT_EQ(pagePitches, steps) << "1.0 to 1.5 in sixteenths, both ends reached";
    // A pitch given by the caller is used as it stands, in place of the entry's range.
    EXPECT_FLOAT_EQ(pitchOf([this] { manager->playSound(SOUND_ID::LASER_SHOT, 1.7f); }), 1.7f);
}

TEST_F(SoundManagerTest, EachResourcePlaysItsKindsSound)
{
    const struct {
        RES type;
        SOUND_ID sound;
    } cases[] = {
        {RES::WOOD, SOUND_ID::EXTRACT_WOOD},          {RES::IRON, SOUND_ID::EXTRACT_SOLID},
        {RES::GOLD, SOUND_ID::EXTRACT_SOLID},         {RES::NETHERIUM, SOUND_ID::EXTRACT_SOLID},
        {RES::DIAMOND, SOUND_ID::EXTRACT_DIAMOND},    {RES::RUBY, SOUND_ID::EXTRACT_DIAMOND},
        {RES::EMERALD, SOUND_ID::EXTRACT_DIAMOND},    {RES::COAL, SOUND_ID::EXTRACT_SAND},
        {RES::SAND, SOUND_ID::EXTRACT_SAND},          {RES::FERTILIZER, SOUND_ID::EXTRACT_SAND},
        {RES::COMPUTER, SOUND_ID::EXTRACT_TECHNO},    {RES::MISSILE, SOUND_ID::EXTRACT_TECHNO},
        {RES::TECH, SOUND_ID::EXTRACT_TECHNO},        {RES::SCIENCE_UNIT, SOUND_ID::EXTRACT_ABSTRACT},
        {RES::ASCENSION, SOUND_ID::EXTRACT_ABSTRACT}, {RES::FOOD, SOUND_ID::EXTRACT_FOOD},
    };
    // Besides the clip, the pitch has to lie between 0.7 and 1, although the entries say 1:
    // resource sounds bring a pitch of their own.
    for (const auto& each : cases) {
        SCOPED_TRACE(Constants::toName(each.type));
        now += 2;
        manager->playSoundForResource(Resource(each.type, 1));
        EXPECT_EQ(source(0).clip(), effect(each.sound));
        EXPECT_GE(source(0).pitch(), 0.7f);
        EXPECT_LE(source(0).pitch(), 1.f);
    }
    // Any other type by its state, read from the resource table.
    auto& rows = ScriptableObjectManager::Instance->resourceSo->listOfResourceStruct;
    // The row is changed in place and read again at once: the same resource gives the liquid sound
    // as a liquid and the default one as a solid. soundForResource() only picks the id and plays
    // nothing.
    for (auto& row : rows) {
        if (row.resourceType == RES::WATER) {
            for (const auto& [state, sound] :
                 {std::pair{Constants::RESOURCE_STATES::LIQUID, SOUND_ID::EXTRACT_LIQUID},
                  std::pair{Constants::RESOURCE_STATES::SOLID, SOUND_ID::EXTRACT_DEFAULT}}) {
                row.resourceState = state;
                EXPECT_EQ(SoundManager::soundForResource(Resource(RES::WATER, 1)), sound);
            }
        }
    }
}

TEST_F(SoundManagerTest, DelayedSoundsWaitTheirScaledTime)
{
    // The waits are about 30 and 15 frames. The checks at frames 10, 20 and 32 therefore see none,
    // the wood alone, and both, with some frames to spare around each start.
    manager->playSoundDelay(SOUND_ID::BUILD_COMPLETE, 0.5f);
    manager->playSoundForResource(Resource(RES::WOOD, 1), 0.25f);
    frame(10);
    EXPECT_EQ(device.effectsPlayed(), 0u);
    frame(10);
    ASSERT_EQ(device.effectsPlayed(), 1u);
    EXPECT_EQ(source(0).clip(), effect(SOUND_ID::EXTRACT_WOOD));
    frame(12);
    ASSERT_EQ(device.effectsPlayed(), 2u);
    // The wood's clip of one second is still playing, so the later sound gets a second source.
    EXPECT_EQ(source(1).clip(), effect(SOUND_ID::BUILD_COMPLETE));
    EXPECT_FLOAT_EQ(source(1).pitch(), 1.f);
}

TEST_F(SoundManagerTest, AFadeToZeroStopsTheMusicAtItsFiftiethFrame)
{
    manager->playMenuMusic();
    frame();
    // The fade starts from 0.5 and takes 0.01 a frame: 0.01 is left after 49 frames and nothing
    // after 50, when the source stops.
    ASSERT_FLOAT_EQ(manager->musicSource().volume(), 0.5f);
    manager->stopMusic(true);
    frame(49);
    EXPECT_TRUE(manager->musicSource().isPlaying());
    EXPECT_FLOAT_EQ(manager->musicSource().volume(), 0.01f);
    frame();
    EXPECT_FALSE(manager->musicSource().isPlaying());
    EXPECT_FLOAT_EQ(manager->musicSource().volume(), 0.f);
    // The fade mode is cleared on the frame after the volume gets to zero, not on the same one.
    frame();
    EXPECT_EQ(manager->FadeMode(), FADE::NONE);
}

TEST_F(SoundManagerTest, TheMapVolumeIsReachedDownwardsInAnyModeAndTheDefaultOnlyByItsFade)
{
    manager->playMapMusic();
    frame();
    manager->changeVolumeDuringMap();
    // From 0.5 down by 0.01 a frame: 0.11 after 39 frames and 0.1 after 40. The five frames that
    // follow show that it stays there and that the music isn't stopped, unlike a fade to zero.
    frame(39);
    EXPECT_FLOAT_EQ(manager->musicSource().volume(), 0.11f);
    frame();
    EXPECT_FLOAT_EQ(manager->musicSource().volume(), 0.1f);
    frame(5);
    EXPECT_FLOAT_EQ(manager->musicSource().volume(), 0.1f);
    EXPECT_TRUE(manager->musicSource().isPlaying());
    EXPECT_EQ(manager->FadeMode(), FADE::NONE);

    manager->changeToDefaultVolume();
    // The same 40 steps back up to 0.5; here too the mode is cleared one frame later.
    frame(40);
    EXPECT_FLOAT_EQ(manager->musicSource().volume(), 0.5f);
    frame();
    EXPECT_EQ(manager->FadeMode(), FADE::NONE);
}

TEST_F(SoundManagerTest, MusicOffKeepsEveryResumeSilent)
{
    // While music is off, requests still choose what is current. The map music was asked for last,
    // so it is what starts when music is switched on, with no new request.
    manager->setMusicActive(false);
    manager->playMenuMusic();
    manager->playMapMusic();
    manager->resumeMusic();
    frame(3);
    EXPECT_FALSE(manager->musicSource().isPlaying());
    EXPECT_TRUE(manager->isMapMusicPlayed());
    manager->setMusicActive(true);
    EXPECT_TRUE(manager->musicSource().isPlaying());
    EXPECT_EQ(device.musicClip(), bank.map);
}

TEST_F(SoundManagerTest, MenuAndInGameMusicStartOnlyWhenTheyShould)
{
    manager->playMenuMusic();
    EXPECT_TRUE(manager->isMenuMusicPlayed());
    EXPECT_TRUE(manager->musicSource().loop());
    // Stopping without a fade leaves the menu clip in the source, which is why asking for it again
    // starts nothing.
    manager->stopMusic(false);
    manager->playMenuMusic();
    EXPECT_FALSE(manager->musicSource().isPlaying()) << "the menu clip is loaded: not started again";

    // Any music that is playing holds a random track off, whether it is the war or the menu music.
    for (const auto& clip : {bank.war, bank.menu}) {
        manager->playMusic(clip, true);
        ASSERT_TRUE(manager->musicSource().isPlaying());
        manager->playRandomGameMusic();
        EXPECT_EQ(device.musicClip(), clip) << "no track while music plays";
    }
    manager->stopMusic(false);
    std::set<const engine::AudioClip*> tracks;
    for (int draw = 0; draw < 40; ++draw) {
        // The stop is needed at each turn, since a track that still plays would block the next
        // draw. Over 40 draws each track of the bank has to come up.
        manager->stopMusic(false);
        manager->playRandomGameMusic();
        ASSERT_TRUE(manager->musicSource().isPlaying());
        EXPECT_FALSE(manager->musicSource().loop()) << "a track plays once";
        tracks.insert(device.musicClip().get());
    }
    EXPECT_EQ(tracks.size(), bank.inGame.size());

    // Unlike a random track, the arrival music takes over from music that is playing.
    manager->playArrivalMusic();
    EXPECT_EQ(device.musicClip(), bank.arrival);
    EXPECT_FALSE(manager->musicSource().loop());
}

// Whether the last track has ended is the sound device's wall-clock answer; the game's draws after a day's music
// check must come out the same either way.
TEST_F(SoundManagerTest, TheRandomDrawsAfterAMusicCheckDoNotDependOnWhetherATrackPlays)
{
    // Both runs start from the same seed, and the number drawn afterwards shows how far the
    // generator has moved. A music check that skipped its draws while something plays would give
    // two different values and change the game's later chances.
    const auto drawAfter = [this](bool pPlaying) {
        engine::Random::seed(11);
        manager->stopMusic(false);
        if (pPlaying) {
            manager->playMusic(bank.war, true);
        }
        manager->playRandomGameMusic();
        return engine::Random::next();
    };
    EXPECT_EQ(drawAfter(true), drawAfter(false));
}

TEST_F(SoundManagerTest, TheFirstInstanceWinsAndSurvivesASceneLoad)
{
    // A second manager in the same scene must not take the first one's place, even after it has
    // had a frame to start.
    SoundManager& later = make("Second");
    (void)later;
    frame();
    EXPECT_EQ(SoundManager::Instance, manager);
    // Loading a scene must leave the manager alive and able to play, since the pointer held by the
    // fixture is used again below.
    engine::SceneManager::loadScene("Game");
    frame();
    EXPECT_EQ(SoundManager::Instance, manager);
    manager->playMenuMusic();
    EXPECT_TRUE(manager->musicSource().isPlaying());
}

TEST_F(SoundManagerTest, TheProfileSwitchesTheManagerWhichReadsItWhenItStarts)
{
    // A change to the profile reaches the running manager at once, with no frame in between.
    PlayerInfo::Instance().setSoundOn(false);
    EXPECT_FALSE(manager->isSoundActive());
    PlayerInfo::Instance().setMusicOn(false);
    EXPECT_FALSE(manager->isMusicActive());
    // After the reset a scene has to be registered and loaded before make() can use the active
    // one. The profile keeps its settings meanwhile, so the new manager must start with both
    // switches off.
    engine::Engine::reset();
    engine::SceneManager::registerScene("Sound", [](engine::Scene&) {});
    engine::SceneManager::loadScene("Sound");
    manager = &make("Fresh");
    frame();
    EXPECT_FALSE(manager->isSoundActive());
    EXPECT_FALSE(manager->isMusicActive());
    PlayerInfo::Instance().setMusicOn(true);
    EXPECT_TRUE(PlayerInfo::Instance().MusicOn());
}

TEST_F(SoundManagerTest, ASoundElementPlaysOnClickAndItsRepetitionStopsWhenDisabled)
{
    engine::GameObject& object = engine::SceneManager::activeScene()->createObject("Buzzer");
    engine::Button& button = object.addComponent<engine::Button>();
    SoundElement& element = object.addComponent<SoundElement>();
    element.soundId = SOUND_ID::BUBBLE_INFO;
    element.playOnAwake = true;
    element.repeatTime = 0.5f;
    // The fields are set after the component was added, so it is switched off and on to be enabled
    // with those values.
    element.setEnabled(false);
    element.setEnabled(true);
    frame();
    EXPECT_EQ(device.effectsPlayed(), 1u) << "at once";
    // The repeat time of 0.5 s is 30 frames.
    frame(30);
    EXPECT_EQ(device.effectsPlayed(), 2u) << "then every half second";
    element.setEnabled(false);
    // 120 frames are two seconds, time for four more repeats if the repetition were still running.
    frame(120);
    EXPECT_EQ(device.effectsPlayed(), 2u) << "a disabled element repeats nothing";

    // A press still plays the sound while the element is disabled: that stops the repetition, not
    // the click.
    button.press();
    EXPECT_EQ(device.effectsPlayed(), 3u);
}

TEST_F(SoundManagerTest, ASoundElementWithoutAButtonOnlyLogs)
{
    // The capture has to exist before the frame in which the element starts and writes its
    // message.
    engine::LogCapture capture;
    engine::GameObject& object = engine::SceneManager::activeScene()->createObject("Plain");
    object.addComponent<SoundElement>();
    frame();
    EXPECT_TRUE(capture.contains("eh ca bug ici Plain"));
    EXPECT_EQ(device.effectsPlayed(), 0u);
}

TEST_F(SoundManagerTest, TheOptionTogglesShowAndSetTheProfile)
{
    engine::GameObject& panel = engine::SceneManager::activeScene()->createObject("Options");
    engine::Toggle& sound = engine::SceneManager::activeScene()->createObject("Sound").addComponent<engine::Toggle>();
    engine::Toggle& music = engine::SceneManager::activeScene()->createObject("Music").addComponent<engine::Toggle>();
    PlayerInfo::Instance().setMusicOn(false);
    // The panel is inactive while its component is added and given its toggles, so that both are
    // in place when it wakes.
    panel.setActive(false);
    SoundAndMusicOptions& options = panel.addComponent<SoundAndMusicOptions>();
    options.soundToggle = sound;
    options.musicToggle = music;
    panel.setActive(true);
    frame();
    EXPECT_TRUE(sound.isOn());
    EXPECT_FALSE(music.isOn());
    // From here the direction turns round: a toggle writes the profile, and through it the
    // manager, without a frame.
    sound.setIsOn(false);
    EXPECT_FALSE(PlayerInfo::Instance().SoundOn());
    EXPECT_FALSE(manager->isSoundActive());
    music.setIsOn(true);
    EXPECT_TRUE(manager->isMusicActive());
}

TEST_F(SoundManagerTest, ABubbleOnScreenPlaysItsSound)
{
    // The scene shows the planet the structure stands on, so the bubble is heard.
    ProbeStructure& probe = place(1);
    fakes::FakePlanetScene scene(planet.get());
    probe.DisplayBubble(Constants::BUBBLE_INFO_STATES::NO_MORE_ENERGY, nullptr);
    ASSERT_EQ(device.effectsPlayed(), 1u);
    EXPECT_EQ(source(0).clip(), effect(SOUND_ID::BUBBLE_INFO));
    Planet other("Other");
    // Now the same bubble on the same structure has another planet on screen, and the count must
    // stay at one.
    scene.shownPlanet = &other;
    probe.DisplayBubble(Constants::BUBBLE_INFO_STATES::NO_MORE_ENERGY, nullptr);
    EXPECT_EQ(device.effectsPlayed(), 1u) << "not for a planet off screen";
}

}  // namespace

namespace {

TEST_F(SoundManagerTest, SomeDaysStartATrackWhenNoMusicPlays)
{
    GameManager* controller = GameManager::Instance;
    ASSERT_NE(controller, nullptr);
    // Simulated days don't move the device's clock, so the menu music of 30 seconds never runs out
    // during the 40 days.
    manager->playMenuMusic();
    for (int day = 0; day < 40; ++day) {
        controller->UpdateSimulation();
    }
    EXPECT_EQ(device.musicClip(), bank.menu) << "the menu music plays on";

    manager->stopMusic(false);
    int days = 0;
    // The limit of 200 days ends the loop if no track ever starts; the assertion after it then
    // fails instead of the test hanging.
    while (!manager->musicSource().isPlaying() && days < 200) {
        controller->UpdateSimulation();
        ++days;
    }
    ASSERT_TRUE(manager->musicSource().isPlaying());
    EXPECT_NE(std::find(bank.inGame.begin(), bank.inGame.end(), device.musicClip()), bank.inGame.end());
    EXPECT_GT(days, 1) << "one day in nine, not every day";
}

}  // namespace

TEST_F(SoundManagerTest, EverySoundPlaysWhenFirstAskedForWhileTheBankIsStillBeingRendered)
{
    // What became ready at each frame, to show that two runs under the fixed step prepare alike.
    const auto run = [this](std::vector<std::string>& pReadiness) {
        // This also removes the manager of the run before, so both runs begin from the same state.
        // An assertion that fails in here leaves the lambda, not the whole test.
        SoundManager& sound = makePreparing();
        fakes::SoundLog heard;
        // As the SDL device: the music is made at its rate, twice the effects'.
        heard.rate = 44100;
        engine::LogCapture log;
        const auto readiness = [&sound] {
            std::string ready;
            // One digit for each effect, then one for the map and one for the arrival music: 1
            // once the clip is there, 0 before. Strings taken at the same frame of two runs can be
            // compared directly.
            for (const auto& element : sound.soundElements) {
                ready += element.audioClip ? '1' : '0';
            }
            return ready + (sound.musicMapClip ? "1" : "0") + (sound.musicArrival ? "1" : "0");
        };
        frame();
        pReadiness.push_back(readiness());
        ASSERT_NE(sound.musicMenuClip, nullptr) << "ready for the title's first frame";
        EXPECT_EQ(sound.musicMenuClip->sampleRate(), heard.rate);
        EXPECT_NE(sound.soundElements[static_cast<std::size_t>(SOUND_ID::CLICK)].audioClip, nullptr);
        EXPECT_EQ(sound.musicMapClip, nullptr) << "the rest comes after";
        EXPECT_EQ(sound.latePreparations(), 0);

        // Asked for back to front, one a frame: the last in the order first, long before its turn.
        const auto play = [&](SOUND_ID pSound) {
            // The count must rise within the call itself: a sound that isn't rendered yet is made
            // on the spot, not skipped or put off to a later frame.
            const std::size_t before = heard.effects.size();
            sound.playSound(pSound);
            ASSERT_EQ(heard.effects.size(), before + 1) << SoundManager::toName(pSound);
            ASSERT_NE(heard.effects.back(), nullptr) << SoundManager::toName(pSound);
            EXPECT_EQ(heard.effects.back()->name(), SoundManager::toName(pSound));
            EXPECT_FALSE(heard.effects.back()->isSilent());
        };
        // A frame between the requests lets the normal preparation go on, so those asked for late
        // in this loop can be ready in time while the early ones can't.
        for (int id = SoundManager::SOUND_COUNT - 1; id >= 0; --id) {
            play(static_cast<SOUND_ID>(id));
            frame();
            pReadiness.push_back(readiness());
        }
        sound.playMapMusic();
        ASSERT_FALSE(heard.music.empty());
        ASSERT_NE(heard.music.back(), nullptr);
        EXPECT_EQ(heard.music.back()->name(), "music map");
        // The map music has to be stopped, or the random track would not start.
        sound.stopMusic(false);
        sound.playRandomGameMusic();
        ASSERT_NE(heard.music.back(), nullptr);
        EXPECT_TRUE(heard.music.back()->name().starts_with("music inGame"));
        const int late = sound.latePreparations();
        EXPECT_GT(late, 0) << "the early ones were rendered on the spot";
        EXPECT_TRUE(log.contains("sound CANON_EXPLOSION rendered when first asked for"));
        EXPECT_LT(late, SoundManager::SOUND_COUNT) << "the first in the order were ready in time";

        // These frames are there for the rest of the bank to finish; after them no request may add
        // to the late count.
        frame(400);
        for (int id = 0; id < SoundManager::SOUND_COUNT; ++id) {
            play(static_cast<SOUND_ID>(id));
        }
        sound.playWarMusic();
        sound.playArrivalMusic();
        ASSERT_NE(heard.music.back(), nullptr);
        EXPECT_EQ(sound.latePreparations(), late) << "all rendered by then";
        EXPECT_NE(sound.musicWarClip, nullptr);
    };
    std::vector<std::string> first;
    std::vector<std::string> second;
    // The lists hold one string for the first frame and one for each effect asked for. Equality
    // shows that readiness follows from the frames and requests alone, not from how fast the
    // machine is.
    run(first);
    run(second);
    EXPECT_EQ(first, second);
}

TEST_F(SoundManagerTest, WhileAGameIsAwaitedTheBankMakesOnlyTheArrivalMusic)
{
    SoundManager& sound = makePreparing();
    fakes::SoundLog heard;
    heard.rate = 44100;
    // Counts the effects, the in-game tracks, the map and the war music. The menu and arrival
    // music are left out, so making the arrival music can't raise the number.
    const auto ready = [&sound] {
        int count = 0;
        for (const auto& element : sound.soundElements) {
            count += element.audioClip ? 1 : 0;
        }
        for (const auto& track : sound.musicInGameClip) {
            count += track ? 1 : 0;
        }
        return count + (sound.musicMapClip ? 1 : 0) + (sound.musicWarClip ? 1 : 0);
    };
    frame();
    sound.setAwaitingGame(true);
    // The arrival music must be complete within these 30 frames, before the count is taken; the
    // 100 frames after that would show anything else being made.
    frame(30);
    EXPECT_NE(sound.musicArrival, nullptr) << "the game's first music is made meanwhile";
    const int made = ready();
    frame(100);
    EXPECT_EQ(ready(), made) << "and nothing more while the game is awaited";
    // The list may still be empty or its first track null; either way no in-game track has been
    // made.
    ASSERT_TRUE(sound.musicInGameClip.empty() || !sound.musicInGameClip.front());

    sound.setAwaitingGame(false);
    frame(400);
    // The 2 stands for the map and the war music, so this total means that everything ready()
    // counts has been made.
    EXPECT_EQ(ready(), SoundManager::SOUND_COUNT + static_cast<int>(sound.musicInGameClip.size()) + 2)
        << "the rest follows in the game's frames";
    // Nothing was asked to play in this test, so the whole bank was made in its turn and nothing
    // counts as late.
    EXPECT_EQ(sound.latePreparations(), 0);
}
