/*
 * Checks the clips that Synthesizer makes from sound descriptions: that they differ and repeat,
 * keep pitch, timing and envelope, survive bad input, stay close to a reference renderer and come
 * out the same in slices. Tests mostly start from tone(), change a few fields and render. Many
 * checks work on the raw samples, where signChanges() stands in for a frequency meter and
 * compare() measures how far two renders are apart.
 */
#include "platform/audio/Synthesizer.h"

#include "platform/core/Log.h"

#include "support/ReferenceSynthesizer.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Envelope;
using engine::SoundDescription;
using engine::Synthesizer;
using engine::Waveform;

namespace {

// The pitch is steady because start and end are equal; a test makes a glide by changing
// endFrequency alone. Fields not set here keep their defaults, so a test that counts samples sets
// its own rate and envelope. Tests that use notes or noise pass 0 as the frequency.
SoundDescription tone(Waveform pWave, float pFrequency, float pSeconds = 0.25f)
{
    SoundDescription sound;
    sound.name = "tone";
    sound.waveform = pWave;
    sound.startFrequency = pFrequency;
    sound.endFrequency = pFrequency;
    sound.duration = pSeconds;
    return sound;
}

// Looks at neighbouring pairs within pFrom to pTo, the end not included, and stops early if the
// samples run out. Zero counts as positive, so silence gives 0, and {5, -3, 0, 4} gives 2: one
// change into -3 and one out of it.
int signChanges(const std::vector<std::int16_t>& pSamples, std::size_t pFrom, std::size_t pTo)
{
    int changes = 0;
    for (std::size_t i = pFrom + 1; i < pTo && i < pSamples.size(); ++i) {
        if ((pSamples[i - 1] < 0) != (pSamples[i] < 0)) {
            ++changes;
        }
    }
    return changes;
}

}  // namespace

TEST(SynthesizerTest, EveryDescriptionSoundsAndNoTwoAlike)
{
    SoundDescription sweep = tone(Waveform::Sine, 300);
    sweep.endFrequency = 1200;
    SoundDescription melody = tone(Waveform::Triangle, 0);
    melody.notes = {{523.25f, 0.1f}, {0, 0.05f}, {659.25f, 0.1f}};
    SoundDescription noise = tone(Waveform::Noise, 0);
    SoundDescription otherNoise = noise;
    otherNoise.seed = 2;
    SoundDescription vibrato = tone(Waveform::Sine, 440);
    vibrato.vibratoDepth = 1;
    const std::pair<const char*, SoundDescription> sounds[] = {
        {"sine 440", tone(Waveform::Sine, 440)},
        {"square 440", tone(Waveform::Square, 440)},
        {"saw 440", tone(Waveform::Saw, 440)},
        {"sine 880", tone(Waveform::Sine, 880)},
        {"rising sweep", sweep},
        {"melody", melody},
        {"noise", noise},
        {"other noise", otherNoise},
        {"vibrato", vibrato},
    };
    std::vector<engine::AudioClipRef> clips;
    for (const auto& [name, description] : sounds) {
        SCOPED_TRACE(name);
        const auto clip = Synthesizer::render(description);
        EXPECT_FALSE(clip->isSilent());
        EXPECT_GT(clip->peak(), 0.3f);
        EXPECT_LE(clip->peak(), description.volume + 1e-3f);
        // Clips are added in the order of sounds, so index i names the same sound in both. Each
        // new clip meets all earlier ones, so every pair is compared once.
        for (std::size_t i = 0; i < clips.size(); ++i) {
            EXPECT_NE(clip->samples(), clips[i]->samples()) << "same as " << sounds[i].first;
        }
        // The same description always makes the same clip.
        EXPECT_EQ(Synthesizer::render(description)->samples(), clip->samples());
        clips.push_back(clip);
    }
}

TEST(SynthesizerTest, NotesFollowOneAnotherAtTheirPitch)
{
    SoundDescription melody = tone(Waveform::Sine, 0);
    // At this rate the notes fall on whole samples: the first fills 0 to 10000, the rest 10000 to
    // 15000 and the last 15000 to 25000. The flat envelope below keeps both notes at full level
    // right up to their ends.
    melody.sampleRate = 20000;
    melody.envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0};
    melody.notes = {{200, 0.5f}, {0, 0.25f}, {400, 0.5f}};
    const auto clip = Synthesizer::render(melody);
    EXPECT_NEAR(clip->duration(), 1.25f, 1e-4f);
    const auto& samples = clip->samples();
    // A sine crosses zero twice a period.
    EXPECT_NEAR(signChanges(samples, 0, 10000), 200, 2);
    // 400 Hz for half a second is 200 periods, so 400 crossings; the slack of 2 covers the ends of
    // the window.
    EXPECT_NEAR(signChanges(samples, 15000, 25000), 400, 2);
    // An assert rather than an expect, so that a broken rest gives one failure and not thousands.
    for (std::size_t i = 10000; i < 15000; ++i) {
        ASSERT_EQ(samples[i], 0) << "the rest at sample " << i;
    }

    SoundDescription sweep = tone(Waveform::Sine, 100, 1);
    sweep.endFrequency = 400;
    sweep.sampleRate = 20000;
    sweep.envelope = melody.envelope;
    const auto rising = Synthesizer::render(sweep)->samples();
    // Each window is 0.1 s long. A steady 100 Hz would cross about 20 times in it and 400 Hz about
    // 80 times.
    EXPECT_LT(signChanges(rising, 0, 2000), signChanges(rising, 18000, 20000));
}

