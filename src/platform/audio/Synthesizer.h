#pragma once
// Makes clips from sound descriptions, headless and the same on every machine, so the game's sounds need no
// recorded files.

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundDescription.h"

namespace engine {

class Synthesizer {
public:
    // Values outside their ranges are brought into them (and logged), so a bad description still gives a sound.
    static AudioClipRef render(const SoundDescription& pDescription);
    // The envelope's level pSeconds into a note of pLength seconds.
    static float envelopeLevel(const Envelope& pEnvelope, float pSeconds, float pLength);

    static constexpr float MAX_SECONDS = 120;
    static constexpr int MIN_SAMPLE_RATE = 8000;
    static constexpr int MAX_SAMPLE_RATE = 48000;
};

}  // namespace engine
