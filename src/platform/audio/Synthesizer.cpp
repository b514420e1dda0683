#include "platform/audio/Synthesizer.h"

#include "platform/core/Log.h"
#include "platform/core/Math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// Above this the wave folds back on itself at the lowest sample rate.
constexpr float MAX_FREQUENCY = 4000;
// Envelopes and glides are worked out at the ends of a block and stepped evenly within it.
constexpr std::size_t BLOCK = 64;
// A vibrato is worked out this often within a block and stepped evenly between.
constexpr std::size_t VIBRATO_STEP = 8;

std::uint32_t nextNoise(std::uint32_t& pState)
{
    pState ^= pState << 13;
    pState ^= pState >> 17;
    pState ^= pState << 5;
    return pState;
}

float noiseValue(std::uint32_t pState)
{
    return static_cast<float>(pState >> 8) / static_cast<float>(1u << 23) - 1;
}

float clampLogged(float pValue, float pMin, float pMax, const char* pWhat, const std::string& pSound)
{
    const float value = std::isfinite(pValue) ? pValue : pMin;
    const float clamped = std::clamp(value, pMin, pMax);
    if (clamped != pValue) {
        Log::warning("sound \"" + pSound + "\": " + pWhat + " " + std::to_string(pValue) + " taken as " +
                     std::to_string(clamped));
    }
    return clamped;
}

// sin(2 pi p) for p in 0..1, within a millionth: a quarter period by its series, the rest by symmetry, without a
// branch so that a block of samples is worked out several at a time.
inline float sinePeriod(float pPhase)
{
    // sin(2 pi p) = -sin(2 pi u) for u = p - 1/2, and sin(2 pi u) = sign(u) sin(2 pi w) with w the distance of |u|
    // to the nearest multiple of 1/2, at most 1/4.
    const float u = pPhase - 0.5f;
    const float w = 0.25f - std::fabs(0.25f - std::fabs(u));
    const float x = 2 * PI * w;
    const float x2 = x * x;
    const float series =
        1 + x2 * (-1.f / 6 + x2 * (1.f / 120 + x2 * (-1.f / 5040 + x2 * (1.f / 362880 + x2 * (-1.f / 39916800)))));
    return -std::copysign(x * series, u);
}

// Rounds half away from zero, as lround does, without the library call or a branch, and holds the result to
// full scale. The clamp is on the integer, which the compiler does several samples at a time (a float one it
// may not reorder): a voice's value never strays far enough out of -1..1 to overflow an int.
inline std::int16_t toSample(float pValue)
{
    const float scaled = pValue * 32767;
    const int rounded = static_cast<int>(scaled + std::copysign(0.5f, scaled));
    return static_cast<std::int16_t>(std::min(std::max(rounded, -32767), 32767));
}

// 2 to the power pExponent, as std::pow(2.f, pExponent) gives it: exp2 is the same function at a third of the cost,
// and gives the very same float for every exponent within +-1/2 (checked one by one), six semitones of vibrato.
inline float twoTo(float pExponent)
{
    return std::fabs(pExponent) <= 0.5f ? std::exp2(pExponent) : std::pow(2.f, pExponent);
}

// An envelope with its phases fitted into one note, as envelopeLevel fits them.
struct NoteEnvelope {
    float attack;
    float decay;
    float release;
    float sustain;
    float length;

    NoteEnvelope(const Envelope& pEnvelope, float pLength)
        : attack(std::max(0.f, pEnvelope.attack)), decay(std::max(0.f, pEnvelope.decay)),
          release(std::max(0.f, pEnvelope.release)), sustain(clamp01(pEnvelope.sustain)), length(pLength)
    {
        // A note shorter than its envelope gets every phase shortened alike.
        const float total = attack + decay + release;
        if (total > pLength) {
            const float squeeze = pLength / total;
            attack *= squeeze;
            decay *= squeeze;
            release *= squeeze;
        }
    }

    float level(float pSeconds) const
    {
        if (!(length > 0) || pSeconds < 0 || pSeconds >= length) {
            return 0;
        }
        const float untilEnd = length - pSeconds;
        float value = sustain;
        if (pSeconds < attack) {
            value = pSeconds / attack;
        } else if (pSeconds < attack + decay) {
            value = 1 - (1 - sustain) * (pSeconds - attack) / decay;
        }
        if (untilEnd < release) {
            value = std::min(value, sustain * untilEnd / release);
        }
        return value;
    }

    // No phase begins or ends after pFrom up to and including pTo: the level is a straight line between them.
    bool straightBetween(float pFrom, float pTo) const
    {
        const float corners[] = {attack, attack + decay, length - release, length};
        return std::none_of(std::begin(corners), std::end(corners),
                            [&](float pCorner) { return pCorner > pFrom && pCorner <= pTo; });
    }
};

}  // namespace

