/*
 * Renders a sound description into a 16-bit clip, one sample at a time. The description's values
 * are first clamped into range, then turned into segments: one glide when it lists no notes,
 * otherwise one segment for each note. Each sample outside a rest advances a phase by its
 * frequency, reads the wave there and scales it by the envelope and the volume. Phase and noise
 * state run on from segment to segment, while the glide, vibrato and envelope start afresh in
 * each.
 */
#pragma once
// The synthesiser as it rendered before it was made faster, per sample with the maths library: the reference the
// faster renderer's output is held to.

#include "platform/audio/Synthesizer.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace reference {

using namespace engine;

namespace detail {

// Above this the wave folds back on itself at the lowest sample rate.
constexpr float MAX_FREQUENCY = 4000;

// A xorshift generator: the state must not be 0, which the shifts would keep at 0 for good.
struct Noise {
    std::uint32_t state;
    float next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The top 24 bits fit a float exactly and map to -1 up to just under 1: 0 gives -1, 2^23
        // gives 0.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1;
    }
};

inline float clampLogged(float pValue, float pMin, float pMax, const char* pWhat, const std::string& pSound)
{
    // Any non-finite value takes the minimum, even plus infinity; std::clamp would let NaN
    // through.
    const float value = std::isfinite(pValue) ? pValue : pMin;
    const float clamped = std::clamp(value, pMin, pMax);
    // NaN differs from everything, so it is logged too.
    if (clamped != pValue) {
        Log::warning("sound \"" + pSound + "\": " + pWhat + " " + std::to_string(pValue) + " taken as " +
                     std::to_string(clamped));
    }
    return clamped;
}

// One period of the wave at phase 0..1.
inline float wave(Waveform pWaveform, float pPhase, float pDuty, Noise& pNoise)
{
    switch (pWaveform) {
    case Waveform::Sine:
        return std::sin(2 * PI * pPhase);
    case Waveform::Square:
        return pPhase < pDuty ? 1.f : -1.f;
    case Waveform::Triangle:
        // Rises from -1 at phase 0 to 1 at 0.5, then falls back: 0.25 and 0.75 both give 0.
        return pPhase < 0.5f ? 4 * pPhase - 1 : 3 - 4 * pPhase;
    case Waveform::Saw:
        return 2 * pPhase - 1;
    case Waveform::Noise:
        return pNoise.next();
    }
    return 0;
}

struct Segment {
    float startFrequency;
    float endFrequency;
    float duration;
    bool rest;
};

}  // namespace detail

using namespace detail;

inline float envelopeLevel(const Envelope& pEnvelope, float pSeconds, float pLength)
{
    // Written as a negation so that a NaN length is silent too.
    if (!(pLength > 0) || pSeconds < 0 || pSeconds >= pLength) {
        return 0;
    }
    float attack = std::max(0.f, pEnvelope.attack);
    float decay = std::max(0.f, pEnvelope.decay);
    float release = std::max(0.f, pEnvelope.release);
    // A note shorter than its envelope gets every phase shortened alike.
    const float total = attack + decay + release;
    if (total > pLength) {
        // With phases of 0.1, 0.1 and 0.2 s in a 0.2 s note, squeeze is 0.5 and they become 0.05,
        // 0.05 and 0.1 s.
        const float squeeze = pLength / total;
        attack *= squeeze;
        decay *= squeeze;
        release *= squeeze;
    }
    const float sustain = clamp01(pEnvelope.sustain);
    const float untilEnd = pLength - pSeconds;
    float level = sustain;
    // A phase of zero length fails its comparison, so nothing here divides by zero.
    if (pSeconds < attack) {
        level = pSeconds / attack;
    } else if (pSeconds < attack + decay) {
        level = 1 - (1 - sustain) * (pSeconds - attack) / decay;
    }
    if (untilEnd < release) {
        level = std::min(level, sustain * untilEnd / release);
    }
    return level;
}

inline AudioClipRef render(const SoundDescription& pDescription)
{
    const std::string& name = pDescription.name;
    const int rate = static_cast<int>(
        clampLogged(static_cast<float>(pDescription.sampleRate), static_cast<float>(Synthesizer::MIN_SAMPLE_RATE),
                    static_cast<float>(Synthesizer::MAX_SAMPLE_RATE), "sample rate", name));
    const float volume = clampLogged(pDescription.volume, 0, 1, "volume", name);
    const float duty = clampLogged(pDescription.dutyCycle, 0.05f, 0.95f, "duty cycle", name);

    std::vector<Segment> segments;
    if (pDescription.notes.empty()) {
        segments.push_back({clampLogged(pDescription.startFrequency, 0, MAX_FREQUENCY, "start frequency", name),
                            clampLogged(pDescription.endFrequency, 0, MAX_FREQUENCY, "end frequency", name),
                            clampLogged(pDescription.duration, 0, Synthesizer::MAX_SECONDS, "duration", name), false});
    }
    for (const SynthNote& note : pDescription.notes) {
        const float frequency = clampLogged(note.frequency, 0, MAX_FREQUENCY, "note frequency", name);
        // A note at 0 Hz, or clamped to it, is a rest: silence that still takes up its time.
        segments.push_back({frequency, frequency,
                            clampLogged(note.duration, 0, Synthesizer::MAX_SECONDS, "note duration", name),
                            !(frequency > 0)});
    }
    float total = 0;
    for (Segment& segment : segments) {
        // With one second left, a three-second note is cut to one and later notes get no samples.
        segment.duration = std::min(segment.duration, Synthesizer::MAX_SECONDS - total);
        total += segment.duration;
    }

    std::vector<std::int16_t> samples;
    samples.reserve(static_cast<std::size_t>(std::ceil(total * static_cast<float>(rate))));
    // The set low bit keeps the state from being 0; seeds 4 and 5 therefore give the same noise.
    Noise noise{pDescription.seed | 1u};
    const float dt = 1.f / static_cast<float>(rate);
    // Declared outside the loop so that the wave does not jump back to its start at each note.
    double phase = 0;
    for (const Segment& segment : segments) {
        const auto count = static_cast<long long>(std::lround(segment.duration * static_cast<float>(rate)));
        for (long long i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) * dt;
            float value = 0;
            if (!segment.rest) {
                // A glide moves evenly in pitch (exponentially in hertz), as the ear hears it.
                const float along = segment.duration > 0 ? t / segment.duration : 0;
                // At least 1 Hz, since a glide from or to 0 has no usable ratio.
                const float from = std::max(segment.startFrequency, 1.f);
                const float to = std::max(segment.endFrequency, 1.f);
                // A held note (the music's every note) needs no power: pow(1, x) is exactly 1.
                float frequency = from == to ? from : from * std::pow(to / from, along);
                if (pDescription.vibratoDepth != 0) {
                    // The depth counts in semitones: 12 swings the pitch an octave either way.
                    frequency *=
                        std::pow(2.f, pDescription.vibratoDepth / 12 * std::sin(2 * PI * pDescription.vibratoRate * t));
                }
                // At 22050 samples a second, 441 Hz adds 0.02 a sample, so a period takes 50.
                phase = std::fmod(phase + static_cast<double>(frequency) * dt, 1.0);
                value = wave(pDescription.waveform, static_cast<float>(phase), duty, noise) *
                        envelopeLevel(pDescription.envelope, t, segment.duration);
            }
            samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(value * volume, -1.f, 1.f) * 32767)));
        }
    }
    return std::make_shared<AudioClip>(name, rate, std::move(samples));
}

}  // namespace reference
