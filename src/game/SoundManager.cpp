/*
 * Plays effects through a small pool of sources and music through a single one, using clips copied
 * from a SoundBank. Clips may still be unrendered: update() has the bank make a slice each frame
 * and copies what is finished, and ensure() renders a clip on the spot when it is asked for too
 * soon. Music requests set the clip on the source and then resume it, while fadeStep() moves its
 * volume towards musicVolume once per update. The sound and music switches are separate.
 */
#include "game/SoundManager.h"

#include "data/Constants.h"
#include "game/SoundBank.h"
#include "model/PlayerInfo.h"
#include "model/Resource.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/EffectSource.h"
#include "platform/audio/MusicSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"

#include <cmath>

namespace {

using SOUND_ID = SoundManager::SOUND_ID;

// Indexed by the value of SOUND_ID, so the order must follow the enum. The bank also looks sounds
// up in its file by these names, so changing one means changing the file.
constexpr std::string_view NAMES[SoundManager::SOUND_COUNT] = {
    "EXTRACT_LIQUID", "EXTRACT_SOLID",      "EXTRACT_WOOD",        "EXTRACT_DEFAULT",  "CIV_CREATED",
    "CIV_DEAD",       "CIV_AFFECTED",       "CIV_AFFECTED_BONUS",  "EXTRACT_ABSTRACT", "EXTRACT_DIAMOND",
    "EXTRACT_SAND",   "EXTRACT_TECHNO",     "EXTRACT_FOOD",        "CHANGE_PAGE",      "BUTTON_IN_GAME",
    "CLICK",          "CANON_EXPLOSION",    "MISSILE_EXPLOSION",   "LASER_EXPLOSION",  "PLANET_EXPLOSION",
    "CANON_SHOT",     "MISSILE_SHOT",       "LASER_SHOT",          "SELECT_GROUND",    "BUBBLE_INFO",
    "BUILD_COMPLETE", "BUILDING_STRUCTURE", "FACTION_TALK_1",      "FACTION_TALK_2",   "FACTION_TALK_3",
    "FACTION_TALK_4", "HIT_PINATOSAURE",    "GRAB_LOOT_CRATE",     "POP_CRATE",        "SHIP_LIFT_OFF",
    "HAMMER_HIT",     "BUILD_PLANET",       "RELATIONSHIP_CHANGE",
};

// The fade moves in whole hundredths, so that 0.5 reaches 0 in exactly 50 frames.
int hundredths(float pVolume)
{
    // Rounded to nearest, since a volume divided by 100 may come back a hair under its whole
    // number and a plain cast would lose a step.
    return static_cast<int>(std::lround(pVolume * 100));
}

}  // namespace

std::string_view SoundManager::toName(SOUND_ID pSound)
{
    const int index = static_cast<int>(pSound);
    return index >= 0 && index < SOUND_COUNT ? NAMES[index] : std::string_view("?");
}

int SoundManager::fromName(std::string_view pName)
{
    for (int index = 0; index < SOUND_COUNT; ++index) {
        if (NAMES[index] == pName) {
            return index;
        }
    }
    return -1;
}

SoundManager::SoundManager() : audioSourceMusic(std::make_unique<engine::MusicSource>())
{
    audioSourceMusic->setLoop(true);
    audioSourceMusic->setVolume(musicVolume);
}

SoundManager::~SoundManager() = default;

void SoundManager::useBank(const SoundBank& pBank)
{
    // The manager keeps its own copy, and mBank points into it, so rendering does not touch the
    // caller's bank.
    mOwnBank = std::make_unique<SoundBank>(pBank);
    adopt(*mOwnBank);
}

// Keeps a pointer to the bank, which must outlive its use here, and copies its clips and settings.
// Clips not yet rendered are copied as null and filled in later by copyClip().
void SoundManager::adopt(SoundBank& pBank)
{
    mBankGiven = true;
    mBank = &pBank;
    for (int index = 0; index < SOUND_COUNT; ++index) {
        const SoundBank::Effect& effect = pBank.effects[static_cast<std::size_t>(index)];
        SOUND_ELEMENTS& entry = soundElements[static_cast<std::size_t>(index)];
        entry.Name = std::string(NAMES[index]);
        entry.soundId = static_cast<SOUND_ID>(index);
        entry.audioClip = effect.clip;
        entry.pitchMin = effect.pitchMin;
        entry.pitchMax = effect.pitchMax;
        entry.volume = effect.volume;
    }
    musicMenuClip = pBank.menu;
    musicInGameClip = pBank.inGame;
    musicMapClip = pBank.map;
    musicWarClip = pBank.war;
    musicArrival = pBank.arrival;
}