TEST(SynthesizerTest, EnvelopeRisesHoldsAndEndsAtSilence)
{
    // In a note of 1 s the attack ends at 0.1, the decay at 0.2, and the release starts at 0.8. So
    // 0.15 is half way down from 1 to 0.5, giving 0.75, and 0.9 is half way from 0.5 to 0, giving
    // 0.25. Times before the note or past its end give 0.
    const Envelope envelope{.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
    struct Case {
        float seconds;
        float length;
        float level;
    };
    const Case cases[] = {
        {0, 1, 0},
        {0.05f, 1, 0.5f},
        {0.1f, 1, 1},
        {0.15f, 1, 0.75f},
        {0.5f, 1, 0.5f},
        {0.9f, 1, 0.25f},
        {1, 1, 0},
        {-1, 1, 0},
        {2, 1, 0},
        // A note half its envelope's length halves every phase: half way up its 0.05 s attack.
        {0.025f, 0.2f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " of " << c.length);
        EXPECT_NEAR(Synthesizer::envelopeLevel(envelope, c.seconds, c.length), c.level, 1e-4f);
    }
    const auto clip = Synthesizer::render(tone(Waveform::Square, 440));
    // A bare square wave would end at its full level, so a small last sample shows that the
    // default envelope has closed the sound and it ends without a click.
    EXPECT_LT(std::abs(clip->samples().back()), 200);
}

TEST(SynthesizerTest, BringsABadDescriptionIntoRangeAndSaysSo)
{
    SoundDescription bad = tone(Waveform::Sine, 440);
    bad.volume = std::nanf("");
    bad.duration = -3;
    bad.sampleRate = 1000000;
    engine::LogCapture log;
    const auto silentShort = Synthesizer::render(bad);
    EXPECT_EQ(silentShort->sampleRate(), Synthesizer::MAX_SAMPLE_RATE);
    // A negative duration leaves no samples at all, yet render still returns a clip that can be
    // asked for its rate.
    EXPECT_TRUE(silentShort->samples().empty());
    EXPECT_TRUE(log.contains("sound \"tone\": volume"));
    EXPECT_TRUE(log.contains("duration"));

    // Unlimited, this would be 8e12 samples. The low rate keeps the clip small even at the longest
    // length allowed.
    SoundDescription huge = tone(Waveform::Noise, 0, 1e9f);
    huge.sampleRate = 8000;
    EXPECT_NEAR(Synthesizer::render(huge)->duration(), Synthesizer::MAX_SECONDS, 1e-3f);
}

namespace {

// How one render stands against another: the largest difference of a sample, and the signal to the difference in
// decibels (infinite when they are the same).
struct Likeness {
    int largest = 0;
    double decibels = 0;
};

// The shorter render is padded with zeros, so missing samples count as differences. For {100, 100}
// against {101, 99} the largest difference is 1, the signal is 20000 and the noise 2, which makes
// 40 dB.
Likeness compare(const std::vector<std::int16_t>& pReference, const std::vector<std::int16_t>& pOther)
{
    Likeness likeness;
    double signal = 0;
    double noise = 0;
    for (std::size_t i = 0; i < std::max(pReference.size(), pOther.size()); ++i) {
        const int a = i < pReference.size() ? pReference[i] : 0;
        const int b = i < pOther.size() ? pOther[i] : 0;
        likeness.largest = std::max(likeness.largest, std::abs(a - b));
        signal += static_cast<double>(a) * a;
        // The cast comes before the product because a difference can reach 65535, whose square
        // does not fit in a 32-bit int.
        noise += static_cast<double>(a - b) * (a - b);
    }
    // Equal renders have no noise to divide by, so they get infinity, which passes any lower
    // limit.
    likeness.decibels = noise == 0 ? INFINITY : 10 * std::log10(signal / noise);
    return likeness;
}

}  // namespace

TEST(SynthesizerTest, RendersAsThePerSampleRendererDidWithinTwoStepsAndSixtyDecibels)
{
    SoundDescription glide = tone(Waveform::Sine, 200, 0.8f);
    glide.endFrequency = 1800;
    SoundDescription squareGlide = tone(Waveform::Square, 900, 0.5f);
    squareGlide.endFrequency = 150;
    squareGlide.dutyCycle = 0.3f;
    SoundDescription vibrato = tone(Waveform::Triangle, 330, 1.5f);
    vibrato.vibratoDepth = 0.8f;
    vibrato.vibratoRate = 5;
    SoundDescription squareVibrato = tone(Waveform::Square, 520, 0.6f);
    squareVibrato.vibratoDepth = 1.5f;
    SoundDescription melody = tone(Waveform::Sine, 0);
    // The 0.02 s note is far shorter than the 0.42 s its envelope asks for, so it covers the
    // squeezing of the phases; the 2 s note covers a long sustain.
    melody.notes = {{261.63f, 0.3f}, {0, 0.1f}, {329.63f, 0.02f}, {392, 0.45f}, {523.25f, 2}};
    melody.envelope = {.attack = 0.02f, .decay = 0.1f, .sustain = 0.6f, .release = 0.3f};
    SoundDescription plucked = melody;
    plucked.waveform = Waveform::Saw;
    // Starts at full level and falls to nothing in 0.05 s, so the rest of each longer note is
    // silent.
    plucked.envelope = {.attack = 0, .decay = 0.05f, .sustain = 0, .release = 0};
    SoundDescription noise = tone(Waveform::Noise, 0, 0.7f);
    noise.seed = 77;
    // Just below 4000 Hz, half the sample rate, where a period has barely two samples.
    SoundDescription otherRate = tone(Waveform::Triangle, 3999, 0.4f);
    otherRate.sampleRate = 8000;
    // Music at a sound device's rate.
    SoundDescription deviceRate = melody;
    deviceRate.waveform = Waveform::Triangle;
    deviceRate.sampleRate = 44100;
    deviceRate.vibratoDepth = 0.1f;
    deviceRate.vibratoRate = 5;
    SoundDescription loud = tone(Waveform::Square, 110, 0.3f);
    // Full volume with a flat envelope holds the samples at the ends of their range, where
    // clipping or rounding would show.
    loud.volume = 1;
    loud.envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0};
    const std::pair<const char*, SoundDescription> sounds[] = {
        {"sine", tone(Waveform::Sine, 440)},
        {"square", tone(Waveform::Square, 440)},
        {"saw", tone(Waveform::Saw, 97)},
        {"rising sine glide", glide},
        {"falling square glide", squareGlide},
        {"triangle vibrato", vibrato},
        {"square vibrato", squareVibrato},
        {"melody with a rest and a squeezed note", melody},
        {"plucked saw", plucked},
        {"noise", noise},
        {"8 kHz near the top", otherRate},
        {"44.1 kHz melody with vibrato", deviceRate},
        {"48 kHz sine melody",
         [&] {
             SoundDescription sine = melody;
             sine.sampleRate = 48000;
             return sine;
         }()},
        {"full scale", loud},
    };
    for (const auto& [name, description] : sounds) {
        SCOPED_TRACE(name);
        const auto reference = reference::render(description)->samples();
        const auto clip = Synthesizer::render(description);
        // Checked first because compare() would pad a shorter render instead of refusing it.
        ASSERT_EQ(clip->samples().size(), reference.size());
        const Likeness likeness = compare(reference, clip->samples());
        // The two limits catch different faults: this one a single stray sample, the next many
        // small errors that add up. 60 dB means the error has at most a millionth of the signal's
        // power.
        EXPECT_LE(likeness.largest, 2);
        EXPECT_GE(likeness.decibels, 60);
    }
}

