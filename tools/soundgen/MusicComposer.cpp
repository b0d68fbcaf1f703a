/*
 * Composes the menu and play music as loops of samples. Each compose function holds a chord table,
 * one chord per bar, and a melody table in beats; it walks the bars to lay down the accompaniment,
 * then adds the melody on top. Arranger turns beats into seconds and mixes every note into one
 * buffer of fixed length. Finish comes last: it adds the echo, masters the mix and gives the
 * buffer away.
 */
#include "tools/soundgen/MusicComposer.h"

#include <cmath>
#include <vector>

#include "tools/soundgen/SoundEvents.h"

namespace tools::sound {
namespace {

// A note of the melody: start and length in beats, pitch as a MIDI number.
struct MelodyNote {
    float beat;
    float beats;
    int midi;
};

// A chord of the progression, one per bar: root (MIDI) and whether it is minor.
struct Chord {
    int root;
    bool minor;
};

class Arranger {
public:
    // The buffer is sized once, at four beats per bar. 8 bars at 80 bpm and 12 bars at 120 bpm
    // both come to 24 seconds.
    Arranger(float bpm, int bars)
        : m_beat(60.0f / bpm),
          m_loop(static_cast<size_t>(std::lround(bars * 4 * 60.0 / bpm * kSampleRate)), 0.0f) {}

    // Positions are beats from the start of the loop, turned into seconds here: at 80 bpm a beat
    // lasts 0.75 s, so beat 4 falls at 3 s.
    double At(float beat) const { return beat * m_beat; }
    float Beats(float beats) const { return beats * m_beat; }

    // Each note gets the next seed, counted from 1, so noises differ from one another yet a
    // rebuild repeats them. Adding or moving a call shifts the seeds of the notes after it.
    void Add(Tone tone, float beat) { MixTone(m_loop, tone, At(beat), true, m_seed++); }
    void Pluck(int midi, float beat, float beats, float gain) {
        MixPluck(m_loop, MidiHz(midi), At(beat), Beats(beats), gain, true, m_seed++);
    }

    // A soft sustained chord: three detuned triangles under a low-pass, swelling in and out.
    void Pad(const Chord& chord, float beat, float beats, float gain) {
        // The third is 3 semitones above the root in a minor chord and 4 in a major one. Each of
        // the three notes sounds twice, 0.2 % flat and 0.2 % sharp, so a pad costs six tones. The
        // extra 0.4 s of length lets it overlap the next chord.
        const int third = chord.root + (chord.minor ? 3 : 4);
        for (int note : {chord.root, third, chord.root + 7})
            for (float detune : {0.998f, 1.002f})
                Add({.wave = Wave::Saw,
                     .startHz = MidiHz(note) * detune,
                     .endHz = MidiHz(note) * detune,
                     .length = Beats(beats) + 0.4f,
                     .attack = 0.35f,
                     .decay = 0.8f,
                     .gain = gain,
                     .lowpassHz = 900},
                    beat);
    }

    void Bass(int midi, float beat, float beats, float gain) {
        Add({.wave = Wave::Sine,
             .startHz = MidiHz(midi),
             .endHz = MidiHz(midi),
             .length = Beats(beats),
             .attack = 0.01f,
             .decay = 1.5f,
             .gain = gain},
            beat);
        // A quieter triangle an octave up, which helps the bass to be heard on small speakers that
        // lose the low sine.
        Add({.wave = Wave::Triangle,
             .startHz = MidiHz(midi + 12),
             .endHz = MidiHz(midi + 12),
             .length = Beats(beats) * 0.6f,
             .attack = 0.01f,
             .decay = 3,
             .gain = gain * 0.25f},
            beat);
    }