void SoundManager::copyClip(int pKey)
{
    const engine::AudioClipRef* clip = mBank->clip(pKey);
    if (!clip) {
        return;
    }
    if (pKey < SOUND_COUNT) {
        soundElements[static_cast<std::size_t>(pKey)].audioClip = *clip;
    } else if (pKey == SoundBank::MENU) {
        musicMenuClip = *clip;
    } else if (pKey == SoundBank::MAP) {
        musicMapClip = *clip;
    } else if (pKey == SoundBank::WAR) {
        musicWarClip = *clip;
    } else if (pKey == SoundBank::ARRIVAL) {
        musicArrival = *clip;
    } else {
        const auto track = static_cast<std::size_t>(pKey - SoundBank::IN_GAME);
        musicInGameClip.resize(std::max(musicInGameClip.size(), track + 1));
        musicInGameClip[track] = *clip;
    }
}

// Makes sure a clip exists before it is played, taking the shipped bank if none was given. Once
// rendered the key is no longer pending, so further calls return early. pLate marks a request that
// preparation did not get to in time, and is counted.
void SoundManager::ensure(int pKey, bool pLate)
{
    if (!mBankGiven) {
        adopt(SoundBank::shipped());
    }
    if (!mBank || !mBank->pending(pKey)) {
        return;
    }
    mBank->prepare(pKey);
    // Playing uses the manager's own references, which stay null until the new clip is copied
    // over.
    copyClip(pKey);
    if (pLate) {
        ++mLatePreparations;
        engine::Log::info("sound " + mBank->clip(pKey)->get()->name() + " rendered when first asked for");
    }
}

void SoundManager::start()
{
    engine::SceneManager::dontDestroyOnLoad(gameObject());
    if (!mBankGiven) {
        adopt(SoundBank::shipped());
    }
    // The music is made at the device's own rate, so that it plays as it is made.
    if (mBank) {
        // Must come before the menu music is rendered below, because the bank leaves finished
        // music at the rate it has.
        mBank->setMusicRate(engine::Audio::device().sampleRate());
    }
    // The title's own sounds are heard from its first frame.
    ensure(SoundBank::MENU, false);
    ensure(SoundBank::effectKey(SOUND_ID::CLICK), false);
    // This one goes through the setter because it also starts or pauses the source; the sound
    // switch is just a flag read when an effect is asked for.
    setMusicActive(PlayerInfo::Instance().MusicOn());
    soundActive = PlayerInfo::Instance().SoundOn();
}

void SoundManager::onDestroy()
{
    audioSourceMusic->stop();
}

void SoundManager::update()
{
    fadeStep();
    // While mAwaitingGame is set, preparation goes on until the arrival music is done and then
    // rests. Clips later in the order wait for the flag to clear, or for ensure().
    if (mBank && !mBank->allPrepared() && !(mAwaitingGame && !mBank->pending(SoundBank::ARRIVAL))) {
        for (const int key : mBank->prepareNext(PREPARE_SAMPLES_PER_FRAME)) {
            copyClip(key);
        }
    }
}

// ---- Effects ----

void SoundManager::playSound(SOUND_ID pSound)
{
    const int index = static_cast<int>(pSound);
    if (index < 0 || index >= SOUND_COUNT) {
        return;
    }
    const SOUND_ELEMENTS& entry = soundElements[static_cast<std::size_t>(index)];
    // Drawn before the other overload looks at soundActive, so turning sound off does not shift
    // the random numbers that follow. Equal bounds draw nothing.
    const float pitch =
        entry.pitchMin == entry.pitchMax ? entry.pitchMin : engine::Random::range(entry.pitchMin, entry.pitchMax);
    playSound(pSound, pitch);
}

void SoundManager::playSound(SOUND_ID pSound, float pPitch)
{
    const int index = static_cast<int>(pSound);
    if (!soundActive || index < 0 || index >= SOUND_COUNT) {
        return;
    }
    ensure(index, true);
    const SOUND_ELEMENTS& entry = soundElements[static_cast<std::size_t>(index)];
    engine::EffectSource& source = freeSource();
    source.setClip(entry.audioClip);
    source.setPitch(pPitch);
    source.setVolume(entry.volume);
    source.play();
}

