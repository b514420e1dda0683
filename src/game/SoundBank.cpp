/*
 * Turns JSON voice descriptions into audio clips, either while parsing or in slices spread over
 * later calls. Parsing makes a recipe of voices under an integer key, which is rendered on the
 * spot or queued in mPending. prepare() renders one queued key in full, while prepareNext() spends
 * a sample budget on the queue through advance(), whose half-made clip lives in mProgress. Voices
 * are summed as floats and clamped to 16 bits at the end; music is also packed. Errors in an entry
 * are thrown and become reports in parse(). setMusicRate() affects just the music still queued, so
 * it belongs before rendering.
 */
#include "game/SoundBank.h"

#include "platform/audio/Synthesizer.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <span>
#include <sstream>
#include <stdexcept>

namespace {

using nlohmann::json;

constexpr int SAMPLE_RATE = SoundBank::SAMPLE_RATE;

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

// A missing key gives the default, but a value of the wrong type throws, so a mistyped field ends
// up in the reports instead of quietly playing with the default.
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
                // stof stops at the first character it cannot use, so the count it consumed is
                // compared with the whole text below: "2x" parses as 2 but uses one character of
                // two and is refused.
                beats = std::stof(count, &used);
            } catch (const std::logic_error&) {
                // stof throws invalid_argument or out_of_range, both logic_errors. Zero characters
                // used sends them to the same message as a half-read number.
                used = 0;
            }
            // Written as !(beats > 0) so that NaN is refused along with zero and negative lengths.
            if (used == 0 || used != count.size() || !(beats > 0)) {
                throw std::runtime_error("bad length in \"" + word + "\"");
            }
        }
        // With no colon, substr gets npos as its count and takes the whole word.
        const std::string pitch = word.substr(0, colon);
        // A rest is a note of frequency 0 that still takes up its time. With a beat of 0.25 s,
        // "-:2" gives 0 Hz for 0.5 s.
        const float frequency = pitch == "-" ? 0.f : SoundBank::noteFrequency(pitch);
        out.push_back({frequency, beats * pBeat});
    }
    return out;
}

// Fills one synthesiser description from one voice object and throws on the first thing it cannot
// accept. A voice is either a list of notes or a glide; if both are given, the notes win and the
// glide is not read.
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
        // The range is tested before the cast to int below, and the negated form also refuses NaN.
        // A fraction is cut off, so 2.9 plays twice.
        if (!(repeat >= 1 && repeat <= 64)) {
            throw std::runtime_error("repeat is 1 to 64");
        }
        // A copy, because inserting a vector's own range into itself would read through iterators
        // that the insertion invalidates, and the source would grow with each pass. Four notes
        // with a repeat of 3 end up as 12.
        const std::vector<engine::SynthNote> once = sound.notes;
        for (int time = 1; time < static_cast<int>(repeat); ++time) {
            sound.notes.insert(sound.notes.end(), once.begin(), once.end());
        }
        // Text that is empty or all blanks yields no words and so no error in notes(); it is
        // caught here.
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

// A sample of the mix as it is played.
std::int16_t heard(float pMixed)
{
    // Voices add up past 16 bits: two at 32767 make 65534, which is held at 32767, where a bare
    // cast would not keep the value. The range is symmetric, so -32768 is not produced here.
    return static_cast<std::int16_t>(std::clamp(pMixed, -32767.f, 32767.f));
}

std::string reportPrefix(const std::string& pName)
{
    return "sound \"" + pName + "\": ";
}

}  // namespace

// Counts semitones on the MIDI scale, where A4 is 69, and moves from 440 Hz by a factor of
// 2^(1/12) per semitone. C4 is (4 + 1) * 12 + 0 = 60, nine below A4, hence about 261.6 Hz. Throws
// unless the text is exactly a capital letter, an optional accidental and one octave digit.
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
        // A flat may take the step below 0, which simply lands in the octave beneath: Cb4 is 60 -
        // 1 = 59, the same pitch as B3.
        --semitone;
        ++at;
    }
    // The length is tested first, so that "A#", whose octave is missing, is refused before the
    // digit is looked at. It also refuses anything after the digit.
    if (at + 1 != pNote.size() || pNote[at] < '0' || pNote[at] > '8') {
        throw std::runtime_error("bad note \"" + pNote + "\"");
    }
    const int midi = (pNote[at] - '0' + 1) * 12 + semitone;
    return 440.f * std::pow(2.f, static_cast<float>(midi - 69) / 12.f);
}

