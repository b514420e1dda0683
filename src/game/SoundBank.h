#pragma once
// The game's sounds and music as clips, made by the synthesiser from the descriptions of assets/sound/: each one
// a few voices (notes or a glide, a waveform, an envelope) mixed together. See assets/sound/README.md.

#include "game/SoundManager.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <filesystem>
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

    // Reads and renders a sound file. A bad entry is reported in pReports and left without a clip; the others load.
    static SoundBank load(const std::filesystem::path& pFile, std::vector<std::string>& pReports);
    static SoundBank parse(const nlohmann::json& pDocument, std::vector<std::string>& pReports);
    // assets/sound/Sounds.json, rendered at its first use and kept for the run; its reports are logged.
    static const SoundBank& shipped();
    static constexpr const char* SHIPPED_FILE = "sound/Sounds.json";

    // One sound: its voices rendered and mixed, each starting `at` seconds in. Throws on a bad description.
    static engine::AudioClipRef render(const std::string& pName, const nlohmann::json& pVoices);
    // "A4" is 440 Hz; sharps '#', flats 'b', octaves 0 to 8.
    static float noteFrequency(const std::string& pNote);

    std::array<Effect, SoundManager::SOUND_COUNT> effects{};
    engine::AudioClipRef menu;
    std::vector<engine::AudioClipRef> inGame;
    engine::AudioClipRef map;
    engine::AudioClipRef war;
    engine::AudioClipRef arrival;
};
