/*
 * Checks a sound bank that is read from JSON and synthesised into clips: the shipped document as a
 * whole, small documents with bad entries, and rendering in slices or at another music rate. One
 * shipped bank, rendered at once, is shared by the suite and is the standard the other renderings
 * are held to. Tests that need an unrendered bank parse the shipped document again with LATER, set
 * the music rate first if they want one, and then drive it with prepare() or prepareNext(). The
 * helpers measure clips, write them out, and pair each bank key with its JSON entry so that the
 * reference synthesiser can make the same sound.
 */
#include "game/SoundBank.h"
#include "platform/io/Assets.h"
#include "support/ReferenceSynthesizer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace {

using nlohmann::json;
using SOUND_ID = SoundManager::SOUND_ID;

// Loudness as a fraction of full scale: a clip whose samples are all 3277 gives about 0.1. The
// squares are summed as doubles, since a long track would overflow an int.
double rms(const engine::AudioClip& pClip)
{
    double sum = 0;
    for (const std::int16_t sample : pClip.samples()) {
        sum += static_cast<double>(sample) * sample;
    }
    // An empty clip gives 0 here; dividing by its size would give NaN, which fails comparisons in
    // confusing ways.
    return pClip.samples().empty() ? 0 : std::sqrt(sum / static_cast<double>(pClip.samples().size())) / 32767;
}

// How far apart two clips are, 0 for the same: the RMS of their difference over the RMS of the louder one.
double distance(const engine::AudioClip& pA, const engine::AudioClip& pB)
{
    // The shorter clip is read as if silence followed it, so a difference in length counts as a
    // difference in sound.
    const std::size_t length = std::max(pA.samples().size(), pB.samples().size());
    double difference = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const double a = i < pA.samples().size() ? pA.samples()[i] : 0;
        const double b = i < pB.samples().size() ? pB.samples()[i] : 0;
        difference += (a - b) * (a - b);
    }
    // rms() is a fraction of full scale and goes back to sample steps here, to match the unit of
    // the difference. Clips of constant 1000 and -1000 differ by 2000 and are 2 apart; a clip
    // against silence is 1 apart. At least one of the two must have some signal, as the louder one
    // is the divisor.
    const double louder = std::max(rms(pA), rms(pB)) * 32767;
    return std::sqrt(difference / static_cast<double>(length)) / louder;
}

// ORBOLITH_SOUND_WAV_DIR set: every shipped sound is also written there as a 16-bit mono WAV, to listen to.
void writeWav(const std::string& pFile, const engine::AudioClip& pClip)
{
    std::ofstream out(pFile, std::ios::binary);
    // Writes the low byte first, as WAV wants, whatever the byte order of the machine: 44100 is
    // 0xAC44 and goes out in four bytes as 44 AC 00 00.
    const auto put = [&out](std::uint32_t pValue, int pBytes) {
        for (int i = 0; i < pBytes; ++i) {
            out.put(static_cast<char>((pValue >> (8 * i)) & 0xff));
        }
    };
    const auto bytes = static_cast<std::uint32_t>(pClip.samples().size() * 2);
    const auto rate = static_cast<std::uint32_t>(pClip.sampleRate());
    out << "RIFF";
    // The size counts what follows this field: 4 bytes for the WAVE tag, 24 for the format chunk,
    // 8 for the data chunk's header, then the samples.
    put(36 + bytes, 4);
    out << "WAVEfmt ";
    // The format chunk's 16 bytes, in fixed order: plain PCM, one channel, the rate, bytes per
    // second, bytes per sample, bits per sample. At 22050 samples a second the byte rate is 44100.
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    out << "data";
    put(bytes, 4);
    for (const std::int16_t sample : pClip.samples()) {
        // Going through the unsigned type keeps the bit pattern of a negative sample: -2 is 0xFFFE
        // and is written as FE FF.
        put(static_cast<std::uint16_t>(sample), 2);
    }
}