float Synthesizer::envelopeLevel(const Envelope& pEnvelope, float pSeconds, float pLength)
{
    return NoteEnvelope(pEnvelope, pLength).level(pSeconds);
}

Synthesizer::Synthesizer(const SoundDescription& pDescription)
{
    const std::string& name = pDescription.name;
    mRate =
        static_cast<int>(clampLogged(static_cast<float>(pDescription.sampleRate), static_cast<float>(MIN_SAMPLE_RATE),
                                     static_cast<float>(MAX_SAMPLE_RATE), "sample rate", name));
    mVolume = clampLogged(pDescription.volume, 0, 1, "volume", name);
    mDuty = clampLogged(pDescription.dutyCycle, 0.05f, 0.95f, "duty cycle", name);
    mWaveform = pDescription.waveform;
    mEnvelope = pDescription.envelope;
    mVibratoDepth = pDescription.vibratoDepth;
    mVibratoRate = pDescription.vibratoRate;
    mNoise = pDescription.seed | 1u;
    mDt = 1.f / static_cast<float>(mRate);

    if (pDescription.notes.empty()) {
        mSegments.push_back({clampLogged(pDescription.startFrequency, 0, MAX_FREQUENCY, "start frequency", name),
                             clampLogged(pDescription.endFrequency, 0, MAX_FREQUENCY, "end frequency", name),
                             clampLogged(pDescription.duration, 0, MAX_SECONDS, "duration", name), false, 0});
    }
    for (const SynthNote& note : pDescription.notes) {
        const float frequency = clampLogged(note.frequency, 0, MAX_FREQUENCY, "note frequency", name);
        mSegments.push_back({frequency, frequency, clampLogged(note.duration, 0, MAX_SECONDS, "note duration", name),
                             !(frequency > 0), 0});
    }
    float total = 0;
    for (Segment& segment : mSegments) {
        segment.duration = std::min(segment.duration, MAX_SECONDS - total);
        total += segment.duration;
        segment.count = static_cast<std::size_t>(std::lround(segment.duration * static_cast<float>(mRate)));
        mLength += segment.count;
    }
}

