/*
 * Checks that packed audio gives back exactly the samples it was made from, both at once and in
 * runs, and that a clip built on packed samples answers like a plain one. The first test walks the
 * table made by signals(), which mixes synthesised tones with extreme and random data. The second
 * builds two clips from the same samples and compares them.
 */
#include "platform/audio/PackedSamples.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/Synthesizer.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using engine::PackedSamples;

namespace {

std::vector<std::int16_t> synthesised(engine::Waveform pWave, float pSeconds, int pRate)
{
    engine::SoundDescription sound;
    sound.name = "voice";
    sound.waveform = pWave;
    // The parts add up to pSeconds, and the middle one, at frequency 0, is a rest. One second
    // gives notes of 1/3 s and 1/2 s around 1/6 s of silence, so one signal holds both sound and
    // quiet.
    sound.notes = {{220, pSeconds / 3}, {0, pSeconds / 6}, {330, pSeconds / 2}};
    sound.sampleRate = pRate;
    return engine::Synthesizer::render(sound)->samples();
}

struct Signal {
    std::string name;
    std::vector<std::int16_t> samples;
    // Raw bytes over packed ones at least this; 0 when the signal cannot be packed smaller.
    double ratio;
};

std::vector<Signal> signals()
{
    constexpr std::int16_t LOW = std::numeric_limits<std::int16_t>::min();
    constexpr std::int16_t HIGH = std::numeric_limits<std::int16_t>::max();
    std::vector<Signal> out = {
        {"nothing", {}, 0},
        {"one sample", {-5}, 0},
        {"silence past a block", std::vector<std::int16_t>(PackedSamples::BLOCK + 3, 0), 8},
        {"the widest jumps, each way", {}, 0},
        {"a sine", synthesised(engine::Waveform::Sine, 1, 44100), 4},
        {"a square", synthesised(engine::Waveform::Square, 1, 44100), 1.4},
        {"a saw at 22 kHz", synthesised(engine::Waveform::Saw, 0.7f, 22050), 1.3},
        {"noise", synthesised(engine::Waveform::Noise, 0.5f, 44100), 0},
        {"random words", {}, 0},
    };
    for (int i = 0; i < 3000; ++i) {
        // Neighbours can differ by 65535, which does not fit in 16 bits: i = 0 gives LOW, HIGH and
        // i = 1 gives HIGH, LOW. The indexes 3 here and 8 below are places in the list above, so a
        // new entry before them must shift them.
        out[3].samples.push_back(i % 3 == 0 ? LOW : HIGH);
        out[3].samples.push_back(i % 7 == 0 ? HIGH : LOW);
    }
    engine::Random::seed(11);
    for (int i = 0; i < 5000; ++i) {
        // HIGH + 1 is computed as an int, so 32768 does not wrap.
        out[8].samples.push_back(static_cast<std::int16_t>(engine::Random::range(LOW, HIGH + 1)));
    }
    return out;
}

}  // namespace

TEST(PackedSamplesTest, GivesBackEverySampleInRunsOfAnyLength)
{
    for (const Signal& signal : signals()) {
        SCOPED_TRACE(signal.name);
        const PackedSamples packed(signal.samples);
        EXPECT_EQ(packed.size(), signal.samples.size());
        EXPECT_EQ(packed.unpacked(), signal.samples);
        if (signal.ratio > 0) {
            EXPECT_GE(static_cast<double>(signal.samples.size() * 2) / static_cast<double>(packed.bytes()),
                      signal.ratio);
        }
        // Odd runs that end inside blocks, read twice over from the start.
        PackedSamples::Reader reader(packed);
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<std::int16_t> read;
            std::vector<std::int16_t> run(333);
            // A run of 0 ends the loop. Only the first got values are new, as a last run may be
            // short: 6000 samples leave 6 after 18 full runs of 333.
            while (const std::size_t got = reader.read(run)) {
                read.insert(read.end(), run.begin(), run.begin() + static_cast<std::ptrdiff_t>(got));
            }
            EXPECT_TRUE(reader.finished());
            EXPECT_EQ(read, signal.samples) << "pass " << pass;
            reader.restart();
        }
    }
}

TEST(PackedSamplesTest, APackedClipIsTheClipItWasMadeFrom)
{
    const std::vector<std::int16_t> samples = synthesised(engine::Waveform::Triangle, 0.6f, 44100);
    const engine::AudioClip plain("plain", 44100, samples);
    const engine::AudioClip packed("packed", 44100, PackedSamples(samples));
    ASSERT_NE(packed.packed(), nullptr);
    EXPECT_EQ(plain.packed(), nullptr);
    EXPECT_EQ(packed.length(), plain.length());
    EXPECT_FLOAT_EQ(packed.duration(), plain.duration());
    EXPECT_FLOAT_EQ(packed.peak(), plain.peak());
    EXPECT_EQ(packed.samples(), samples);
}
