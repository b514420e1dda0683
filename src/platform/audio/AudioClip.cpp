#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

std::uint64_t nextClipId()
{
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

AudioClip::AudioClip(std::string pName, int pSampleRate, std::vector<std::int16_t> pSamples)
    : mName(std::move(pName)), mSampleRate(std::max(1, pSampleRate)), mSamples(std::move(pSamples)), mId(nextClipId())
{
}

float AudioClip::duration() const
{
    return static_cast<float>(mSamples.size()) / static_cast<float>(mSampleRate);
}

float AudioClip::peak() const
{
    int loudest = 0;
    for (const std::int16_t sample : mSamples) {
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    return std::min(1.f, static_cast<float>(loudest) / 32767.f);
}

}  // namespace engine