std::vector<SoundBank::Voice> SoundBank::voices(const std::string& pName, const json& pVoices)
{
    // Rendering reads the first voice for the sample rate without checking, so no recipe may come
    // out of here empty.
    if (!pVoices.is_array() || pVoices.empty()) {
        throw std::runtime_error("voices must be a list of at least one voice");
    }
    std::vector<Voice> out;
    for (const json& voice : pVoices) {
        const float at = number(voice, "at", 0);
        // The negated comparison refuses NaN too, before lround turns the start into a sample
        // offset. A start of 0.5 s at 22050 samples a second gives offset 11025.
        if (!(at >= 0) || at > engine::Synthesizer::MAX_SECONDS) {
            throw std::runtime_error("a voice's start is outside 0 to 120 s");
        }
        out.push_back({description(pName, voice), static_cast<std::size_t>(std::lround(at * SAMPLE_RATE)), at});
    }
    return out;
}

// A silent buffer long enough for the voice that ends last, not for the sum of them: a voice of
// 1000 samples at offset 0 and one of 500 at offset 800 need 1300. The mixing loops index it
// without bounds checks and rely on this length.
std::vector<float> SoundBank::emptyMix(const std::vector<Voice>& pVoices)
{
    std::size_t length = 0;
    for (const Voice& voice : pVoices) {
        // The synthesiser is built here just to ask its length; nothing is rendered with it.
        length = std::max(length, voice.offset + engine::Synthesizer(voice.sound).length());
    }
    return std::vector<float>(length, 0.f);
}

engine::AudioClipRef SoundBank::mixed(const std::string& pName, int pRate, const std::vector<float>& pMix, bool pPacked)
{
    std::vector<std::int16_t> samples(pMix.size());
    std::transform(pMix.begin(), pMix.end(), samples.begin(), heard);
    if (pPacked) {
        return std::make_shared<engine::AudioClip>(pName, pRate, engine::PackedSamples(samples));
    }
    return std::make_shared<engine::AudioClip>(pName, pRate, std::move(samples));
}

// Renders a whole recipe in one go. advance() reaches its clip by the same sums in slices, so a
// change to the mixing here belongs there as well.
engine::AudioClipRef SoundBank::render(const Recipe& pRecipe, bool pPacked)
{
    std::vector<float> mix = emptyMix(pRecipe.voices);
    for (const Voice& voice : pRecipe.voices) {
        const engine::AudioClipRef clip = engine::Synthesizer::render(voice.sound);
        const std::vector<std::int16_t>& samples = clip->samples();
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Added as float so that loud overlaps keep their true sum until all the voices are
            // in; clamping earlier would make the result depend on the order of the voices.
            mix[voice.offset + i] += static_cast<float>(samples[i]);
        }
    }
    // One rate serves the whole clip because the voices of a recipe share it: description() gives
    // them the same one and setMusicRate() changes them together.
    return mixed(pRecipe.name, pRecipe.voices.front().sound.sampleRate, mix, pPacked);
}

engine::AudioClipRef SoundBank::render(const std::string& pName, const json& pVoices)
{
    return render(Recipe{pName, voices(pName, pVoices)}, false);
}

// Returns the slot itself, so callers can fill it. A slot of an in-game track lies inside a
// vector, and the pointer does not survive that vector growing or shrinking.
engine::AudioClipRef* SoundBank::clip(int pKey)
{
    if (pKey >= 0 && pKey < SoundManager::SOUND_COUNT) {
        return &effects[static_cast<std::size_t>(pKey)].clip;
    }
    switch (pKey) {
    case MENU:
        return &menu;
    case MAP:
        return &map;
    case WAR:
        return &war;
    case ARRIVAL:
        return &arrival;
    default:
        break;
    }
    // The in-game tracks come last in the numbering because their count varies; a negative result
    // here is a negative key.
    const int track = pKey - IN_GAME;
    return track >= 0 && track < static_cast<int>(inGame.size()) ? &inGame[static_cast<std::size_t>(track)] : nullptr;
}

// The key must already have a slot, since the pointer from clip() is used unchecked when rendering
// at once. parse() therefore adds an in-game slot before it calls this.
void SoundBank::put(int pKey, Recipe pRecipe, Rendering pRendering)
{
    if (pRendering == Rendering::AT_ONCE) {
        *clip(pKey) = render(pRecipe, isMusic(pKey));
    } else {
        mPending.emplace_back(pKey, std::move(pRecipe));
    }
}