// Every sound and track of a sound file by its bank key, with its entry.
std::vector<std::pair<int, json>> entriesByKey(const json& pDocument)
{
    std::vector<std::pair<int, json>> entries;
    // An effect's key is its sound id. Since at() throws on an absent name, a sound without an
    // entry fails the test that asks rather than dropping out of its loop.
    for (int id = 0; id < SoundManager::SOUND_COUNT; ++id) {
        entries.emplace_back(id,
                             pDocument.at("sounds").at(std::string(SoundManager::toName(static_cast<SOUND_ID>(id)))));
    }
    const json& music = pDocument.at("music");
    entries.emplace_back(SoundBank::MENU, music.at("menu"));
    entries.emplace_back(SoundBank::MAP, music.at("map"));
    entries.emplace_back(SoundBank::WAR, music.at("war"));
    entries.emplace_back(SoundBank::ARRIVAL, music.at("arrival"));
    // The tracks take consecutive keys from IN_GAME on, so the third is IN_GAME + 2.
    for (std::size_t track = 0; track < music.at("inGame").size(); ++track) {
        entries.emplace_back(SoundBank::IN_GAME + static_cast<int>(track), music.at("inGame").at(track));
    }
    return entries;
}

// The raw JSON, read afresh at each call, for tests that parse it in another way or need the
// entries behind the clips. A file that can't be read makes the parse throw.
json shippedDocument()
{
    std::ifstream in(engine::Assets::path(SoundBank::SHIPPED_FILE));
    return json::parse(in);
}

// The statics live as long as the suite, so a test that changes a rate or needs unfinished clips
// must make its own bank and leave this one alone.
class SoundBankTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Runs before the first test, so the reports gathered here are there for the test that
        // wants none. TearDownTestSuite() frees the bank.
        shipped = new SoundBank(SoundBank::load(engine::Assets::path(SoundBank::SHIPPED_FILE), reports));
    }
    static void TearDownTestSuite() { delete shipped; }

    static inline std::vector<std::string> reports;
    static inline SoundBank* shipped = nullptr;
};

TEST_F(SoundBankTest, TheShippedFileLoadsWhole)
{
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(SoundBankTest, EverySoundIsHeardAndDiffersFromEveryOther)
{
    const char* wavDir = std::getenv("ORBOLITH_SOUND_WAV_DIR");
    std::vector<std::pair<std::string, engine::AudioClipRef>> clips;
    for (int id = 0; id < SoundManager::SOUND_COUNT; ++id) {
        // The effect table is indexed by sound id. A pitch range may be a single value, so the two
        // ends may be equal.
        const auto& effect = shipped->effects[static_cast<std::size_t>(id)];
        clips.emplace_back(std::string(SoundManager::toName(static_cast<SOUND_ID>(id))), effect.clip);
        EXPECT_GT(effect.volume, 0.f);
        EXPECT_LE(effect.pitchMin, effect.pitchMax);
    }
    const std::pair<const char*, engine::AudioClipRef> music[] = {{"music_menu", shipped->menu},
                                                                  {"music_map", shipped->map},
                                                                  {"music_war", shipped->war},
                                                                  {"music_arrival", shipped->arrival}};
    for (const auto& [name, clip] : music) {
        clips.emplace_back(name, clip);
    }
    // An assertion, not an expectation: with fewer than three tracks the test stops before it
    // measures anything.
    ASSERT_GE(shipped->inGame.size(), 3u);
    for (std::size_t index = 0; index < shipped->inGame.size(); ++index) {
        clips.emplace_back("music_ingame_" + std::to_string(index), shipped->inGame[index]);
    }
    for (const auto& [name, clip] : clips) {
        SCOPED_TRACE(name);
        // The null check has to stop the test, as the lines after it and the pairwise comparison
        // dereference the clip.
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->peak(), 0.1f) << "heard";
        EXPECT_LT(clip->peak(), 1.f) << "not clipped";
        EXPECT_GT(rms(*clip), 0.01);
        // A sound's last sample is near silence, so a looped track joins itself without a click.
        EXPECT_LT(std::abs(clip->samples().back()), 400);
        if (wavDir) {
            writeWav(std::string(wavDir) + "/" + name + ".wav", *clip);
        }
    }
    // Starting b after a takes each pair once and no clip against itself. The measurements above
    // come first because distance() needs clips with signal. 0.3 means that the difference has at
    // least three tenths of the louder clip's RMS.
    for (std::size_t a = 0; a < clips.size(); ++a) {
        for (std::size_t b = a + 1; b < clips.size(); ++b) {
            EXPECT_GT(distance(*clips[a].second, *clips[b].second), 0.3) << clips[a].first << " and " << clips[b].first;
        }
    }
}

