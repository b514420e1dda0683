#pragma once
// A sound held in memory: mono 16-bit samples at a sample rate, as the synthesiser makes them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string pName, int pSampleRate, std::vector<std::int16_t> pSamples);

    const std::string& name() const { return mName; }
    int sampleRate() const { return mSampleRate; }
    const std::vector<std::int16_t>& samples() const { return mSamples; }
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
    std::vector<std::int16_t> mSamples;
    std::uint64_t mId = 0;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
