#pragma once
// The game's sound effects and music. Effects play on a pool of at most 16 sources, each at its own pitch; the
// music plays on one source whose volume moves towards a target a step each frame. Survives scene loads; the first
// instance wins.

#include "platform/audio/AudioClip.h"
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class EffectSource;
class MusicSource;
}  // namespace engine

class Resource;
class SoundBank;

class SoundManager : public engine::FirstInstanceWins<SoundManager> {
public:
    enum class SOUND_ID {
        EXTRACT_LIQUID = 0,
        EXTRACT_SOLID = 1,
        EXTRACT_WOOD = 2,
        EXTRACT_DEFAULT = 3,
        CIV_CREATED = 4,
        CIV_DEAD = 5,
        CIV_AFFECTED = 6,
        CIV_AFFECTED_BONUS = 7,
        EXTRACT_ABSTRACT = 8,
        EXTRACT_DIAMOND = 9,
        EXTRACT_SAND = 10,
        EXTRACT_TECHNO = 11,
        EXTRACT_FOOD = 12,
        CHANGE_PAGE = 13,
        BUTTON_IN_GAME = 14,
        CLICK = 15,
        CANON_EXPLOSION = 16,
        MISSILE_EXPLOSION = 17,
        LASER_EXPLOSION = 18,
        PLANET_EXPLOSION = 19,
        CANON_SHOT = 20,
        MISSILE_SHOT = 21,
        LASER_SHOT = 22,
        SELECT_GROUND = 23,
        BUBBLE_INFO = 24,
        BUILD_COMPLETE = 25,
        BUILDING_STRUCTURE = 26,
        FACTION_TALK_1 = 27,
        FACTION_TALK_2 = 28,
        FACTION_TALK_3 = 29,
        FACTION_TALK_4 = 30,
        HIT_PINATOSAURE = 31,
        GRAB_LOOT_CRATE = 32,
        POP_CRATE = 33,
        SHIP_LIFT_OFF = 34,
        HAMMER_HIT = 35,
        BUILD_PLANET = 36,
        RELATIONSHIP_CHANGE = 37,
    };
    static constexpr int SOUND_COUNT = 38;
    static std::string_view toName(SOUND_ID pSound);
    // -1 for a name that is no sound.
    static int fromName(std::string_view pName);

    enum class FADE_MODE { NONE = 0, FADE_TO_ZERO = 1, FADE_TO_DEFAULT = 2 };

    // One entry of the effect table; entry i is the sound of SOUND_ID value i.
    struct SOUND_ELEMENTS {
        std::string Name;
        SOUND_ID soundId = SOUND_ID::EXTRACT_LIQUID;
        engine::AudioClipRef audioClip;
        float pitchMin = 1;
        float pitchMax = 1;
        float volume = 1;
        float priority = 0;
    };

    static constexpr float defaultMusicVolume = 0.5f;
    static constexpr float mapMusicVolume = 0.1f;
    static constexpr std::int16_t AUDIO_SOURCE_MAX = 16;
    // Per frame, whatever the frame's length.
    static constexpr float FADE_STEP = 0.01f;

    SoundManager();
    ~SoundManager() override;

    // The clips and the effect table; the shipped bank unless a test gives its own before the first frame.
    void useBank(const SoundBank& pBank);
    // The bank's clips still to render are rendered this many samples a frame (a few milliseconds), the title's
    // own before its first frame.
    static constexpr std::size_t PREPARE_SAMPLES_PER_FRAME = 300000;
    // Sounds asked for before their turn came, rendered there and then (that frame runs long).
    int latePreparations() const { return mLatePreparations; }
    // While a game scene is awaited (the loading view stands) the bank makes only the game's first music, the
    // arrival's; the rest waits for the game's own frames, so that it does not hold up the game's first one.
    void setAwaitingGame(bool pAwaiting) { mAwaitingGame = pAwaiting; }
    bool awaitingGame() const { return mAwaitingGame; }

    void playSound(SOUND_ID pSound);
    void playSound(SOUND_ID pSound, float pPitch);
    void playSoundDelay(SOUND_ID pSound, float pDelay);
    void playSoundDelay(SOUND_ID pSound, float pDelay, float pPitch);
    void playSoundForResource(const Resource& pResource);
    void playSoundForResource(const Resource& pResource, float pDelay);
    void playSoundChangePage();
    // The sound of a produced resource.
    static SOUND_ID soundForResource(const Resource& pResource);

    void playMenuMusic();
    void playRandomGameMusic();
    void playMapMusic();
    void playWarMusic();
    void playArrivalMusic();
    void playMusic(const engine::AudioClipRef& pMusic, bool pLoop);
    void resumeMusic();
    void pauseMusic();
    void stopMusic(bool pMustFade);
    void changeVolumeDuringMap();
    void changeToDefaultVolume();

    void setMusicActive(bool pActive);
    void setSoundActive(bool pActive);
    bool isMusicActive() const { return musicActive; }
    bool isSoundActive() const { return soundActive; }

    bool isMenuMusicPlayed() const;
    bool isMapMusicPlayed() const;

    const engine::MusicSource& musicSource() const { return *audioSourceMusic; }
    const std::vector<std::unique_ptr<engine::EffectSource>>& effectPool() const { return listOfAudioSource; }
    FADE_MODE FadeMode() const { return fadeMode; }
    float MusicVolume() const { return musicVolume; }

    engine::AudioClipRef musicMenuClip;
    std::vector<engine::AudioClipRef> musicInGameClip;
    engine::AudioClipRef musicMapClip;
    engine::AudioClipRef musicWarClip;
    engine::AudioClipRef musicArrival;
    std::array<SOUND_ELEMENTS, SOUND_COUNT> soundElements{};

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Routine playLater(SOUND_ID pSound, float pDelay, float pPitch);
    engine::EffectSource& freeSource();
    void fadeStep();
    void adopt(SoundBank& pBank);
    // Renders the clip now if the bank has not yet; pLate counts it as asked for before its turn.
    void ensure(int pKey, bool pLate);
    // The field that holds the bank's clip pKey.
    void copyClip(int pKey);

    std::unique_ptr<SoundBank> mOwnBank;
    SoundBank* mBank = nullptr;
    int mLatePreparations = 0;
    bool mAwaitingGame = false;

    std::unique_ptr<engine::MusicSource> audioSourceMusic;
    float musicVolume = defaultMusicVolume;
    bool mustFadeMusic = false;
    std::vector<std::unique_ptr<engine::EffectSource>> listOfAudioSource;
    bool musicActive = true;
    bool soundActive = true;
    FADE_MODE fadeMode = FADE_MODE::NONE;
    bool mBankGiven = false;
};