TEST_F(SoundBankTest, EffectsAreShortAndTracksLong)
{
    for (int id = 0; id < SoundManager::SOUND_COUNT; ++id) {
        SCOPED_TRACE(SoundManager::toName(static_cast<SOUND_ID>(id)));
        const float seconds = shipped->effects[static_cast<std::size_t>(id)].clip->duration();
        EXPECT_GT(seconds, 0.02f);
        EXPECT_LT(seconds, 2.f);
    }
    // The arrival music is not held to a length here, unlike the in-game tracks and the three
    // below.
    for (const auto& track : shipped->inGame) {
        EXPECT_GT(track->duration(), 20.f);
    }
    EXPECT_GT(shipped->menu->duration(), 20.f);
    EXPECT_GT(shipped->map->duration(), 20.f);
    EXPECT_GT(shipped->war->duration(), 20.f);
}

TEST_F(SoundBankTest, NotesAreNamedAsOnAKeyboard)
{
    // Equal temperament from A4 at 440: C4 is nine semitones lower, 440 * 2^(-9/12) = 261.63. A
    // flat may cross the octave: Cb4 is B3, although its name says 4. C#4 and Db4 are one key and
    // must give one frequency.
    const std::pair<const char*, float> notes[] = {{"A4", 440},      {"A5", 880},     {"C4", 261.63f}, {"C#4", 277.18f},
                                                   {"Db4", 277.18f}, {"B3", 246.94f}, {"Cb4", 246.94f}};
    for (const auto& [note, hertz] : notes) {
        EXPECT_NEAR(SoundBank::noteFrequency(note), hertz, 0.05f) << note;
    }
    // In turn: nothing, no octave, no such letter, an octave too high, a sharp without an octave,
    // lower case, a digit too many and an unknown accidental. Each must throw rather than give
    // some frequency.
    for (const char* bad : {"", "A", "H4", "A9", "A#", "a4", "A44", "Ax4"}) {
        EXPECT_THROW(SoundBank::noteFrequency(bad), std::runtime_error) << bad;
    }
}

TEST_F(SoundBankTest, VoicesMixAtTheirStartsAndLengthsFollowTheBeat)
{
    // Two beats of 0.1 s make the note last until 0.2 s. The glide starts at 0.25 s and lasts 0.1
    // s, so it ends last and sets the clip's length of 0.35 s.
    const auto clip = SoundBank::render("mix", json::parse(R"([
        {"wave": "sine", "notes": "A4:2 -", "beat": 0.1, "volume": 0.4},
        {"wave": "square", "glide": [200, 100], "seconds": 0.1, "volume": 0.3, "at": 0.25}])"));
    EXPECT_NEAR(clip->duration(), 0.35f, 0.001f);
    // The range checked, samples 4630 to 5291, stays 0.01 s clear of the note's end and of the
    // glide's start, so rounding at either edge can't touch it.
    const auto& samples = clip->samples();
    // The rest between the note and the glide is silent.
    for (std::size_t i = static_cast<std::size_t>(0.21 * 22050); i < static_cast<std::size_t>(0.24 * 22050); ++i) {
        ASSERT_EQ(samples[i], 0) << i;
    }
}

