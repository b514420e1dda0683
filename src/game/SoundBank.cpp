#include "game/SoundBank.h"

#include "platform/audio/Synthesizer.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

using nlohmann::json;

constexpr int SAMPLE_RATE = 22050;

engine::Waveform waveform(const std::string& pName)
{
    static const std::pair<const char*, engine::Waveform> names[] = {
        {"sine", engine::Waveform::Sine},         {"square", engine::Waveform::Square},
        {"triangle", engine::Waveform::Triangle}, {"saw", engine::Waveform::Saw},
        {"noise", engine::Waveform::Noise},
    };
    for (const auto& [name, wave] : names) {
        if (pName == name) {
            return wave;
        }
    }
    throw std::runtime_error("unknown wave \"" + pName + "\"");
}

float number(const json& pVoice, const char* pKey, float pDefault)
{
    if (!pVoice.contains(pKey)) {
        return pDefault;
    }
    const json& value = pVoice.at(pKey);
    if (!value.is_number()) {
        throw std::runtime_error(std::string(pKey) + " is not a number");
    }
    return value.get<float>();
}

// "E4 G4:2 - A4:0.5": a note or a rest ("-") per word, with its length in beats after a colon (1 by default).
std::vector<engine::SynthNote> notes(const std::string& pText, float pBeat)
{
    std::vector<engine::SynthNote> out;
    std::istringstream words(pText);
    std::string word;
    while (words >> word) {
        const std::size_t colon = word.find(':');
        float beats = 1;
        if (colon != std::string::npos) {
            std::size_t used = 0;
            const std::string count = word.substr(colon + 1);
            try {
                beats = std::stof(count, &used);
            } catch (const std::logic_error&) {
                used = 0;
            }
            if (used == 0 || used != count.size() || !(beats > 0)) {
                throw std::runtime_error("bad length in \"" + word + "\"");
            }
        }
        const std::string pitch = word.substr(0, colon);
        const float frequency = pitch == "-" ? 0.f : SoundBank::noteFrequency(pitch);
        out.push_back({frequency, beats * pBeat});
    }
    return out;
}

engine::SoundDescription description(const std::string& pName, const json& pVoice)
{
    if (!pVoice.is_object()) {
        throw std::runtime_error("a voice is not an object");
    }
    engine::SoundDescription sound;
    sound.name = pName;
    sound.sampleRate = SAMPLE_RATE;
    sound.waveform = waveform(pVoice.value("wave", std::string("sine")));
    if (pVoice.contains("notes")) {
        const float beat = number(pVoice, "beat", 0.25f);
        sound.notes = notes(pVoice.at("notes").get<std::string>(), beat);
        const float repeat = number(pVoice, "repeat", 1);
        if (!(repeat >= 1 && repeat <= 64)) {
            throw std::runtime_error("repeat is 1 to 64");
        }
        const std::vector<engine::SynthNote> once = sound.notes;
        for (int time = 1; time < static_cast<int>(repeat); ++time) {
            sound.notes.insert(sound.notes.end(), once.begin(), once.end());
        }
        if (sound.notes.empty()) {
            throw std::runtime_error("no notes");
        }
    } else if (pVoice.contains("glide")) {
        const auto glide = pVoice.at("glide").get<std::vector<float>>();
        if (glide.size() != 2) {
            throw std::runtime_error("a glide is [from, to]");
        }
        sound.startFrequency = glide[0];
        sound.endFrequency = glide[1];
        sound.duration = number(pVoice, "seconds", 0.3f);
    } else {
        throw std::runtime_error("a voice needs notes or a glide");
    }
    if (pVoice.contains("envelope")) {
        const auto envelope = pVoice.at("envelope").get<std::vector<float>>();
        if (envelope.size() != 4) {
            throw std::runtime_error("an envelope is [attack, decay, sustain, release]");
        }
        sound.envelope = {envelope[0], envelope[1], envelope[2], envelope[3]};
    }
    sound.volume = number(pVoice, "volume", 0.5f);
    sound.dutyCycle = number(pVoice, "duty", 0.5f);
    if (pVoice.contains("vibrato")) {
        const auto vibrato = pVoice.at("vibrato").get<std::vector<float>>();
        if (vibrato.size() != 2) {
            throw std::runtime_error("a vibrato is [semitones, hertz]");
        }
        sound.vibratoDepth = vibrato[0];
        sound.vibratoRate = vibrato[1];
    }
    sound.seed = static_cast<std::uint32_t>(number(pVoice, "seed", 1));
    return sound;
}

std::string reportPrefix(const std::string& pName)
{
    return "sound \"" + pName + "\": ";
}

}  // namespace