bool SoundBank::pending(int pKey) const
{
    return std::ranges::any_of(mPending, [pKey](const auto& pEntry) { return pEntry.first == pKey; });
}

const engine::AudioClipRef& SoundBank::prepare(int pKey)
{
    static const engine::AudioClipRef none;
    engine::AudioClipRef* slot = clip(pKey);
    // This also keeps a key of -1 from matching the idle mProgress below, whose key is -1 when
    // nothing is under way.
    if (!slot) {
        return none;
    }
    // A clip already begun by prepareNext() is finished from where it stands, so the slices made
    // so far are not wasted. With an unlimited budget one call to advance() completes it.
    if (mProgress.key == pKey) {
        std::size_t unlimited = std::numeric_limits<std::size_t>::max();
        advance(unlimited);
        return *slot;
    }
    const auto found = std::ranges::find_if(mPending, [pKey](const auto& pEntry) { return pEntry.first == pKey; });
    if (found != mPending.end()) {
        *slot = render(found->second, isMusic(pKey));
        // Erasing shifts the other entries while another clip may be half made; mProgress names
        // its recipe by key and not by position, so it is not disturbed.
        mPending.erase(found);
    }
    return *slot;
}

// Resumes the clip named by mProgress.key, which must be pending, and leaves off when the budget
// is spent. The work goes in stages: voices one after another into the mix, then packing for
// music, then the finished clip into its slot.
bool SoundBank::advance(std::size_t& pSamples)
{
    const Recipe& recipe =
        std::ranges::find_if(mPending, [this](const auto& pEntry) { return pEntry.first == mProgress.key; })->second;
    // No synthesiser means the clip is only now begun, so its buffer is allocated and its first
    // voice set up.
    if (!mProgress.synthesizer) {
        mProgress.mix = emptyMix(recipe.voices);
        mProgress.synthesizer.emplace(recipe.voices.front().sound);
    }
    std::array<std::int16_t, 4096> slice{};
    while (pSamples > 0 && mProgress.voice < recipe.voices.size()) {
        engine::Synthesizer& synthesizer = *mProgress.synthesizer;
        // Taken before renderNext(), which moves rendered() forward; read afterwards, the slice
        // would be mixed in too late by its own length.
        const std::size_t at = recipe.voices[mProgress.voice].offset + synthesizer.rendered();
        const std::size_t made = synthesizer.renderNext(std::span(slice.data(), std::min(pSamples, slice.size())));
        for (std::size_t i = 0; i < made; ++i) {
            mProgress.mix[at + i] += static_cast<float>(slice[i]);
        }
        pSamples -= made;
        // The voice index moves on just when the current voice is finished, and a new synthesiser
        // is built only if another voice follows. The reference above is taken afresh on each
        // round for that reason.
        if (synthesizer.finished() && ++mProgress.voice < recipe.voices.size()) {
            mProgress.synthesizer.emplace(recipe.voices[mProgress.voice].sound);
        }
    }
    if (mProgress.voice < recipe.voices.size()) {
        return false;
    }
    const int rate = recipe.voices.front().sound.sampleRate;
    if (isMusic(mProgress.key)) {
        // Packed a slice at a time as well: a whole track at once would hold up its frame. Packing a sample
        // takes about half the time of synthesising one.
        constexpr std::size_t PACKED_PER_SAMPLE = 2;
        const std::vector<float>& mix = mProgress.mix;
        while (pSamples > 0 && mProgress.packed < mix.size()) {
            // Two samples are packed for each one of the budget, limited by the slice buffer and
            // by what is left. With 1000 left in the budget, up to 2000 are packed. The unlimited
            // budget wraps round when doubled, but to a number still far above the slice size.
            const std::size_t count =
                std::min({pSamples * PACKED_PER_SAMPLE, slice.size(), mix.size() - mProgress.packed});
            const auto from = mix.begin() + static_cast<std::ptrdiff_t>(mProgress.packed);
            std::transform(from, from + static_cast<std::ptrdiff_t>(count), slice.begin(), heard);
            mProgress.packer.append(std::span(slice.data(), count));
            mProgress.packed += count;
            // The cost is rounded up, so 3 packed samples cost 2 and a single one costs 1; rounded
            // down, a last odd sample would be free.
            pSamples -= std::min(pSamples, (count + PACKED_PER_SAMPLE - 1) / PACKED_PER_SAMPLE);
        }
        if (mProgress.packed < mix.size()) {
            return false;
        }
        *clip(mProgress.key) = std::make_shared<engine::AudioClip>(recipe.name, rate, mProgress.packer.finish());
    } else {
        *clip(mProgress.key) = mixed(recipe.name, rate, mProgress.mix, false);
    }
    // The recipe refers into mPending, so its name and voices must not be used after this.
    std::erase_if(mPending, [this](const auto& pEntry) { return pEntry.first == mProgress.key; });
    // Puts the key back to -1, which tells prepareNext() to choose another clip.
    mProgress = {};
    return true;
}