TEST_F(SoundBankTest, ABadEntryIsReportedAndTheOthersLoad)
{
    // Each case is one fault in a voice list, with a piece of the text its report must contain.
    const struct {
        const char* name;
        const char* voices;
        const char* report;
    } cases[] = {
        {"unknown wave", R"([{"wave": "organ", "notes": "A4"}])", "unknown wave"},
        {"no notes nor glide", R"([{"wave": "sine"}])", "needs notes or a glide"},
        {"bad note", R"([{"notes": "A4 Q2"}])", "bad note"},
        {"bad length", R"([{"notes": "A4:x"}])", "bad length"},
        {"zero length", R"([{"notes": "A4:0"}])", "bad length"},
        {"short envelope", R"([{"notes": "A4", "envelope": [0.1, 0.1]}])", "envelope"},
        {"glide of one", R"([{"glide": [300], "seconds": 0.1}])", "glide"},
        {"no voices", R"([])", "at least one voice"},
        {"late start", R"([{"notes": "A4", "at": 500}])", "start"},
        {"endless repeat", R"([{"notes": "A4", "repeat": 100000000}])", "repeat"},
        {"text volume", R"([{"notes": "A4", "volume": "loud"}])", "volume"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The rest of the sounds and the music are absent from this document and bring reports of
        // their own, so the test looks for one report among many and doesn't count them.
        json document = json::parse(R"({"sounds": {}, "music": {}})");
        document["sounds"]["CLICK"] = {{"voices", json::parse(each.voices)}};
        // The good entry comes beside the bad one to show that the fault stays within its own
        // sound.
        document["sounds"]["HAMMER_HIT"] = {{"voices", json::parse(R"([{"notes": "G5"}])")}, {"pitch", {0.9, 1.1}}};
        std::vector<std::string> found;
        const SoundBank bank = SoundBank::parse(document, found);
        // A bad entry keeps its slot in the table, with a null clip.
        EXPECT_EQ(bank.effects[static_cast<std::size_t>(SOUND_ID::CLICK)].clip, nullptr);
        const auto& hammer = bank.effects[static_cast<std::size_t>(SOUND_ID::HAMMER_HIT)];
        ASSERT_NE(hammer.clip, nullptr);
        EXPECT_FLOAT_EQ(hammer.pitchMax, 1.1f);
        // Both parts are needed: the prefix ties the report to CLICK, and the fragment tells this
        // fault from another one in the same entry.
        const bool reported = std::any_of(found.begin(), found.end(), [&each](const std::string& pReport) {
            return pReport.starts_with("sound \"CLICK\": ") && pReport.find(each.report) != std::string::npos;
        });
        EXPECT_TRUE(reported);
    }
}

TEST_F(SoundBankTest, MissingAndUnknownEntriesAreReported)
{
    std::vector<std::string> found;
    // BOING also has no voices, but the unknown name is what has to be reported. Absent sounds,
    // absent music and unknown top-level keys get a report each, and parsing still gives a bank.
    const SoundBank bank = SoundBank::parse(json::parse(R"({"sounds": {"BOING": {"voices": []}}, "extra": 1})"), found);
    const auto has = [&found](const std::string& pText) {
        return std::find(found.begin(), found.end(), pText) != found.end();
    };
    EXPECT_TRUE(has("sound \"CLICK\": missing"));
    EXPECT_TRUE(has("sound \"BOING\": no such sound"));
    EXPECT_TRUE(has("unknown key \"extra\""));
    EXPECT_TRUE(has("music \"menu\": missing"));
    EXPECT_TRUE(bank.inGame.empty());
    // A file that can't be opened is told through the reports, not by an exception.
    std::vector<std::string> unreadable;
    SoundBank::load("/nonexistent/Sounds.json", unreadable);
    EXPECT_EQ(unreadable.front(), "cannot open /nonexistent/Sounds.json");
}

}  // namespace

