#pragma once
// A sound held in memory: mono 16-bit samples at a sample rate, as the synthesiser makes them, as they are or
// packed (long music, read back as it plays).

#include "platform/audio/PackedSamples.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string pName, int pSampleRate, std::vector<std::int16_t> pSamples);
    AudioClip(std::string pName, int pSampleRate, PackedSamples pPacked);

    const std::string& name() const { return mName; }
    int sampleRate() const { return mSampleRate; }
    // A packed clip unpacks them at the first call and keeps them: a player reads it through packed() instead.
    const std::vector<std::int16_t>& samples() const;
    const PackedSamples* packed() const { return mPacked ? &*mPacked : nullptr; }
    std::size_t length() const { return mPacked ? mPacked->size() : mSamples.size(); }
    // Seconds at pitch 1.
    float duration() const;
    // The loudest sample, 0 to 1.
    float peak() const;
    bool isSilent() const { return peak() == 0; }
    // Unique for the run, so a backend can keep converted copies without confusing two clips.
    std::uint64_t id() const { return mId; }

private:
    std::string mName;
    int mSampleRate = 22050;
    mutable std::vector<std::int16_t> mSamples;
    std::optional<PackedSamples> mPacked;
    std::uint64_t mId = 0;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