    // A music-box bell: a sine with a quiet, slightly sharp fifth partial above it.
    void Bell(int midi, float beat, float beats, float gain) {
        const float hz = MidiHz(midi);
        Add({.wave = Wave::Sine,
             .startHz = hz,
             .endHz = hz,
             .length = Beats(beats) + 0.5f,
             .attack = 0.005f,
             .decay = 3,
             .gain = gain},
            beat);
        // At 3.01 times the base pitch and not exactly 3, the overtone drifts against the bell and
        // gives it a metallic shimmer. It is shorter and has a fifth of the gain.
        Add({.wave = Wave::Sine,
             .startHz = hz * 3.01f,
             .endHz = hz * 3.01f,
             .length = Beats(beats) * 0.5f + 0.1f,
             .attack = 0.003f,
             .decay = 5,
             .gain = gain * 0.2f},
            beat);
    }

    void Kick(float beat, float gain) {
        // The pitch drops from 150 to 42 Hz within 0.22 s, and that fall is what makes a sine
        // sound like a drum.
        Add({.wave = Wave::Sine,
             .startHz = 150,
             .endHz = 42,
             .length = 0.22f,
             .attack = 0.002f,
             .decay = 3,
             .gain = gain},
            beat);
    }
    void Snare(float beat, float gain) {
        Add({.wave = Wave::Noise,
             .startHz = 5000,
             .endHz = 2500,
             .length = 0.16f,
             .attack = 0.002f,
             .decay = 6,
             .gain = gain},
            beat);
        Add({.wave = Wave::Triangle,
             .startHz = 220,
             .endHz = 160,
             .length = 0.08f,
             .decay = 5,
             .gain = gain * 0.5f},
            beat);
    }
    void Hat(float beat, float gain) {
        Add({.wave = Wave::Noise,
             .startHz = 12000,
             .endHz = 9000,
             .length = 0.05f,
             .attack = 0.001f,
             .decay = 6,
             .gain = gain,
             .highpassHz = 6000},
            beat);
    }

    Samples Finish(float echoBeats, float feedback, float mix) {
        // The echo time is given in beats so that it stays in rhythm: 0.75 beats is about 0.56 s
        // at 80 bpm and 0.375 s at 120. It goes in before mastering, so the final level includes
        // it.
        LoopEcho(m_loop, Beats(echoBeats), feedback, mix);
        Master(m_loop, 0.8f);
        // The buffer is moved out, not copied, so the arranger must not be used after this call.
        return std::move(m_loop);
    }

private:
    float m_beat;
    Samples m_loop;
    uint32_t m_seed = 1;
};

// Counts up through the chord, an octave higher after every three tones. For F major with root 53,
// index 1 is 57, index 3 is 65 and index 4 is 53 + 12 + 4 = 69. The index must not be negative.
int ChordTone(const Chord& chord, int index) {
    const int steps[] = {0, chord.minor ? 3 : 4, 7};
    return chord.root + 12 * (index / 3) + steps[index % 3];
}

}  // namespace

Samples ComposeMenuLoop() {
    // F, Dm, Bb, C, Am, Dm, Bb, C: the last bar leads back into the first.
    const std::vector<Chord> chords = {{53, false}, {50, true}, {58, false}, {48, false},
                                       {57, true},  {50, true}, {58, false}, {48, false}};
    // Beats count through the whole loop, so bar n, counted from 0, starts at 4n. The last note
    // ends on beat 32, exactly where the eight bars do.
    const std::vector<MelodyNote> melody = {
        {0, 1, 69},  {1, 1, 72},  {2, 2, 77},  {4, 1.5f, 74},  {5.5f, 0.5f, 72},  {6, 2, 69},
        {8, 1, 70},  {9, 1, 74},  {10, 1, 77}, {11, 1, 74},    {12, 3, 72},       {16, 1, 76},
        {17, 1, 72}, {18, 2, 69}, {20, 1, 77}, {21, 0.5f, 76}, {21.5f, 0.5f, 74}, {22, 2, 69},
        {24, 1, 74}, {25, 1, 77}, {26, 2, 79}, {28, 2, 76},    {30, 1, 72},       {31, 1, 67},
    };
    // The number of bars comes from the chord table, so adding a chord also lengthens the loop.
    Arranger a(80, static_cast<int>(chords.size()));
    const int arpeggio[] = {0, 1, 2, 3, 4, 3, 2, 1};
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const Chord& c = chords[bar];
        const float b = 4.0f * static_cast<float>(bar);
        a.Pad({c.root - 12, c.minor}, b, 4, 0.05f);
        a.Bass(c.root - 24, b, 3, 0.5f);
        // The last beat of the bar moves up to the fifth: root - 17 is 7 semitones above root -
        // 24.
        a.Bass(c.root - 17, b + 3, 1, 0.35f);
        for (int i = 0; i < 8; ++i)
            a.Pluck(ChordTone(c, arpeggio[i]) + 12, b + 0.5f * i, 1.2f, 0.28f);
        a.Hat(b + 0.5f, 0.05f);
        a.Hat(b + 2.5f, 0.05f);
    }
    for (const MelodyNote& n : melody)
        a.Bell(n.midi + 12, n.beat, n.beats, 0.22f);
    return a.Finish(0.75f, 0.35f, 0.3f);
}