float SoundBank::noteFrequency(const std::string& pNote)
{
    static constexpr int STEPS[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (pNote.size() < 2 || pNote[0] < 'A' || pNote[0] > 'G') {
        throw std::runtime_error("bad note \"" + pNote + "\"");
    }
    int semitone = STEPS[pNote[0] - 'A'];
    std::size_t at = 1;
    if (pNote[at] == '#') {
        ++semitone;
        ++at;
    } else if (pNote[at] == 'b') {
        --semitone;
        ++at;
    }
    if (at + 1 != pNote.size() || pNote[at] < '0' || pNote[at] > '8') {
        throw std::runtime_error("bad note \"" + pNote + "\"");
    }
    const int midi = (pNote[at] - '0' + 1) * 12 + semitone;
    return 440.f * std::pow(2.f, static_cast<float>(midi - 69) / 12.f);
}

engine::AudioClipRef SoundBank::render(const std::string& pName, const json& pVoices)
{
    if (!pVoices.is_array() || pVoices.empty()) {
        throw std::runtime_error("voices must be a list of at least one voice");
    }
    std::vector<float> mix;
    for (const json& voice : pVoices) {
        const float at = number(voice, "at", 0);
        if (!(at >= 0) || at > engine::Synthesizer::MAX_SECONDS) {
            throw std::runtime_error("a voice's start is outside 0 to 120 s");
        }
        const engine::AudioClipRef clip = engine::Synthesizer::render(description(pName, voice));
        const auto offset = static_cast<std::size_t>(std::lround(at * SAMPLE_RATE));
        const std::vector<std::int16_t>& samples = clip->samples();
        mix.resize(std::max(mix.size(), offset + samples.size()), 0.f);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            mix[offset + i] += static_cast<float>(samples[i]);
        }
    }
    std::vector<std::int16_t> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(),
                   [](float pValue) { return static_cast<std::int16_t>(std::clamp(pValue, -32767.f, 32767.f)); });
    return std::make_shared<engine::AudioClip>(pName, SAMPLE_RATE, std::move(samples));
}

SoundBank SoundBank::parse(const json& pDocument, std::vector<std::string>& pReports)
{
    SoundBank bank;
    const auto entry = [&pReports](const std::string& pName, const json& pEntry) -> engine::AudioClipRef {
        try {
            if (!pEntry.is_object()) {
                throw std::runtime_error("not an object");
            }
            return render(pName, pEntry.at("voices"));
        } catch (const std::exception& pError) {
            pReports.push_back(reportPrefix(pName) + pError.what());
            return nullptr;
        }
    };
    const json& sounds = pDocument.is_object() && pDocument.contains("sounds") ? pDocument.at("sounds") : json();
    for (int id = 0; id < SoundManager::SOUND_COUNT; ++id) {
        const std::string name(SoundManager::toName(static_cast<SoundManager::SOUND_ID>(id)));
        if (!sounds.is_object() || !sounds.contains(name)) {
            pReports.push_back(reportPrefix(name) + "missing");
            continue;
        }
        const json& sound = sounds.at(name);
        Effect& effect = bank.effects[static_cast<std::size_t>(id)];
        effect.clip = entry(name, sound);
        if (!effect.clip) {
            continue;
        }
        try {
            const auto pitch = sound.value("pitch", std::vector<float>{1, 1});
            if (pitch.size() != 2 || !(pitch[0] > 0) || !(pitch[1] >= pitch[0])) {
                throw std::runtime_error("pitch is [lowest, highest], above 0");
            }
            effect.pitchMin = pitch[0];
            effect.pitchMax = pitch[1];
            effect.volume = std::clamp(number(sound, "volume", 1), 0.f, 1.f);
        } catch (const std::exception& pError) {
            pReports.push_back(reportPrefix(name) + pError.what());
            effect = {};
        }
    }
    if (pDocument.is_object()) {
        for (const auto& [key, value] : pDocument.items()) {
            if (key != "sounds" && key != "music") {
                pReports.push_back("unknown key \"" + key + "\"");
            }
        }
        if (sounds.is_object()) {
            for (const auto& [key, value] : sounds.items()) {
                if (SoundManager::fromName(key) < 0) {
                    pReports.push_back(reportPrefix(key) + "no such sound");
                }
            }
        }
    }
    const json& music = pDocument.is_object() && pDocument.contains("music") ? pDocument.at("music") : json();
    const auto track = [&](const char* pName) -> engine::AudioClipRef {
        if (!music.is_object() || !music.contains(pName)) {
            pReports.push_back(std::string("music \"") + pName + "\": missing");
            return nullptr;
        }
        return entry(std::string("music ") + pName, music.at(pName));
    };
    bank.menu = track("menu");
    bank.map = track("map");
    bank.war = track("war");
    bank.arrival = track("arrival");
    if (music.is_object() && music.contains("inGame") && music.at("inGame").is_array()) {
        int index = 0;
        for (const json& each : music.at("inGame")) {
            if (engine::AudioClipRef clip = entry("music inGame " + std::to_string(index++), each)) {
                bank.inGame.push_back(std::move(clip));
            }
        }
    } else {
        pReports.emplace_back("music \"inGame\": missing, or not a list");
    }
    return bank;
}

SoundBank SoundBank::load(const std::filesystem::path& pFile, std::vector<std::string>& pReports)
{
    std::ifstream in(pFile);
    if (!in) {
        pReports.push_back("cannot open " + pFile.string());
        return parse(json(), pReports);
    }
    json document = json::parse(in, nullptr, false);
    if (document.is_discarded()) {
        pReports.push_back(pFile.string() + " is not JSON");
        return parse(json(), pReports);
    }
    return parse(document, pReports);
}

const SoundBank& SoundBank::shipped()
{
    static const SoundBank bank = [] {
        std::vector<std::string> reports;
        SoundBank loaded = load(engine::Assets::path(SHIPPED_FILE), reports);
        for (const std::string& report : reports) {
            engine::Log::warning(report);
        }
        return loaded;
    }();
    return bank;
}
