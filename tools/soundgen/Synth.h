#pragma once
#include <cstdint>
#include <vector>

namespace tools::sound {

using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One voice of a sound: a waveform gliding from one pitch to another under a fast attack and an
// exponential fade. For noise the two frequencies are the sweep of its low-pass filter instead.
struct Tone {
    Wave wave = Wave::Sine;
    float startHz = 440;
    float endHz = 440;
    float delay = 0;      // seconds after the start of the sound
    float length = 0.2f;  // seconds
    float attack = 0.004f;
    float decay = 4;  // the level falls by e^-decay over the length
    float gain = 1;
    float vibratoHz = 0;
    float vibratoSemitones = 0;
    float lowpassHz = 0;   // 0 leaves the tone unfiltered
    float highpassHz = 0;  // 0 leaves the tone unfiltered
};

// Adds the tone into `out` starting at `at` seconds. With `wrap`, samples past the end continue at the
// start, so a looping track has no seam.
void MixTone(Samples& out, const Tone& tone, double at, bool wrap, uint32_t seed);
// A plucked string (Karplus-Strong): warm and cheap, for arpeggios.
void MixPluck(Samples& out, float hz, double at, float length, float gain, bool wrap, uint32_t seed);

// Renders tones into a buffer just long enough for them.
Samples Render(const std::vector<Tone>& tones, uint32_t seed);

// A feedback echo run twice round a loop, so the echoes of its end land on its start.
void LoopEcho(Samples& loop, float seconds, float feedback, float mix);
// Soft-clips and scales so the loudest sample has magnitude `peak`.
void Master(Samples& samples, float peak);

float MidiHz(int note);

}  // namespace tools::sound
