/*
 * Builds mono sound from formulas, in floating-point sample buffers. MixTone and MixPluck add one
 * voice at a time into a buffer the caller owns, so voices overlap by plain addition and may
 * exceed 1 until Master brings the sum back in range. Render sizes a buffer for a list of tones
 * and mixes them, while LoopEcho works in place on a finished loop. Noise comes from a generator
 * seeded by the caller, so the same input gives the same samples on each run.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/common/Xorshift32.h"
#include "tools/soundgen/SoundEvents.h"

namespace tools::sound {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kRelease = 0.006;  // seconds of fade at the very end, so no tone ends in a click

// The coefficient of a one-pole low-pass filter, which moves its state this share of the way to
// the input at each sample. A cutoff of 1000 Hz gives about 0.133; higher cutoffs approach 1,
// which lets the input through unchanged.
float Alpha(double hz) {
    return static_cast<float>(1.0 - std::exp(-kTwoPi * hz / kSampleRate));
}

// The phase counts cycles, not radians, and only its fraction matters: 2.25 reads the wave at a
// quarter of its period. Noise has no phase, so MixTone makes it itself and never asks for it
// here.
float Oscillator(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(kTwoPi * p));
        case Wave::Triangle:
            return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
        case Wave::Square:
            return p < 0.5 ? 0.7f : -0.7f;
        case Wave::Saw:
            return static_cast<float>(2 * p - 1) * 0.8f;
        case Wave::Noise:
            return 0;
    }
    return 0;
}

// Without wrap, a sample outside the buffer is dropped. With it, the remainder is taken twice
// because % keeps the sign of a negative index: in a buffer of 10, index -1 becomes 9 and 12
// becomes 2. The buffer must not be empty then.
void Put(Samples& out, long index, float value, bool wrap) {
    const long size = static_cast<long>(out.size());
    if (wrap) index = ((index % size) + size) % size;
    if (index >= 0 && index < size) out[static_cast<size_t>(index)] += value;
}

}  // namespace

// Equal temperament around note 69 at 440 Hz: twelve notes lower, note 57 gives 220 Hz.
float MidiHz(int note) {
    return static_cast<float>(440.0 * std::pow(2.0, (note - 69) / 12.0));
}

void MixTone(Samples& out, const Tone& tone, double at, bool wrap, uint32_t seed) {
    Xorshift32 noise(seed);
    const long start = std::lround((at + tone.delay) * kSampleRate);
    const long count = std::lround(tone.length * kSampleRate);
    // The glide is exponential: the pitch is multiplied by the same step every sample.
    const double step = std::pow(static_cast<double>(tone.endHz) / tone.startHz, 1.0 / std::max(1L, count));
    double hz = tone.startHz;
    // The same method as the glide: a decay of 4 leaves about 0.018 of the level after the last
    // step.
    const double fadeStep = std::exp(-tone.decay / std::max(1L, count));
    double fade = 1;
    double phase = 0;
    float noiseState = 0, lowState = 0, highState = 0;
    float noiseAlpha = 0;
    const float highAlpha = tone.highpassHz > 0 ? Alpha(tone.highpassHz) : 0;
    const float lowAlpha = tone.lowpassHz > 0 ? Alpha(tone.lowpassHz) : 1;
    for (long i = 0; i < count; ++i, hz *= step, fade *= fadeStep) {
        const double t = static_cast<double>(i) / kSampleRate;
        float sample;
        if (tone.wave == Wave::Noise) {
            // The sweep moves the noise's low-pass filter: a rising whoosh or a falling rumble.
            // The filter follows the sweep every few samples; scaled so a low cutoff is as loud as a high
            // one.
            if (i % 16 == 0) noiseAlpha = Alpha(hz);
            // The first pass, with i at 0, has already set noiseAlpha, so the division in the
            // scaling never meets its initial zero as long as the sweep stays above 0 Hz.
            noiseState += noiseAlpha * (noise.Signed() - noiseState);
            sample = noiseState * std::sqrt((2 - noiseAlpha) / noiseAlpha) * 0.6f;
        } else {
            const double wobble =
                tone.vibratoHz > 0
                    ? std::exp2(tone.vibratoSemitones / 12.0 * std::sin(kTwoPi * tone.vibratoHz * t))
                    : 1.0;
            // The phase is summed step by step instead of computed from the time, so a change of
            // pitch bends the wave without a jump.
            phase += hz * wobble / kSampleRate;
            sample = Oscillator(tone.wave, phase);
        }
        if (tone.lowpassHz > 0) {
            lowState += lowAlpha * (sample - lowState);
            sample = lowState;
        }
        // Subtracting the low-passed signal from the signal itself leaves the high part.
        if (tone.highpassHz > 0) {
            highState += highAlpha * (sample - highState);
            sample -= highState;
        }
        const double attack = tone.attack > 0 ? std::min(1.0, t / tone.attack) : 1.0;
        // Full level until the last 6 ms, about 265 samples, then a straight line down towards
        // zero.
        const double release = std::min(1.0, (tone.length - t) / kRelease);
        const double level = attack * release * fade * tone.gain;
        Put(out, start + i, static_cast<float>(sample * level), wrap);
    }
}

void MixPluck(Samples& out, float hz, double at, float length, float gain, bool wrap, uint32_t seed) {
    Xorshift32 noise(seed);
    // The length of the delay line sets the pitch, in whole samples: 440 Hz needs 100.2, so it
    // gets 100 and sounds at 441 Hz. At least two are kept so that each sample has a different
    // neighbour to average with.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(std::lround(kSampleRate / hz)));
    // A softened burst of noise in the delay line is the string's first shape.
    std::vector<float> line(period);
    float smooth = 0;
    for (float& s : line) {
        smooth += 0.5f * (noise.Signed() - smooth);
        s = smooth;
    }
    const long start = std::lround(at * kSampleRate);
    const long count = std::lround(length * kSampleRate);
    size_t pos = 0;
    for (long i = 0; i < count; ++i) {
        const size_t next = (pos + 1) % period;
        const float value = line[pos];
        // Averaging neighbours dulls the high partials faster than the low ones, as on a real
        // string, and 0.996 makes the whole note die away.
        line[pos] = 0.996f * 0.5f * (line[pos] + line[next]);
        pos = next;
        const double release = std::min(1.0, (count - i) / (kRelease * kSampleRate));
        Put(out, start + i, static_cast<float>(value * gain * release), wrap);
    }
}

Samples Render(const std::vector<Tone>& tones, uint32_t seed) {
    double end = 0;
    for (const Tone& t : tones)
        end = std::max(end, static_cast<double>(t.delay + t.length));
    // An empty list still gives one silent sample. The extra sample leaves room for start and
    // length each being rounded to whole samples.
    Samples out(static_cast<size_t>(std::ceil(end * kSampleRate)) + 1, 0.0f);
    for (const Tone& t : tones)
        MixTone(out, t, 0, false, seed++);
    return out;
}

// The delay must round to at least one sample, since the position is taken modulo the line's
// length. The line and position carry over from the first pass to the second, and both read the
// dry copy, so echoes already mixed into the loop are not fed back again.
void LoopEcho(Samples& loop, float seconds, float feedback, float mix) {
    const size_t delay = static_cast<size_t>(std::lround(seconds * kSampleRate));
    std::vector<float> line(delay, 0.0f);
    const Samples dry = loop;
    size_t pos = 0;
    // The first pass only fills the delay line with the loop's own tail.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < loop.size(); ++i) {
            const float echoed = line[pos];
            line[pos] = dry[i] + echoed * feedback;
            pos = (pos + 1) % delay;
            if (pass == 1) loop[i] = dry[i] + echoed * mix;
        }
}

void Master(Samples& samples, float peak) {
    float loudest = 0;
    for (float& s : samples) {
        s = std::tanh(s);
        loudest = std::max(loudest, std::fabs(s));
    }
    // Silence, or an empty buffer, has no peak to scale from and would divide by zero.
    if (loudest <= 0) return;
    // With a loudest input of 2, tanh gives 0.964, and a peak of 0.8 then scales everything by
    // about 0.83.
    const float scale = peak / loudest;
    for (float& s : samples)
        s *= scale;
}

}  // namespace tools::sound
