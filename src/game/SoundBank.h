#pragma once
// The game's sounds and music as clips, made by the synthesiser from the descriptions of assets/sound/: each one
// a few voices (notes or a glide, a waveform, an envelope) mixed together. See assets/sound/README.md.

#include "game/SoundManager.h"

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/SoundDescription.h"
#include "platform/audio/Synthesizer.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class SoundBank {
public:
    struct Effect {
        engine::AudioClipRef clip;
        float pitchMin = 1;
        float pitchMax = 1;
        float volume = 1;
    };

    // At once, or kept as descriptions to be rendered by prepare() and prepareNext().
    enum class Rendering { AT_ONCE, LATER };

    // Reads (and renders) a sound file. A bad entry is reported in pReports and left without a clip; the others
    // load.
    static SoundBank load(const std::filesystem::path& pFile, std::vector<std::string>& pReports,
                          Rendering pRendering = Rendering::AT_ONCE);
    static SoundBank parse(const nlohmann::json& pDocument, std::vector<std::string>& pReports,
                           Rendering pRendering = Rendering::AT_ONCE);
    // assets/sound/Sounds.json, read at its first use and kept for the run, its clips rendered as they are
    // prepared; its reports are logged.
    static SoundBank& shipped();
    static constexpr const char* SHIPPED_FILE = "sound/Sounds.json";

    // One sound: its voices rendered and mixed, each starting `at` seconds in. Throws on a bad description.
    static engine::AudioClipRef render(const std::string& pName, const nlohmann::json& pVoices);
    // Every clip of the bank by one number: the effects by their SOUND_ID, then the music.
    static constexpr int MENU = SoundManager::SOUND_COUNT;
    static constexpr int MAP = MENU + 1;
    static constexpr int WAR = MENU + 2;
    static constexpr int ARRIVAL = MENU + 3;
    static constexpr int IN_GAME = MENU + 4;
    static constexpr int effectKey(SoundManager::SOUND_ID pSound) { return static_cast<int>(pSound); }
    // nullptr for a key that names no clip of this bank.
    engine::AudioClipRef* clip(int pKey);

    // The clip is described but not rendered yet.
    bool pending(int pKey) const;
    bool allPrepared() const { return mPending.empty(); }
    // Renders the clip now if it is pending.
    const engine::AudioClipRef& prepare(int pKey);
    // Renders up to pSamples samples of the pending clips, in the order the game first needs them; the keys of
    // the clips it finished.
    std::vector<int> prepareNext(std::size_t pSamples);
    // The title's own sounds, wanted before its first frame, then the rest as a game first meets them.
    static const std::vector<int>& preparationOrder();
    // The music not rendered yet is made at pRate samples a second (the sound device's own, so that it plays
    // without being resampled); the effects keep the bank's rate, their pitch being a resampling anyway. A rate
    // the synthesiser does not make (0: any will do) changes nothing.
    void setMusicRate(int pRate);
    static constexpr int SAMPLE_RATE = 22050;

    // "A4" is 440 Hz; sharps '#', flats 'b', octaves 0 to 8.
    static float noteFrequency(const std::string& pNote);

    std::array<Effect, SoundManager::SOUND_COUNT> effects{};
    engine::AudioClipRef menu;
    std::vector<engine::AudioClipRef> inGame;
    engine::AudioClipRef map;
    engine::AudioClipRef war;
    engine::AudioClipRef arrival;

    // One voice of a sound: what the synthesiser makes, and the sample it starts at.
    struct Voice {
        engine::SoundDescription sound;
        std::size_t offset = 0;
        float at = 0;  // the same start in seconds
    };
    // The voices of one sound's "voices" list. Throws on a bad description.
    static std::vector<Voice> voices(const std::string& pName, const nlohmann::json& pVoices);

private:
    struct Recipe {
        std::string name;
        std::vector<Voice> voices;
    };
    // The clip being rendered a slice at a time.
    struct Progress {
        int key = -1;
        std::size_t voice = 0;
        std::optional<engine::Synthesizer> synthesizer;
        std::vector<float> mix;
        // Music, once mixed, is packed in slices too: how much so far.
        engine::PackedSamples::Writer packer;
        std::size_t packed = 0;
    };

    static std::vector<float> emptyMix(const std::vector<Voice>& pVoices);
    // Music is kept packed: the whole of it is long, and only one track plays at a time.
    static bool isMusic(int pKey) { return pKey >= MENU; }
    static engine::AudioClipRef mixed(const std::string& pName, int pRate, const std::vector<float>& pMix,
                                      bool pPacked);
    static engine::AudioClipRef render(const Recipe& pRecipe, bool pPacked);
    // The clip of pKey, or its recipe kept for later.
    void put(int pKey, Recipe pRecipe, Rendering pRendering);
    // Renders the clip in progress for up to pSamples samples, taking them off pSamples; true once it is whole.
    bool advance(std::size_t& pSamples);

    std::vector<std::pair<int, Recipe>> mPending;
    Progress mProgress;
};