TEST(SynthesizerTest, ASoundRenderedInSlicesIsTheWholeRender)
{
    SoundDescription melody = tone(Waveform::Square, 0);
    melody.notes = {{440, 0.13f}, {0, 0.05f}, {660, 0.2f}, {550, 0.07f}};
    melody.vibratoDepth = 0.5f;
    const auto whole = Synthesizer::render(melody)->samples();
    // One sample at a time, two sizes that cut across notes, and everything in one call.
    for (const std::size_t slice : {std::size_t{1}, std::size_t{63}, std::size_t{1000}, whole.size()}) {
        SCOPED_TRACE(slice);
        Synthesizer synthesizer(melody);
        ASSERT_EQ(synthesizer.length(), whole.size());
        std::vector<std::int16_t> pieces;
        std::vector<std::int16_t> buffer(slice);
        while (!synthesizer.finished()) {
            const std::size_t made = synthesizer.renderNext(buffer);
            // Without this the loop would never end if renderNext made nothing while finished()
            // stayed false.
            ASSERT_GT(made, 0u);
            // The last slice may be only partly filled, and the rest of the buffer still holds
            // older samples.
            pieces.insert(pieces.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(made));
        }
        EXPECT_EQ(pieces, whole);
        EXPECT_EQ(synthesizer.renderNext(buffer), 0u) << "nothing after the end";
    }
}