void Synthesizer::renderSegment(const Segment& pSegment, std::size_t pFrom, std::span<std::int16_t> pOut)
{
    if (pSegment.rest) {
        std::fill(pOut.begin(), pOut.end(), std::int16_t{0});
        return;
    }
    const NoteEnvelope envelope(mEnvelope, pSegment.duration);
    const float from = std::max(pSegment.startFrequency, 1.f);
    const float to = std::max(pSegment.endFrequency, 1.f);
    const bool glides = from != to;
    const bool vibrato = mVibratoDepth != 0;
    const bool continuous = mWaveform == Waveform::Sine || mWaveform == Waveform::Triangle;
    const auto timeAt = [this](std::size_t pSample) { return static_cast<float>(pSample) * mDt; };
    // A glide moves evenly in pitch (exponentially in hertz), as the ear hears it.
    const auto glideAt = [&](float pSeconds) {
        const float along = pSegment.duration > 0 ? pSeconds / pSegment.duration : 0;
        return from * std::pow(to / from, along);
    };
    const double dt = mDt;
    std::array<float, BLOCK> levels;
    std::array<double, BLOCK> steps;
    std::array<float, BLOCK> phases;
    // Blocks are whole multiples of BLOCK into the note and worked out whole, so a render in slices is the whole
    // render.
    for (std::size_t start = 0, count = 0; start < pOut.size(); start += count) {
        const std::size_t first = pFrom + start;
        const std::size_t blockStart = first - first % BLOCK;
        const std::size_t blockLast = std::min(blockStart + BLOCK, pSegment.count) - 1;
        const std::size_t skip = first - blockStart;
        count = std::min(BLOCK - skip, pOut.size() - start);
        const float t0 = timeAt(blockStart);
        const float t1 = timeAt(blockLast);
        const auto span = static_cast<float>(blockLast - blockStart);
        if (blockLast > blockStart && envelope.straightBetween(t0, t1)) {
            const float l0 = envelope.level(t0);
            const float slope = (envelope.level(t1) - l0) / span;
            for (std::size_t k = 0; k < count; ++k) {
                levels[k] = l0 + slope * static_cast<float>(static_cast<int>(skip + k));
            }
        } else {
            for (std::size_t k = 0; k < count; ++k) {
                levels[k] = envelope.level(timeAt(first + k));
            }
        }
        if (glides) {
            const double f0 = glideAt(t0);
            const double ratio = blockLast > blockStart
                                     ? std::pow(static_cast<double>(glideAt(t1)) / f0, 1.0 / static_cast<double>(span))
                                     : 1;
            double frequency = f0;
            for (std::size_t k = 0; k < skip; ++k) {
                frequency *= ratio;
            }
            for (std::size_t k = 0; k < count; ++k) {
                steps[k] = frequency * dt;
                frequency *= ratio;
            }
        } else {
            std::fill_n(steps.begin(), count, static_cast<double>(from) * dt);
        }
        const auto vibratoAt = [&](std::size_t pSample) {
            return twoTo(mVibratoDepth / 12 * std::sin(2 * PI * mVibratoRate * timeAt(pSample)));
        };
        if (vibrato && continuous) {
            // A wave without jumps follows a phase a hair off the old render's within its tolerance: the vibrato
            // worked out every VIBRATO_STEP samples of the block and straight between.
            for (std::size_t k = 0; k < count;) {
                const std::size_t inBlock = skip + k;
                const std::size_t knot = blockStart + inBlock - inBlock % VIBRATO_STEP;
                const std::size_t next = std::min(knot + VIBRATO_STEP, blockLast);
                const float v0 = vibratoAt(knot);
                const float slope = next > knot ? (vibratoAt(next) - v0) / static_cast<float>(next - knot) : 0;
                for (; k < count && blockStart + skip + k < knot + VIBRATO_STEP; ++k) {
                    const float along = static_cast<float>(blockStart + skip + k - knot);
                    const float frequency = glides ? static_cast<float>(steps[k] / dt) : from;
                    steps[k] = static_cast<double>(frequency * (v0 + slope * along)) * dt;
                }
            }
        } else if (vibrato) {
            // Worked out per sample as before: a square or saw wave flips where its phase wraps, so its phase
            // must not drift from the old render's by even a rounding.
            for (std::size_t k = 0; k < count; ++k) {
                const float frequency = glides ? static_cast<float>(steps[k] / dt) : from;
                steps[k] = static_cast<double>(frequency * vibratoAt(first + k)) * dt;
            }
        }
        if (!glides && !vibrato) {
            // One step all along: each phase from the block's first, several at a time, so that where a slice
            // ends makes no difference.
            if (skip == 0) {
                mBlockPhase = mPhase;
            }
            const double step = steps[0];
            const double base = mBlockPhase;
            for (std::size_t k = 0; k < count; ++k) {
                const double phase = base + static_cast<double>(static_cast<int>(skip + k + 1)) * step;
                phases[k] = static_cast<float>(phase - static_cast<double>(static_cast<int>(phase)));
            }
            const double last = base + static_cast<double>(skip + count) * step;
            mPhase = last - static_cast<double>(static_cast<int>(last));
        } else {
            for (std::size_t k = 0; k < count; ++k) {
                mPhase += steps[k];
                mPhase -= mPhase >= 1 ? 1.0 : 0.0;
                phases[k] = static_cast<float>(mPhase);
            }
        }
        // One loop a waveform, each simple enough to run several samples at once.
        std::int16_t* out = pOut.data() + start;
        const auto fill = [&](auto pWave) {
            for (std::size_t k = 0; k < count; ++k) {
                out[k] = toSample(pWave(phases[k]) * levels[k] * mVolume);
            }
        };
        switch (mWaveform) {
        case Waveform::Sine:
            fill([](float pPhase) { return sinePeriod(pPhase); });
            break;
        case Waveform::Square:
            fill([duty = mDuty](float pPhase) { return pPhase < duty ? 1.f : -1.f; });
            break;
        case Waveform::Triangle:
            fill([](float pPhase) { return pPhase < 0.5f ? 4 * pPhase - 1 : 3 - 4 * pPhase; });
            break;
        case Waveform::Saw:
            fill([](float pPhase) { return 2 * pPhase - 1; });
            break;
        case Waveform::Noise:
            fill([this](float) { return noiseValue(nextNoise(mNoise)); });
            break;
        }
    }
}

std::size_t Synthesizer::renderNext(std::span<std::int16_t> pOut)
{
    std::size_t written = 0;
    while (written < pOut.size() && mSegment < mSegments.size()) {
        const Segment& segment = mSegments[mSegment];
        const std::size_t count = std::min(segment.count - mInSegment, pOut.size() - written);
        renderSegment(segment, mInSegment, pOut.subspan(written, count));
        written += count;
        mInSegment += count;
        if (mInSegment >= segment.count) {
            ++mSegment;
            mInSegment = 0;
        }
    }
    mRendered += written;
    return written;
}

AudioClipRef Synthesizer::render(const SoundDescription& pDescription)
{
    Synthesizer synthesizer(pDescription);
    std::vector<std::int16_t> samples(synthesizer.length());
    synthesizer.renderNext(samples);
    return std::make_shared<AudioClip>(pDescription.name, synthesizer.sampleRate(), std::move(samples));
}

}  // namespace engine
