#pragma once
// Makes clips from sound descriptions, headless and the same on every machine, so the game's sounds need no
// recorded files. A sound can be rendered whole, or a run of samples at a time so that a long one is spread over
// several frames.

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundDescription.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Synthesizer {
public:
    // Values outside their ranges are brought into them (and logged), so a bad description still gives a sound.
    explicit Synthesizer(const SoundDescription& pDescription);

    // Samples in the whole sound, and how many are made so far.
    std::size_t length() const { return mLength; }
    std::size_t rendered() const { return mRendered; }
    bool finished() const { return mRendered >= mLength; }
    int sampleRate() const { return mRate; }
    // The next samples into pOut, as many as fit and are left; returns how many were written.
    std::size_t renderNext(std::span<std::int16_t> pOut);

    static AudioClipRef render(const SoundDescription& pDescription);
    // The envelope's level pSeconds into a note of pLength seconds.
    static float envelopeLevel(const Envelope& pEnvelope, float pSeconds, float pLength);

    static constexpr float MAX_SECONDS = 120;
    static constexpr int MIN_SAMPLE_RATE = 8000;
    static constexpr int MAX_SAMPLE_RATE = 48000;

private:
    struct Segment {
        float startFrequency;
        float endFrequency;
        float duration;
        bool rest;
        std::size_t count;
    };
    // Renders samples [pFrom, pFrom + pOut.size()) of the current segment.
    void renderSegment(const Segment& pSegment, std::size_t pFrom, std::span<std::int16_t> pOut);

    Envelope mEnvelope;
    Waveform mWaveform = Waveform::Sine;
    float mVolume = 1;
    float mDuty = 0.5f;
    float mVibratoDepth = 0;
    float mVibratoRate = 0;
    int mRate = 22050;
    float mDt = 0;
    std::vector<Segment> mSegments;
    std::size_t mLength = 0;
    std::size_t mRendered = 0;
    std::size_t mSegment = 0;
    std::size_t mInSegment = 0;
    double mPhase = 0;
    // The phase where the block being rendered began.
    double mBlockPhase = 0;
    std::uint32_t mNoise = 1;
};

}  // namespace engine