Samples ComposePlayLoop() {
    // C G Am F | C G F G | Am F C G
    const std::vector<Chord> chords = {{48, false}, {55, false}, {57, true},  {53, false},
                                       {48, false}, {55, false}, {53, false}, {55, false},
                                       {57, true},  {53, false}, {48, false}, {55, false}};
    const std::vector<MelodyNote> melody = {
        // bars 5 to 12; the first four bars are the groove alone
        {16, 0.5f, 76},    {16.5f, 0.5f, 79}, {17, 1, 84},       {18, 1, 79},    {19, 1, 76},
        {20, 0.5f, 74},    {20.5f, 0.5f, 79}, {21, 1, 83},       {22, 1, 79},    {23, 1, 74},
        {24, 0.5f, 72},    {24.5f, 0.5f, 77}, {25, 1, 81},       {26, 0.5f, 79}, {26.5f, 0.5f, 77},
        {27, 1, 76},       {28, 2, 74},       {30, 1, 79},       {32, 1, 76},    {33, 1, 81},
        {34, 1, 84},       {35, 0.5f, 83},    {35.5f, 0.5f, 81}, {36, 1, 81},    {37, 1, 77},
        {38, 1, 72},       {39, 1, 77},       {40, 1, 79},       {41, 1, 76},    {42, 0.5f, 72},
        {42.5f, 0.5f, 76}, {43, 1, 79},       {44, 1, 74},       {45, 1, 71},    {46, 2, 67},
    };
    Arranger a(120, static_cast<int>(chords.size()));
    // Indexes for ChordTone, one per eighth note; 3 is the root an octave up.
    const int arpeggio[] = {0, 2, 1, 2, 3, 2, 1, 2};
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const Chord& c = chords[bar];
        const float b = 4.0f * static_cast<float>(bar);
        a.Pad({c.root - 12, c.minor}, b, 4, 0.035f);
        // Bass in bouncing eighths: root, root, octave, root...
        for (int i = 0; i < 8; ++i)
            a.Bass(c.root - 24 + (i % 4 == 2 ? 12 : 0), b + 0.5f * i, 0.45f, 0.38f);
        for (int i = 0; i < 8; ++i)
            a.Pluck(ChordTone(c, arpeggio[i]) + 12, b + 0.5f * i, 0.7f, 0.22f);
        // Kicks fall on the first and third beats and snares on the second and fourth.
        a.Kick(b, 0.9f);
        a.Kick(b + 2, 0.9f);
        a.Snare(b + 1, 0.35f);
        a.Snare(b + 3, 0.35f);
        // The hats between the beats are louder, 0.11 against 0.07, which gives the groove its
        // lift.
        for (int i = 0; i < 8; ++i)
            a.Hat(b + 0.5f * i, i % 2 == 0 ? 0.07f : 0.11f);
    }
    // Unlike in the menu loop, the melody sounds at the pitch written in the table, without an
    // octave added.
    for (const MelodyNote& n : melody)
        a.Bell(n.midi, n.beat, n.beats, 0.26f);
    return a.Finish(0.75f, 0.3f, 0.22f);
}

}  // namespace tools::sound