std::vector<int> SoundBank::prepareNext(std::size_t pSamples)
{
    std::vector<int> done;
    // Budget left over from one finished clip goes straight into the next, so a single call may
    // complete several short effects.
    while (pSamples > 0 && !mPending.empty()) {
        if (mProgress.key < 0) {
            const std::vector<int>& order = preparationOrder();
            const auto next = std::ranges::find_if(order, [this](int pKey) { return pending(pKey); });
            // Keys of the order that are not pending, including tracks this bank lacks, are passed
            // over. The fallback serves pending clips the order does not list, such as a ninth
            // in-game track.
            mProgress.key = next != order.end() ? *next : mPending.front().first;
        }
        // Copied first, because advance() resets mProgress when it completes the clip.
        const int key = mProgress.key;
        if (advance(pSamples)) {
            done.push_back(key);
        }
    }
    return done;
}

const std::vector<int>& SoundBank::preparationOrder()
{
    using enum SoundManager::SOUND_ID;
    static const std::vector<int> order = [] {
        std::vector<int> keys = {MENU,    effectKey(CLICK),         effectKey(CHANGE_PAGE),
                                 ARRIVAL, effectKey(SHIP_LIFT_OFF), IN_GAME};
        for (const SoundManager::SOUND_ID sound :
             {BUTTON_IN_GAME, SELECT_GROUND, BUBBLE_INFO, EXTRACT_WOOD, EXTRACT_FOOD, EXTRACT_SOLID, EXTRACT_LIQUID,
              EXTRACT_DEFAULT, EXTRACT_SAND, EXTRACT_DIAMOND, EXTRACT_TECHNO, EXTRACT_ABSTRACT, CIV_CREATED,
              CIV_AFFECTED, CIV_AFFECTED_BONUS, BUILDING_STRUCTURE, HAMMER_HIT, BUILD_COMPLETE, CIV_DEAD}) {
            keys.push_back(effectKey(sound));
        }
        // The other tracks of play; a bank has as many as its file lists.
        for (int track = 1; track < 8; ++track) {
            keys.push_back(IN_GAME + track);
        }
        keys.push_back(MAP);
        for (const SoundManager::SOUND_ID sound :
             {POP_CRATE, GRAB_LOOT_CRATE, HIT_PINATOSAURE, FACTION_TALK_1, FACTION_TALK_2, FACTION_TALK_3,
              FACTION_TALK_4, RELATIONSHIP_CHANGE, BUILD_PLANET, CANON_SHOT, MISSILE_SHOT, LASER_SHOT, CANON_EXPLOSION,
              MISSILE_EXPLOSION, LASER_EXPLOSION, PLANET_EXPLOSION}) {
            keys.push_back(effectKey(sound));
        }
        keys.push_back(WAR);
        return keys;
    }();
    return order;
}

void SoundBank::setMusicRate(int pRate)
{
    if (pRate < engine::Synthesizer::MIN_SAMPLE_RATE || pRate > engine::Synthesizer::MAX_SAMPLE_RATE) {
        return;
    }
    for (auto& [key, recipe] : mPending) {
        // Keys below MENU are effects. Music already at this rate is skipped as well, so repeating
        // the call does not throw away work in progress.
        if (key < MENU || recipe.voices.front().sound.sampleRate == pRate) {
            continue;
        }
        if (key == mProgress.key) {
            // The half-made mix has the length, offsets and samples of the old rate, so that clip
            // starts again from its first voice.
            mProgress = {};
        }
        for (Voice& voice : recipe.voices) {
            voice.sound.sampleRate = pRate;
            // Worked out from the start in seconds, so rounding does not build up over changes of
            // rate. A start of 0.5 s moves from sample 11025 at 22050 to 22050 at 44100.
            voice.offset = static_cast<std::size_t>(std::lround(voice.at * static_cast<float>(pRate)));
        }
    }
}

