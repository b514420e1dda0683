/*
 * Holds a clip as plain or packed samples and answers length, duration and peak from whichever
 * form it has.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

namespace engine {

namespace {

// Counting starts at 1, so no clip gets the id 0.
std::uint64_t nextClipId()
{
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

// A rate below 1 is raised to 1, which keeps duration() from dividing by zero.
AudioClip::AudioClip(std::string pName, int pSampleRate, std::vector<std::int16_t> pSamples)
    : mName(std::move(pName)), mSampleRate(std::max(1, pSampleRate)), mSamples(std::move(pSamples)), mId(nextClipId())
{
}

AudioClip::AudioClip(std::string pName, int pSampleRate, PackedSamples pPacked)
    : mName(std::move(pName)), mSampleRate(std::max(1, pSampleRate)), mPacked(std::move(pPacked)), mId(nextClipId())
{
}

const std::vector<std::int16_t>& AudioClip::samples() const
{
    // The sizes differ only before the first unpacking. An empty packed clip matches at once.
    if (mPacked && mSamples.size() != mPacked->size()) {
        mSamples = mPacked->unpacked();
    }
    return mSamples;
}

float AudioClip::duration() const
{
    return static_cast<float>(length()) / static_cast<float>(mSampleRate);
}

float AudioClip::peak() const
{
    int loudest = 0;
    const auto heard = [&loudest](std::span<const std::int16_t> pSamples) {
        for (const std::int16_t sample : pSamples) {
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        }
    };
    if (mPacked && mSamples.empty()) {
        // Read through, so that asking does not keep the samples unpacked.
        std::array<std::int16_t, PackedSamples::BLOCK> run{};
        PackedSamples::Reader reader(*mPacked);
        while (const std::size_t count = reader.read(run)) {
            heard(std::span(run.data(), count));
        }
    } else {
        heard(mSamples);
    }
    // The sample -32768 has magnitude 32768, just above the divisor, so the result is capped at 1.
    return std::min(1.f, static_cast<float>(loudest) / 32767.f);
}

}  // namespace engine
