#pragma once
// How a synthesised sound is made: a waveform, a run of notes or one frequency sweep, an envelope and a volume.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release in seconds; sustain is the level held between decay and release (0 to 1). Each note
// takes its release from its own length, so a note never rings past its end.
struct Envelope {
    float attack = 0.01f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.1f;
};

struct SynthNote {
    float frequency = 440;  // hertz; 0 rests
    float duration = 0.2f;  // seconds
};

struct SoundDescription {
    std::string name{};
    Waveform waveform = Waveform::Sine;
    // Played one after another. Without notes the sound is one tone of `duration` gliding from startFrequency to
    // endFrequency.
    std::vector<SynthNote> notes{};
    float startFrequency = 440;
    float endFrequency = 440;
    float duration = 0.3f;
    Envelope envelope{};
    float volume = 0.8f;     // of full scale, 0 to 1
    float dutyCycle = 0.5f;  // the square wave's high part, 0.05 to 0.95
    float vibratoDepth = 0;  // in semitones
    float vibratoRate = 6;   // hertz
    std::uint32_t seed = 1;  // for noise: one seed, one sound
    int sampleRate = 22050;
};

}  // namespace engine