SoundBank SoundBank::parse(const json& pDocument, std::vector<std::string>& pReports, Rendering pRendering)
{
    SoundBank bank;
    // The one place where an entry's exceptions become a report, so that one bad entry does not
    // stop the rest. The result tells the caller whether the key now has a clip or a recipe.
    const auto entry = [&](int pKey, const std::string& pName, const json& pEntry) {
        try {
            if (!pEntry.is_object()) {
                throw std::runtime_error("not an object");
            }
            bank.put(pKey, Recipe{pName, voices(pName, pEntry.at("voices"))}, pRendering);
            return true;
        } catch (const std::exception& pError) {
            pReports.push_back(reportPrefix(pName) + pError.what());
            return false;
        }
    };
    // A null value stands in for a missing section, and each sound is then reported as missing by
    // the same loop.
    const json& sounds = pDocument.is_object() && pDocument.contains("sounds") ? pDocument.at("sounds") : json();
    for (int id = 0; id < SoundManager::SOUND_COUNT; ++id) {
        const std::string name(SoundManager::toName(static_cast<SoundManager::SOUND_ID>(id)));
        if (!sounds.is_object() || !sounds.contains(name)) {
            pReports.push_back(reportPrefix(name) + "missing");
            continue;
        }
        const json& sound = sounds.at(name);
        Effect& effect = bank.effects[static_cast<std::size_t>(id)];
        if (!entry(id, name, sound)) {
            continue;
        }
        try {
            const auto pitch = sound.value("pitch", std::vector<float>{1, 1});
            // Equal bounds are allowed and mean a fixed pitch; the negated comparisons refuse NaN.
            if (pitch.size() != 2 || !(pitch[0] > 0) || !(pitch[1] >= pitch[0])) {
                throw std::runtime_error("pitch is [lowest, highest], above 0");
            }
            effect.pitchMin = pitch[0];
            effect.pitchMax = pitch[1];
            effect.volume = std::clamp(number(sound, "volume", 1), 0.f, 1.f);
        } catch (const std::exception& pError) {
            pReports.push_back(reportPrefix(name) + pError.what());
            // The voices were accepted before the pitch and volume were read, so a clip may
            // already be here or a recipe queued. Both are taken back, leaving the entry as if it
            // had failed from the start.
            effect = {};
            std::erase_if(bank.mPending, [id](const auto& pEntry) { return pEntry.first == id; });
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
    const auto track = [&](int pKey, const char* pName) {
        if (!music.is_object() || !music.contains(pName)) {
            pReports.push_back(std::string("music \"") + pName + "\": missing");
            return;
        }
        entry(pKey, std::string("music ") + pName, music.at(pName));
    };
    track(MENU, "menu");
    track(MAP, "map");
    track(WAR, "war");
    track(ARRIVAL, "arrival");
    if (music.is_object() && music.contains("inGame") && music.at("inGame").is_array()) {
        int index = 0;
        for (const json& each : music.at("inGame")) {
            // The slot comes first because rendering at once writes into it through clip(). A
            // failed track gives its slot back and the keys stay without gaps: if the second of
            // three fails, the third gets IN_GAME + 1 but keeps the name "music inGame 2", after
            // its place in the file.
            bank.inGame.emplace_back();
            if (!entry(IN_GAME + static_cast<int>(bank.inGame.size()) - 1, "music inGame " + std::to_string(index++),
                       each)) {
                bank.inGame.pop_back();
            }
        }
    } else {
        pReports.emplace_back("music \"inGame\": missing, or not a list");
    }
    return bank;
}

SoundBank SoundBank::load(const std::filesystem::path& pFile, std::vector<std::string>& pReports, Rendering pRendering)
{
    std::ifstream in(pFile);
    if (!in) {
        pReports.push_back("cannot open " + pFile.string());
        // Parsing a null document still gives a usable bank, with no clips and a report for each
        // missing sound.
        return parse(json(), pReports, pRendering);
    }
    // The last argument turns exceptions off; a syntax error gives a discarded value instead.
    json document = json::parse(in, nullptr, false);
    if (document.is_discarded()) {
        pReports.push_back(pFile.string() + " is not JSON");
        return parse(json(), pReports, pRendering);
    }
    return parse(document, pReports, pRendering);
}

SoundBank& SoundBank::shipped()
{
    // Callers share this one bank and may change it, so a clip prepared through one of them is
    // ready for the others.
    static SoundBank bank = [] {
        std::vector<std::string> reports;
        SoundBank loaded = load(engine::Assets::path(SHIPPED_FILE), reports, Rendering::LATER);
        for (const std::string& report : reports) {
            engine::Log::warning(report);
        }
        return loaded;
    }();
    return bank;
}