// Prefers an idle source, then adds one up to AUDIO_SOURCE_MAX. With all of them busy it hands out
// the first, and the new effect takes the place of what that one was playing.
engine::EffectSource& SoundManager::freeSource()
{
    for (const auto& source : listOfAudioSource) {
        if (!source->isPlaying()) {
            return *source;
        }
    }
    if (listOfAudioSource.size() < static_cast<std::size_t>(AUDIO_SOURCE_MAX)) {
        return *listOfAudioSource.emplace_back(std::make_unique<engine::EffectSource>());
    }
    return *listOfAudioSource.front();
}

engine::Routine SoundManager::playLater(SOUND_ID pSound, float pDelay, float pPitch)
{
    // The sound switch is tested after the wait, so an effect delayed by 2 s is dropped if sound
    // is turned off in the meantime.
    co_await engine::waitSeconds(pDelay);
    playSound(pSound, pPitch);
}

void SoundManager::playSoundDelay(SOUND_ID pSound, float pDelay)
{
    // A delayed effect plays at pitch 1 here and does not draw from the sound's own pitch range.
    playSoundDelay(pSound, pDelay, 1);
}

void SoundManager::playSoundDelay(SOUND_ID pSound, float pDelay, float pPitch)
{
    startRoutine(playLater(pSound, pDelay, pPitch));
}

SoundManager::SOUND_ID SoundManager::soundForResource(const Resource& pResource)
{
    using RES = Constants::RESOURCE_TYPES;
    switch (pResource.PrimaryType()) {
    case RES::WOOD:
        return SOUND_ID::EXTRACT_WOOD;
    case RES::IRON:
    case RES::GOLD:
    case RES::NETHERIUM:
        return SOUND_ID::EXTRACT_SOLID;
    case RES::DIAMOND:
    case RES::RUBY:
    case RES::EMERALD:
        return SOUND_ID::EXTRACT_DIAMOND;
    case RES::COAL:
    case RES::SAND:
    case RES::FERTILIZER:
        return SOUND_ID::EXTRACT_SAND;
    case RES::COMPUTER:
    case RES::MISSILE:
    case RES::TECH:
        return SOUND_ID::EXTRACT_TECHNO;
    case RES::SCIENCE_UNIT:
    case RES::ASCENSION:
        return SOUND_ID::EXTRACT_ABSTRACT;
    case RES::FOOD:
        return SOUND_ID::EXTRACT_FOOD;
    default:
        // Types without a sound of their own are told apart by state alone. The listed types keep
        // theirs whatever their state.
        return pResource.State() == Constants::RESOURCE_STATES::LIQUID ? SOUND_ID::EXTRACT_LIQUID
                                                                       : SOUND_ID::EXTRACT_DEFAULT;
    }
}

void SoundManager::playSoundForResource(const Resource& pResource)
{
    playSoundForResource(pResource, 0);
}

void SoundManager::playSoundForResource(const Resource& pResource, float pDelay)
{
    const float pitch = engine::Random::range(0.7f, 1.f);
    const SOUND_ID sound = soundForResource(pResource);
    if (pDelay > 0) {
        startRoutine(playLater(sound, pDelay, pitch));
    } else {
        playSound(sound, pitch);
    }
}

void SoundManager::playSoundChangePage()
{
    // The upper bound is exclusive, so the step is 8 to 16 and the pitch one of nine values: 8
    // gives 8 * 0.0625 + 0.5 = 1, and 16 gives 1.5.
    const int step = engine::Random::range(8, 17);
    playSound(SOUND_ID::CHANGE_PAGE, static_cast<float>(step) * 0.0625f + 0.5f);
}

// ---- Music ----

void SoundManager::resumeMusic()
{
    if (Constants::PLAY_SOUND && musicActive && !audioSourceMusic->isPlaying()) {
        audioSourceMusic->play();
    }
    // Set even when nothing may play, which cancels a fade to zero and lets the volume climb back
    // from wherever the fade left it.
    fadeMode = FADE_MODE::FADE_TO_DEFAULT;
}

void SoundManager::pauseMusic()
{
    audioSourceMusic->pause();
}