TEST_F(SoundBankTest, EveryShippedSoundIsWhatThePerSampleRendererMade)
{
    // The bank as loaded, and one whose music is made at a sound device's 44.1 kHz (the effects staying at the
    // bank's rate): each against the old renderer at the rate the clip was made at.
    std::vector<std::string> found;
    // LATER leaves the music unrendered, so that the rate set next applies to it when prepare()
    // makes it.
    SoundBank atDeviceRate = SoundBank::parse(shippedDocument(), found, SoundBank::Rendering::LATER);
    ASSERT_TRUE(found.empty());
    atDeviceRate.setMusicRate(44100);
    const std::pair<const char*, SoundBank*> banks[] = {{"as loaded", shipped}, {"music at 44.1 kHz", &atDeviceRate}};
    for (const auto& [what, bank] : banks) {
        SCOPED_TRACE(what);
        for (const auto& [key, entry] : entriesByKey(shippedDocument())) {
            // For the shipped bank this returns a clip that is made already; for the other one it
            // renders the sound now.
            const engine::AudioClipRef clip = bank->prepare(key);
            ASSERT_NE(clip, nullptr) << key;
            SCOPED_TRACE(clip->name());
            // Keys from MENU on are music; the effects below it keep the bank's own rate in both
            // banks.
            const bool deviceRate = bank == &atDeviceRate && key >= SoundBank::MENU;
            const int rate = deviceRate ? 44100 : SoundBank::SAMPLE_RATE;
            EXPECT_EQ(clip->sampleRate(), rate);
            // The voices as they were mixed before: each rendered whole, added at its start.
            std::vector<float> mix;
            for (SoundBank::Voice voice : SoundBank::voices(clip->name(), entry.at("voices"))) {
                // The voice is set to the clip's rate before rendering, or the reference would
                // have another number of samples and could not be compared one by one.
                voice.sound.sampleRate = rate;
                // The start goes to the nearest sample: 0.25 s at 44100 is sample 11025.
                const auto offset = static_cast<std::size_t>(std::lround(voice.at * static_cast<float>(rate)));
                const auto samples = reference::render(voice.sound)->samples();
                // The mix grows to the furthest end of a voice so far, with zeros in the new part,
                // so voices may come in any order and overlap.
                mix.resize(std::max(mix.size(), offset + samples.size()), 0.f);
                for (std::size_t i = 0; i < samples.size(); ++i) {
                    mix[offset + i] += static_cast<float>(samples[i]);
                }
            }
            ASSERT_EQ(clip->samples().size(), mix.size());
            double signal = 0;
            double noise = 0;
            int largest = 0;
            for (std::size_t i = 0; i < mix.size(); ++i) {
                // Clamped after the summing, not voice by voice: 20000 and 20000 are held at
                // 32767, but with -10000 added the sum is 30000 and passes whole.
                const auto was = static_cast<int>(std::clamp(mix[i], -32767.f, 32767.f));
                const int now = clip->samples()[i];
                largest = std::max(largest, std::abs(was - now));
                signal += static_cast<double>(was) * was;
                noise += static_cast<double>(was - now) * (was - now);
            }
            // Each voice is within 2 steps of its old render, so a mix of five is within 10.
            EXPECT_LE(largest, 10);
            // Signal to noise in decibels: above 60 the error has less than a millionth of the
            // signal's power. The floor of 1e-9 avoids a division by zero when the two are
            // identical.
            EXPECT_GT(10 * std::log10(signal / std::max(noise, 1e-9)), 60.0);
        }
    }
}

TEST_F(SoundBankTest, OnlyARateTheSynthesiserMakesChangesTheMusic)
{
    // A refused rate leaves the music as it was, so the arrival music must equal the shipped one
    // sample for sample. 48001 is refused while 48000 is taken below.
    for (const int rate : {0, 7999, 48001, 96000}) {
        SCOPED_TRACE(rate);
        std::vector<std::string> found;
        SoundBank bank = SoundBank::parse(shippedDocument(), found, SoundBank::Rendering::LATER);
        bank.setMusicRate(rate);
        EXPECT_EQ(bank.prepare(SoundBank::ARRIVAL)->samples(), (*shipped->clip(SoundBank::ARRIVAL))->samples());
    }
    // A track half made when the rate changes is made again from its start at the new rate.
    std::vector<std::string> found;
    SoundBank bank = SoundBank::parse(shippedDocument(), found, SoundBank::Rendering::LATER);
    // A slice of 1000 samples starts the menu music without finishing it, which is the state the
    // rate change has to deal with.
    bank.prepareNext(1000);
    ASSERT_TRUE(bank.pending(SoundBank::MENU)) << "the menu music is the first prepared, and longer than a slice";
    bank.setMusicRate(48000);
    while (bank.pending(SoundBank::MENU)) {
        bank.prepareNext(50000);
    }
    const auto& menu = *bank.clip(SoundBank::MENU);
    EXPECT_EQ(menu->sampleRate(), 48000);
    // Each note is a whole number of samples at either rate: within half a sample a note (64 notes) of the other.
    EXPECT_NEAR(menu->duration(), (*shipped->clip(SoundBank::MENU))->duration(), 64 * 0.5f / SoundBank::SAMPLE_RATE);
    // The rate is for music alone; an effect made after the change still has the bank's rate.
    EXPECT_EQ(bank.prepare(SoundBank::effectKey(SOUND_ID::CLICK))->sampleRate(), SoundBank::SAMPLE_RATE);
}

TEST_F(SoundBankTest, ABankRenderedInSlicesLaterIsTheBankRenderedAtOnce)
{
    std::vector<std::string> found;
    SoundBank later = SoundBank::parse(shippedDocument(), found, SoundBank::Rendering::LATER);
    EXPECT_TRUE(found.empty());
    const auto entries = entriesByKey(shippedDocument());
    // clip() gives a pointer to the slot, and the slot holds null until the sound is rendered,
    // hence the two levels of dereference.
    for (const auto& [key, entry] : entries) {
        EXPECT_TRUE(later.pending(key)) << key;
        EXPECT_EQ(*later.clip(key), nullptr) << key;
    }
    EXPECT_EQ(later.effects[static_cast<std::size_t>(SOUND_ID::HAMMER_HIT)].pitchMin,
              shipped->effects[static_cast<std::size_t>(SOUND_ID::HAMMER_HIT)].pitchMin)
        << "the effect table is read at once";

    // One asked for out of turn is rendered there and then, and another in the middle of its slices too.
    const int early = SoundBank::effectKey(SOUND_ID::PLANET_EXPLOSION);
    EXPECT_NE(later.prepare(early), nullptr);
    EXPECT_FALSE(later.pending(early));
    // Collects the keys in the order they finish. prepareNext() returns those its slice completed,
    // while a key made by prepare() has to be added by hand.
    std::vector<int> finished = {early};
    for (const int key : later.prepareNext(300000)) {
        finished.push_back(key);
    }
    ASSERT_EQ(finished.size(), 1u) << "the menu music alone is longer than the slice";
    ASSERT_NE(later.prepare(SoundBank::MENU), nullptr);
    finished.push_back(SoundBank::MENU);
    // An odd slice, so that voices and sounds end inside slices.
    while (!later.allPrepared()) {
        for (const int key : later.prepareNext(77777)) {
            finished.push_back(key);
        }
    }
    // After the two asked for, the rest in the order the game first needs them.
    std::vector<int> expected = {early, SoundBank::MENU};
    // The order may name keys for which this bank has no slot; clip() is null for these and they
    // are passed over.
    for (const int key : SoundBank::preparationOrder()) {
        if (later.clip(key) && key != early && key != SoundBank::MENU) {
            expected.push_back(key);
        }
    }
    EXPECT_EQ(finished, expected) << "every sound once, none missing";
    for (const auto& [key, entry] : entries) {
        ASSERT_NE(*later.clip(key), nullptr) << key;
        // Sample for sample, not nearly: where a slice ends must leave no trace in the sound.
        EXPECT_EQ((*later.clip(key))->samples(), (*shipped->clip(key))->samples()) << (*later.clip(key))->name();
    }
}

TEST_F(SoundBankTest, TheMusicIsKeptPackedAndTheEffectsAsTheyAre)
{
    // At once, and in slices at the device's rate as the game makes it.
    std::vector<std::string> found;
    SoundBank later = SoundBank::parse(shippedDocument(), found, SoundBank::Rendering::LATER);
    later.setMusicRate(44100);
    while (!later.allPrepared()) {
        later.prepareNext(SoundManager::PREPARE_SAMPLES_PER_FRAME);
    }
    const std::pair<const char*, SoundBank*> banks[] = {{"at once", shipped}, {"in slices", &later}};
    for (const auto& [what, bank] : banks) {
        SCOPED_TRACE(what);
        std::size_t raw = 0;
        std::size_t held = 0;
        for (const auto& [key, entry] : entriesByKey(shippedDocument())) {
            const engine::AudioClip& clip = **bank->clip(key);
            SCOPED_TRACE(clip.name());
            const engine::PackedSamples* packed = clip.packed();
            // Exactly the music has packed samples; an effect gives null here.
            ASSERT_EQ(packed != nullptr, key >= SoundBank::MENU);
            if (packed) {
                raw += clip.length() * sizeof(std::int16_t);
                held += packed->bytes();
            }
        }
        // The limit is on the sum over the tracks, so a single one may pack less well than to half
        // its size.
        EXPECT_LT(static_cast<double>(held), 0.5 * static_cast<double>(raw));
    }
}