void SoundManager::playMusic(const engine::AudioClipRef& pMusic, bool pLoop)
{
    // Asking again for the current clip does not restart it; the loop setting is also left as it
    // was.
    if (audioSourceMusic->clip() != pMusic) {
        audioSourceMusic->stop();
        audioSourceMusic->setClip(pMusic);
        audioSourceMusic->setLoop(pLoop);
    }
    if (!audioSourceMusic->isPlaying()) {
        resumeMusic();
    }
}

void SoundManager::playMenuMusic()
{
    ensure(SoundBank::MENU, true);
    if (audioSourceMusic->clip() == musicMenuClip) {
        return;
    }
    audioSourceMusic->stop();
    audioSourceMusic->setClip(musicMenuClip);
    audioSourceMusic->setLoop(true);
    resumeMusic();
}

void SoundManager::playRandomGameMusic()
{
    if (musicInGameClip.empty()) {
        return;
    }
    // Drawn whether or not a track still plays: the sound device says so by wall time, and the game's one random
    // stream must not depend on it, or a replay under load plays another game.
    const int pick = engine::Random::range(0, static_cast<int>(musicInGameClip.size()));
    if (audioSourceMusic->isPlaying()) {
        return;
    }
    // Left until a track is really needed, since rendering a whole one here holds up the frame.
    ensure(SoundBank::IN_GAME + pick, true);
    audioSourceMusic->stop();
    audioSourceMusic->setClip(musicInGameClip[static_cast<std::size_t>(pick)]);
    // Without looping the source falls idle at the end of the track, which lets the next call
    // choose another.
    audioSourceMusic->setLoop(false);
    resumeMusic();
}

void SoundManager::playMapMusic()
{
    ensure(SoundBank::MAP, true);
    playMusic(musicMapClip, true);
}

void SoundManager::playWarMusic()
{
    ensure(SoundBank::WAR, true);
    playMusic(musicWarClip, true);
}

void SoundManager::playArrivalMusic()
{
    ensure(SoundBank::ARRIVAL, true);
    playMusic(musicArrival, false);
}

void SoundManager::stopMusic(bool pMustFade)
{
    if (pMustFade) {
        // Just starts the fade; fadeStep() stops the source when the volume reaches 0.
        fadeMode = FADE_MODE::FADE_TO_ZERO;
    } else {
        audioSourceMusic->stop();
    }
}

void SoundManager::changeVolumeDuringMap()
{
    // Changes the target alone. fadeStep() lowers a volume above its target in any mode, so going
    // from 0.5 to 0.2 would take 30 updates.
    musicVolume = mapMusicVolume;
}

void SoundManager::changeToDefaultVolume()
{
    musicVolume = defaultMusicVolume;
    // Needed because the volume rises in this mode only; a higher target by itself would change
    // nothing.
    fadeMode = FADE_MODE::FADE_TO_DEFAULT;
}

void SoundManager::fadeStep()
{
    const int volume = hundredths(audioSourceMusic->volume());
    const int target = hundredths(musicVolume);
    if (fadeMode == FADE_MODE::FADE_TO_DEFAULT && volume < target) {
        audioSourceMusic->setVolume(static_cast<float>(volume + 1) / 100);
        // Returning here skips the stop at the end, which would otherwise silence music just
        // resumed at volume 0 before its first step up.
        return;
    }
    int next = volume;
    // The second test also brings the volume down after the target was lowered, without any fade
    // being asked for.
    if ((fadeMode == FADE_MODE::FADE_TO_ZERO && volume > 0) || volume > target) {
        next = volume - 1;
        audioSourceMusic->setVolume(static_cast<float>(next) / 100);
    } else {
        fadeMode = FADE_MODE::NONE;
    }
    if (next <= 0) {
        audioSourceMusic->stop();
    }
}

// ---- Switches ----

void SoundManager::setMusicActive(bool pActive)
{
    musicActive = pActive;
    if (pActive) {
        resumeMusic();
    } else {
        pauseMusic();
    }
}

void SoundManager::setSoundActive(bool pActive)
{
    // Effects already playing run on; the flag is read when the next one is asked for.
    soundActive = pActive;
}

bool SoundManager::isMenuMusicPlayed() const
{
    // Without the first test, a menu clip not yet rendered would compare equal to a source that
    // has no clip.
    return musicMenuClip && audioSourceMusic->clip() == musicMenuClip;
}

bool SoundManager::isMapMusicPlayed() const
{
    return musicMapClip && audioSourceMusic->clip() == musicMapClip;
}
