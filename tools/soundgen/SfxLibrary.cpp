/*
 * Turns an event name into a finished sound effect. MakeSoundEffect looks the name up in a table
 * built by Recipes(), runs that entry's build function to fill an empty list of tones, renders the
 * list with a seed hashed from the name, masters it, and returns the samples with a volume and a
 * mixer group. The recipes only describe sound: they append Tone records, directly or through the
 * shared helpers, and layer or sequence them through each tone's delay. Nothing is built or
 * rendered while the table is being filled, so whatever a recipe needs from Recipes() has to be
 * captured by value.
 */
#include "tools/soundgen/SfxLibrary.h"

#include <array>
#include <functional>
#include <map>
#include <stdexcept>

#include "tools/common/Xorshift32.h"
#include "tools/soundgen/SoundEvents.h"

namespace tools::sound {
namespace {

using Tones = std::vector<Tone>;

// A fixed seed per event (FNV-1a of its name), so each sound's noise is its own and never changes.
uint32_t NameSeed(std::string_view name) {
    // The starting value and the multiplier below are part of every seed, so changing either one
    // changes the noise of all sounds. Renaming an event does the same for that one sound.
    uint32_t hash = 2166136261u;
    // The cast keeps each character in 0 to 255. Where char is signed, a byte of 0x80 or more
    // would otherwise be sign-extended and disturb the upper 24 bits, giving different seeds on
    // different platforms. The unsigned product wraps modulo 2^32, which the hash relies on.
    for (char c : name)
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return hash;
}

// Building blocks shared by many sounds.

// A bubble pop: a quick downward blip with a click of noise on top.
void Pop(Tones& t, float hz, float at, float gain = 1) {
    // hz is the middle of the sweep rather than its start: Pop at 600 falls from 1020 to 360 Hz.
    // Designated initializers must follow the order in which Tone declares its fields, and a field
    // left out takes Tone's own default, so keep the order when adding one.
    t.push_back({.wave = Wave::Sine,
                 .startHz = hz * 1.7f,
                 .endHz = hz * 0.6f,
                 .delay = at,
                 .length = 0.09f,
                 .decay = 3,
                 .gain = gain});
    // The click starts together with the blip but is over after 0.025 s of its 0.09 s. Its gain is
    // scaled by the same factor, so a quieter pop keeps the balance between the two.
    t.push_back({.wave = Wave::Noise,
                 .startHz = 6000,
                 .endHz = 2000,
                 .delay = at,
                 .length = 0.025f,
                 .decay = 3,
                 .gain = 0.35f * gain});
}

// A bright bell-like note: a sine with a quieter octave, fading slowly.
void Chime(Tones& t, float hz, float at, float length = 0.5f, float gain = 1) {
    // The two layers share a start time, and length belongs to this fundamental; the octave above
    // it lasts only 60 percent as long. With the default 0.5 s the octave stops after 0.3 s and
    // the pure tone rings on alone.
    t.push_back({.wave = Wave::Sine,
                 .startHz = hz,
                 .endHz = hz,
                 .delay = at,
                 .length = length,
                 .decay = 5,
                 .gain = gain});
    t.push_back({.wave = Wave::Sine,
                 .startHz = hz * 2,
                 .endHz = hz * 2,
                 .delay = at,
                 .length = length * 0.6f,
                 .decay = 6,
                 .gain = 0.3f * gain});
}

// A rounded square note, for fanfares and jingles.
void Note(Tones& t, int midi, float at, float length, float gain = 1) {
    // Converted once and used for both layers, so the square and the triangle stay in unison.
    const float hz = MidiHz(midi);
    // Only the square layer gets the low-pass, since it carries the strong upper harmonics; the
    // triangle below fills in the body of the note. Their gains, 0.5 and 0.6, are both scaled by
    // the caller's gain.
    t.push_back({.wave = Wave::Square,
                 .startHz = hz,
                 .endHz = hz,
                 .delay = at,
                 .length = length,
                 .attack = 0.01f,
                 .decay = 2.5f,
                 .gain = 0.5f * gain,
                 .lowpassHz = 2400});
    t.push_back({.wave = Wave::Triangle,
                 .startHz = hz,
                 .endHz = hz,
                 .delay = at,
                 .length = length,
                 .attack = 0.01f,
                 .decay = 2,
                 .gain = 0.6f * gain});
}

// A band of noise that glides from fromHz to toHz and swells before it fades. The direction is
// free: a fromHz above toHz gives a falling whoosh, as in Sfx_5_Move_Left.
void Whoosh(Tones& t, float fromHz, float toHz, float at, float length, float gain = 1) {
    // The attack is a fixed share of the length, so short and long whooshes keep the same shape:
    // 0.5 s swells for 0.175 s, 0.1 s for 0.035 s.
    t.push_back({.wave = Wave::Noise,
                 .startHz = fromHz,
                 .endHz = toHz,
                 .delay = at,
                 .length = length,
                 .attack = length * 0.35f,
                 .decay = 3,
                 .gain = gain});
}

// Short random clicks of noise, for crackles of fire and electricity.
void Crackle(Tones& t, float at, float length, int count, uint32_t seed, float gain = 0.6f) {
    // The generator is local and starts from the caller's seed, so a recipe places its clicks at
    // the same moments on every call. This seed only decides the timing; the noise inside the
    // clicks depends on the seed given to Render.
    Xorshift32 rng(seed);
    // Delays are drawn independently, so clicks may overlap and are appended in draw order, not in
    // time order. A click drawn near the end of the window rings up to 0.012 s beyond at + length.
    for (int i = 0; i < count; ++i)
        t.push_back({.wave = Wave::Noise,
                     .startHz = 7000,
                     .endHz = 3000,
                     .delay = at + static_cast<float>(rng.Range(0, length)),
                     .length = 0.012f,
                     .decay = 2,
                     .gain = gain});
}

// A springy wobble that climbs almost an octave: at 300 Hz the main tone rises to 570 Hz under a
// fast vibrato.
void Boing(Tones& t, float hz, float at) {
    t.push_back({.wave = Wave::Sine,
                 .startHz = hz,
                 .endHz = hz * 1.9f,
                 .delay = at,
                 .length = 0.28f,
                 .decay = 4,
                 .vibratoHz = 16,
                 .vibratoSemitones = 1.2f});
    // Starts an octave above the main tone and climbs by the same factor of 1.9, but finishes
    // within 0.12 s instead of 0.28 s, so it colours only the onset.
    t.push_back({.wave = Wave::Triangle,
                 .startHz = hz * 2,
                 .endHz = hz * 3.8f,
                 .delay = at,
                 .length = 0.12f,
                 .decay = 5,
                 .gain = 0.25f});
}

// Takes no start time: neither layer sets a delay, so both begin at Tone's default. A caller that
// wants a later blast would have to add a parameter.
void Explosion(Tones& t, float length, float lowHz) {
    t.push_back({.wave = Wave::Noise, .startHz = 2400, .endHz = 90, .length = length, .decay = 4});
    // A low thump under the noise, falling to a third of its starting pitch and ending before the
    // noise does. For Explosion(t, 0.9f, 38) it drops from 114 to 38 Hz in 0.63 s.
    t.push_back({.wave = Wave::Sine,
                 .startHz = lowHz * 3,
                 .endHz = lowHz,
                 .length = length * 0.7f,
                 .decay = 4,
                 .gain = 0.9f});
}

// A rising arpeggio of a major chord, `steps` notes long: the cheers grow with the praise.
void Cheer(Tones& t, int steps) {
    // Offsets in semitones from the root, covering two octaves. steps must lie between 1 and 7:
    // the loop reads the first steps entries, and the closing chime reads entry steps - 1.
    const int pattern[] = {0, 4, 7, 12, 16, 19, 24};
    // Notes start 0.07 s apart but last 0.25 s, so several sound together and the run blurs into a
    // chord.
    for (int i = 0; i < steps; ++i)
        Note(t, 72 + pattern[i], 0.07f * i, 0.25f, 0.8f);
    // The chime takes the next slot in the rhythm, an octave above the last note. With steps = 3
    // the last note is 79 at 0.14 s and the chime is 91 at 0.21 s.
    Chime(t, MidiHz(84 + pattern[steps - 1]), 0.07f * steps, 0.6f, 0.6f);
}

// One table entry: how to make the tones, plus the playback settings that travel with the result.
struct Recipe {
    // Appends to the list it is given and never clears it, so the caller supplies an empty one. It
    // runs again for each request of the sound and must therefore give the same tones each time.
    std::function<void(Tones&)> build;
    // Passed on in the SoundEffect and not applied to the samples here, so changing it leaves the
    // rendered waveform as it is.
    double volume = 0.8;
    // Chooses the group: true gives kDialogGroup, false gives kPlayGroup.
    bool dialog = false;
};

// Makes an entry for the play group. build is taken by value and moved, so a lambda passed in is
// wrapped once and not copied again.
Recipe Play(std::function<void(Tones&)> build, double volume = 0.8) {
    return {std::move(build), volume, false};
}

// The same as Play but for the dialog group; used for buttons, stars, the prize jingle and the
// dialog's own opening sound.
Recipe Dialog(std::function<void(Tones&)> build, double volume = 0.8) {
    return {std::move(build), volume, true};
}

// Fills the table with one entry per event name. The keys are views of string literals, which live
// as long as the program, so they stay valid after this function returns; a key made from a
// temporary string would dangle. Assigning to a name twice silently keeps the later recipe.
std::map<std::string_view, Recipe> Recipes() {
    std::map<std::string_view, Recipe> r;
    r["Sfx_BlackHole_Absorb"] = Play([](Tones& t) {
        t.push_back({.wave = Wave::Saw,
                     .startHz = 620,
                     .endHz = 70,
                     .length = 0.7f,
                     .decay = 2,
                     .gain = 0.7f,
                     .vibratoHz = 9,
                     .vibratoSemitones = 0.8f,
                     .lowpassHz = 1800});
        // Lasts 0.7 s like the saw above and falls with it, so the two are heard as one downward
        // pull.
        t.push_back(
            {.wave = Wave::Noise, .startHz = 3000, .endHz = 200, .length = 0.7f, .decay = 2, .gain = 0.35f});
    });
    r["Sfx_Bucket_Bounce"] = Play([](Tones& t) {
        t.push_back({.wave = Wave::Triangle, .startHz = 520, .endHz = 380, .length = 0.14f, .decay = 5});
        t.push_back(
            {.wave = Wave::Sine, .startHz = 1040, .endHz = 980, .length = 0.08f, .decay = 6, .gain = 0.3f});
    });
    r["Sfx_Bucket_Plop"] = Play([](Tones& t) {
        t.push_back({.wave = Wave::Sine, .startHz = 240, .endHz = 900, .length = 0.1f, .decay = 2});
        // Picks up at 900 Hz, where the first tone's rise ends, and overlaps its last 0.03 s, so
        // the pitch seems to turn and fall back without a gap.
        t.push_back({.wave = Wave::Sine,
                     .startHz = 900,
                     .endHz = 620,
                     .delay = 0.07f,
                     .length = 0.12f,
                     .decay = 5,
                     .gain = 0.4f});
    });
    r["Sfx_Destroy_BlackHole"] = Play([](Tones& t) {
        t.push_back(
            {.wave = Wave::Sine, .startHz = 70, .endHz = 700, .length = 0.35f, .attack = 0.05f, .decay = 1});
        Whoosh(t, 300, 5000, 0, 0.38f, 0.5f);
        // Timed to the end of the 0.35 s rise, so the build-up bursts into the pop while the
        // whoosh covers the join until 0.38 s.
        Pop(t, 500, 0.35f);
    });
    r["Sfx_Destroy_Cloud"] = Play([](Tones& t) {
        t.push_back({.wave = Wave::Noise,
                     .startHz = 2600,
                     .endHz = 400,
                     .length = 0.45f,
                     .attack = 0.02f,
                     .decay = 4});
        t.push_back(
            {.wave = Wave::Sine, .startHz = 520, .endHz = 300, .length = 0.2f, .decay = 4, .gain = 0.25f});
    });
    r["Sfx_DragonFly_Bounce"] = Play([](Tones& t) { Boing(t, 300, 0); });
    r["Sfx_Extra_Bubble_Hit"] = Play([](Tones& t) {
        t.push_back({.wave = Wave::Sine, .startHz = 1400, .endHz = 900, .length = 0.06f, .decay = 4});
        t.push_back({.wave = Wave::Triangle,
                     .startHz = 2200,
                     .endHz = 2200,
                     .length = 0.2f,
                     .decay = 6,
                     .gain = 0.3f});
    });
    r["Sfx_Lightning"] = Play(
        [](Tones& t) {
            t.push_back({.wave = Wave::Noise, .startHz = 9000, .endHz = 1200, .length = 0.55f, .decay = 5});
            t.push_back({.wave = Wave::Saw,
                         .startHz = 2600,
                         .endHz = 180,
                         .length = 0.3f,
                         .decay = 3,
                         .gain = 0.5f,
                         .lowpassHz = 5000});
            // Scatters 14 clicks over the first 0.4 s, while the main 0.55 s of noise is still
            // sounding.
            Crackle(t, 0, 0.4f, 14, 8);
        },
        0.85);
    r["Sfx_Match_Fail"] = Play(
        [](Tones& t) {
            t.push_back({.wave = Wave::Triangle, .startHz = 300, .endHz = 140, .length = 0.35f, .decay = 2});
            t.push_back({.wave = Wave::Square,
                         .startHz = 150,
                         .endHz = 100,
                         .length = 0.3f,
                         .decay = 3,
                         .gain = 0.4f,
                         .lowpassHz = 600});
        },
        0.7);
    // The three success sounds grow with the match: three pops here, five pops and a chime for
    // medium, eight pops and three chimes for large. Each pop starts before the previous one's
    // 0.09 s are over.
    r["Sfx_Match_Success_Few"] = Play([](Tones& t) {
        Pop(t, 600, 0);
        Pop(t, 760, 0.06f);
        Pop(t, 900, 0.12f);
    });
    r["Sfx_Match_Success_Medium"] = Play([](Tones& t) {
        // The pops climb from 560 to 1000 Hz and the last starts at 0.2 s; the chime follows one
        // more step later, at 0.25 s.
        for (int i = 0; i < 5; ++i)
            Pop(t, 560 + 110.0f * i, 0.05f * i);
        Chime(t, 1760, 0.25f, 0.3f, 0.3f);
    });
    r["Sfx_Match_Success_Large"] = Play([](Tones& t) {
        for (int i = 0; i < 8; ++i)
            Pop(t, 520 + 90.0f * i, 0.045f * i);
        // The factors 1, 1.25 and 1.5 form a major triad, about 2093, 2616 and 3140 Hz. The first
        // chime starts at 0.36 s, the slot right after the eighth pop (8 x 0.045 s).
        for (int i = 0; i < 3; ++i)
            Chime(t, 2093.0f * (1 + 0.25f * i), 0.36f + 0.05f * i, 0.35f, 0.35f);
    });
    r["Sfx_Shield_Break"] = Play([](Tones& t) {
        // The three frequencies are not whole multiples of a common low pitch, so they ring like
        // broken glass rather than as a note. Each sags by 3 percent while fading.
        for (float hz : {2200.0f, 3130.0f, 4310.0f})
            t.push_back({.wave = Wave::Sine,
                         .startHz = hz,
                         .endHz = hz * 0.97f,
                         .length = 0.4f,
                         .decay = 6,
                         .gain = 0.4f});
        t.push_back(
            {.wave = Wave::Noise, .startHz = 9000, .endHz = 3000, .length = 0.3f, .decay = 5, .gain = 0.7f});
    });
    r["Sfx_Shield_Color"] = Play([](Tones& t) {
        // An A major arpeggio from A5 to A6, its notes 0.045 s apart and long enough to ring
        // together.
        const float notes[] = {880, 1108.7f, 1318.5f, 1760};
        for (int i = 0; i < 4; ++i)
            t.push_back({.wave = Wave::Triangle,
                         .startHz = notes[i],
                         .endHz = notes[i],
                         .delay = 0.045f * i,
                         .length = 0.3f,
                         .decay = 5,
                         .gain = 0.6f});
    });
    r["Sfx_Shoot_Bubble"] = Play([](Tones& t) {
        Whoosh(t, 1200, 5000, 0, 0.15f, 0.6f);
        t.push_back({.wave = Wave::Sine, .startHz = 480, .endHz = 920, .length = 0.1f, .decay = 3});
    });
    r["Sfx_Wall_Bounce"] = Play(
        [](Tones& t) {
            t.push_back({.wave = Wave::Sine, .startHz = 900, .endHz = 640, .length = 0.06f, .decay = 5});
            t.push_back({.wave = Wave::Noise,
                         .startHz = 3000,
                         .endHz = 3000,
                         .length = 0.02f,
                         .decay = 3,
                         .gain = 0.3f});
        },
        0.7);
    r["Sfx_Wheel_Creak"] = Play(
        [](Tones& t) {
            t.push_back({.wave = Wave::Saw,
                         .startHz = 190,
                         .endHz = 140,
                         .length = 0.6f,
                         .attack = 0.05f,
                         .decay = 2,
                         .vibratoHz = 7,
                         .vibratoSemitones = 2,
                         .lowpassHz = 900});
            t.push_back({.wave = Wave::Noise,
                         .startHz = 700,
                         .endHz = 500,
                         .length = 0.6f,
                         .decay = 2,
                         .gain = 0.25f});
        },
        0.6);
    r["Sfx_Windmill_Move"] = Play(
        [](Tones& t) {
            Whoosh(t, 400, 1600, 0, 0.5f, 0.8f);
            t.push_back({.wave = Wave::Triangle,
                         .startHz = 200,
                         .endHz = 260,
                         .length = 0.5f,
                         .attack = 0.1f,
                         .decay = 2,
                         .gain = 0.4f,
                         .vibratoHz = 5,
                         .vibratoSemitones = 1});
        },
        0.6);
    r["Sfx_5_Move_Left"] = Play(
        [](Tones& t) {
            Whoosh(t, 3000, 600, 0, 0.3f, 0.8f);
            t.push_back({.wave = Wave::Sine,
                         .startHz = 700,
                         .endHz = 400,
                         .length = 0.25f,
                         .decay = 3,
                         .gain = 0.3f});
        },
        0.6);
    r["Sfx_Small_Explosion"] = Play([](Tones& t) { Explosion(t, 0.4f, 60); }, 0.85);
    r["Sfx_Generate_Bubble"] = Play([](Tones& t) {
        // Three upward chirps placed end to end, since the spacing equals the length of 0.07 s.
        // Each starts and ends higher than the one before: 420 to 820, 580 to 1020, then 740 to
        // 1220 Hz.
        for (int i = 0; i < 3; ++i)
            t.push_back({.wave = Wave::Sine,
                         .startHz = 420.0f + 160 * i,
                         .endHz = 820.0f + 200 * i,
                         .delay = 0.07f * i,
                         .length = 0.07f,
                         .decay = 2});
    });
    r["Sfx_Explosion"] = Play([](Tones& t) { Explosion(t, 0.9f, 38); }, 0.9);
    r["Sfx_DragonFly_In"] = Play(
        [](Tones& t) {
            // The buzz takes 0.35 s of its 0.6 s to swell while its pitch rises, like something
            // approaching. Sfx_DragonFly_Out mirrors it with a falling pitch, a steeper decay and
            // no attack of its own; the vibrato and low-pass match so both sound like the same
            // insect.
            t.push_back({.wave = Wave::Square,
                         .startHz = 170,
                         .endHz = 260,
                         .length = 0.6f,
                         .attack = 0.35f,
                         .decay = 1,
                         .gain = 0.6f,
                         .vibratoHz = 32,
                         .vibratoSemitones = 0.7f,
                         .lowpassHz = 1500});
        },
        0.4);
    r["Sfx_DragonFly_Out"] = Play(
        [](Tones& t) {
            t.push_back({.wave = Wave::Square,
                         .startHz = 260,
                         .endHz = 160,
                         .length = 0.6f,
                         .decay = 5,
                         .gain = 0.6f,
                         .vibratoHz = 32,
                         .vibratoSemitones = 0.7f,
                         .lowpassHz = 1500});
        },
        0.6);
    r["Sfx_Chameleon_Color"] = Play([](Tones& t) {
        t.push_back({.wave = Wave::Triangle,
                     .startHz = 500,
                     .endHz = 900,
                     .length = 0.4f,
                     .decay = 3,
                     .vibratoHz = 6,
                     .vibratoSemitones = 3});
    });
    r["Sfx_Bubble_Swipe"] = Play([](Tones& t) { Whoosh(t, 1000, 6000, 0, 0.22f); }, 0.6);
    r["Sfx_Ice_Break"] = Play([](Tones& t) {
        t.push_back({.wave = Wave::Noise, .startHz = 9000, .endHz = 2000, .length = 0.25f, .decay = 5});
        // Unrelated high partials give the ring of a brittle shard, as in Sfx_Shield_Break, but
        // here they hold their pitch and stop sooner.
        for (float hz : {2640.0f, 3720.0f, 5110.0f})
            t.push_back(
                {.wave = Wave::Sine, .startHz = hz, .endHz = hz, .length = 0.18f, .decay = 7, .gain = 0.35f});
        t.push_back(
            {.wave = Wave::Sine, .startHz = 260, .endHz = 140, .length = 0.08f, .decay = 5, .gain = 0.5f});
    });
    r["Sfx_Wood_Break"] = Play([](Tones& t) {
        t.push_back({.wave = Wave::Noise, .startHz = 1600, .endHz = 300, .length = 0.22f, .decay = 7});
        t.push_back({.wave = Wave::Square,
                     .startHz = 170,
                     .endHz = 90,
                     .length = 0.12f,
                     .decay = 5,
                     .gain = 0.6f,
                     .lowpassHz = 800});
        Crackle(t, 0, 0.05f, 3, 28, 0.8f);
    });
    r["Sfx_Game_Lose"] = Play([](Tones& t) {
        const int notes[] = {67, 66, 65};
        // Three notes falling by semitones, each lasting exactly one 0.32 s slot. The final tone
        // starts at 0.96 s, where the third ends, and slides from 64 down to 62.
        for (int i = 0; i < 3; ++i)
            Note(t, notes[i], 0.32f * i, 0.32f);
        t.push_back({.wave = Wave::Triangle,
                     .startHz = MidiHz(64),
                     .endHz = MidiHz(62),
                     .delay = 0.96f,
                     .length = 0.9f,
                     .attack = 0.02f,
                     .decay = 2,
                     .vibratoHz = 5,
                     .vibratoSemitones = 0.4f});
    });
    r["Sfx_Game_Win"] = Play([](Tones& t) {
        const int notes[] = {72, 76, 79};
        // The pickup notes start at 0, 0.12 and 0.24 s and last 0.16 s, so the third ends at 0.4
        // s, just as the chord comes in.
        for (int i = 0; i < 3; ++i)
            Note(t, notes[i], 0.12f * i, 0.16f);
        // Four notes at once, so each gets a lower gain than the single notes before them.
        for (int n : {72, 76, 79, 84})
            Note(t, n, 0.4f, 0.8f, 0.6f);
        Chime(t, MidiHz(96), 0.4f, 0.8f, 0.3f);
    });
    r["Sfx_Fire_Shoot"] = Play([](Tones& t) {
        Whoosh(t, 500, 3000, 0, 0.35f);
        t.push_back({.wave = Wave::Saw,
                     .startHz = 200,
                     .endHz = 520,
                     .length = 0.3f,
                     .decay = 3,
                     .gain = 0.4f,
                     .lowpassHz = 1200});
        Crackle(t, 0.05f, 0.3f, 8, 31);
    });
    r["Sfx_Dragon_Fly"] = Play(
        [](Tones& t) {
            // Four wing beats, each 0.12 s long and 0.13 s apart, which leaves a short gap so they
            // stay distinct.
            for (int i = 0; i < 4; ++i)
                t.push_back({.wave = Wave::Noise,
                             .startHz = 900,
                             .endHz = 250,
                             .delay = 0.13f * i,
                             .length = 0.12f,
                             .attack = 0.03f,
                             .decay = 3});
        },
        0.6);
    r["Sfx_Get_Star"] = Play([](Tones& t) {
        Chime(t, 1568, 0);
        // 2349 Hz lies a fifth above 1568 Hz.
        Chime(t, 2349, 0.06f, 0.5f, 0.7f);
    });
    // The dragonfly's bounces climb a pentatonic scale, one step per bounce.
    const std::array<int, 9> steps = {0, 2, 4, 7, 9, 12, 14, 16, 19};
    // Paired with steps by index, so the two arrays must keep the same length and order.
    static const std::array<std::string_view, 9> bounceNames = {
        "Sfx_DragonFly_Bounce_1", "Sfx_DragonFly_Bounce_2", "Sfx_DragonFly_Bounce_3",
        "Sfx_DragonFly_Bounce_4", "Sfx_DragonFly_Bounce_5", "Sfx_DragonFly_Bounce_6",
        "Sfx_DragonFly_Bounce_7", "Sfx_DragonFly_Bounce_8", "Sfx_DragonFly_Bounce_9"};
    // n is a copy on purpose: the lambda runs long after Recipes() has returned, when a reference
    // into steps would dangle. The bounces run from note 64 for the first to 83 for the ninth.
    for (size_t i = 0; i < steps.size(); ++i)
        r[bounceNames[i]] = Play([n = steps[i]](Tones& t) { Boing(t, MidiHz(64 + n), 0); });
    r["Sfx_Award_Bubble"] = Play([](Tones& t) {
        const float notes[] = {1046.5f, 1318.5f, 1568, 2093};
        for (int i = 0; i < 4; ++i)
            Chime(t, notes[i], 0.05f * i, 0.35f, 0.6f);
    });
    r["Sfx_Animal_Save"] = Play([](Tones& t) {
        for (int i = 0; i < 2; ++i)
            t.push_back({.wave = Wave::Sine,
                         .startHz = 1200,
                         .endHz = 1900,
                         .delay = 0.1f * i,
                         .length = 0.08f,
                         .decay = 2});
        Note(t, 84, 0.22f, 0.15f, 0.6f);
        Note(t, 88, 0.32f, 0.3f, 0.6f);
    });
    r["Sfx_Generic_Button_1"] = Dialog(
        [](Tones& t) {
            t.push_back({.wave = Wave::Square,
                         .startHz = 1000,
                         .endHz = 900,
                         .length = 0.035f,
                         .decay = 3,
                         .gain = 0.5f,
                         .lowpassHz = 3000});
            t.push_back({.wave = Wave::Sine,
                         .startHz = 1500,
                         .endHz = 1400,
                         .length = 0.03f,
                         .decay = 3,
                         .gain = 0.5f});
        },
        0.6);
    r["Sfx_Generic_Button_2"] = Dialog(
        [](Tones& t) {
            t.push_back({.wave = Wave::Square,
                         .startHz = 700,
                         .endHz = 640,
                         .length = 0.045f,
                         .decay = 3,
                         .gain = 0.5f,
                         .lowpassHz = 2500});
            t.push_back({.wave = Wave::Sine,
                         .startHz = 1000,
                         .endHz = 950,
                         .length = 0.04f,
                         .decay = 3,
                         .gain = 0.5f});
        },
        0.6);
    r["Sfx_Magic_Bottle"] = Play([](Tones& t) {
        t.push_back({.wave = Wave::Sine,
                     .startHz = 400,
                     .endHz = 2000,
                     .length = 0.6f,
                     .attack = 0.05f,
                     .decay = 2,
                     .vibratoHz = 8,
                     .vibratoSemitones = 0.5f});
        // A fixed seed, so the sparkles look random but have the same pitches at every render.
        Xorshift32 rng(47);
        // The chimes start between 0 and 0.56 s, spread across the 0.6 s sweep; the last one rings
        // out just after it.
        for (int i = 0; i < 8; ++i) {
            const float hz = static_cast<float>(rng.Range(2500, 5000));
            Chime(t, hz, 0.08f * i, 0.15f, 0.25f);
        }
    });
    r["Sfx_Skill_Assimilate"] = Play([](Tones& t) {
        t.push_back({.wave = Wave::Saw,
                     .startHz = 300,
                     .endHz = 600,
                     .length = 0.7f,
                     .attack = 0.1f,
                     .decay = 2,
                     .gain = 0.6f,
                     .vibratoHz = 5,
                     .vibratoSemitones = 1,
                     .lowpassHz = 1200});
        // Follows the saw an octave higher with the same length and attack, so the pair rises as
        // one voice.
        t.push_back({.wave = Wave::Triangle,
                     .startHz = 600,
                     .endHz = 1200,
                     .length = 0.7f,
                     .attack = 0.1f,
                     .decay = 2,
                     .gain = 0.5f});
    });
    r["Sfx_Skill_Burn"] = Play([](Tones& t) {
        t.push_back(
            {.wave = Wave::Noise, .startHz = 800, .endHz = 2500, .length = 0.8f, .attack = 0.1f, .decay = 2});
        // The clicks fall between 0.05 and 0.75 s, so even the latest ends inside the 0.8 s bed of
        // noise.
        Crackle(t, 0.05f, 0.7f, 16, 49);
    });
    r["Sfx_Skill_Ice"] = Play([](Tones& t) {
        for (float hz : {2000.0f, 2520.0f, 3000.0f})
            t.push_back({.wave = Wave::Sine,
                         .startHz = hz,
                         .endHz = hz * 0.7f,
                         .length = 0.8f,
                         .attack = 0.05f,
                         .decay = 3,
                         .gain = 0.35f,
                         .vibratoHz = 11,
                         .vibratoSemitones = 0.3f});
        t.push_back({.wave = Wave::Noise,
                     .startHz = 7000,
                     .endHz = 5000,
                     .length = 0.8f,
                     .attack = 0.1f,
                     .decay = 3,
                     .gain = 0.4f});
    });
    r["Sfx_Win_A_Prize"] = Dialog([](Tones& t) {
        const int notes[] = {79, 84, 88};
        for (int i = 0; i < 3; ++i)
            Note(t, notes[i], 0.1f * i, 0.14f);
        // The chord enters at 0.32 s, slightly before the third pickup note ends at 0.34 s, so the
        // jingle has no break.
        for (int n : {79, 84, 88, 91})
            Note(t, n, 0.32f, 0.6f, 0.6f);
    });
    r["Sfx_Bubble_Hit"] = Play(
        [](Tones& t) {
            t.push_back({.wave = Wave::Sine, .startHz = 700, .endHz = 500, .length = 0.05f, .decay = 4});
            t.push_back({.wave = Wave::Noise,
                         .startHz = 2000,
                         .endHz = 2000,
                         .length = 0.015f,
                         .decay = 2,
                         .gain = 0.3f});
        },
        0.7);
    // Two pairs of chimes, each a fifth apart: 2637 with 3951 Hz, then 3136 with 4699 Hz after
    // 0.08 s. The second pair is higher, which gives the sound its upward flick.
    r["Sfx_Collect_Diamon"] = Play([](Tones& t) {
        Chime(t, 2637, 0, 0.25f);
        Chime(t, 3951, 0, 0.25f, 0.5f);
        Chime(t, 3136, 0.08f, 0.4f);
        Chime(t, 4699, 0.08f, 0.4f, 0.5f);
    });
    // Each combo step rings a little higher.
    const std::array<std::string_view, 4> combos = {"Sfx_Combo_1", "Sfx_Combo_2", "Sfx_Combo_3",
                                                    "Sfx_Combo_4"};
    // i is captured by value because the loop variable is gone by the time the recipe runs.
    for (int i = 0; i < 4; ++i)
        r[combos[static_cast<size_t>(i)]] = Play([i](Tones& t) {
            // Each step raises the root by a whole tone: 76, 78, 80, 82.
            const int root = 76 + 2 * i;
            // A major triad struck at once; the note below doubles its root an octave up, a moment
            // later.
            for (int n : {root, root + 4, root + 7})
                Chime(t, MidiHz(n), 0, 0.45f, 0.5f);
            Note(t, root + 12, 0.02f, 0.2f, 0.4f);
        });
    r["Sfx_Game_Lose_2"] = Play([](Tones& t) {
        Note(t, 64, 0, 0.3f);
        Note(t, 60, 0.3f, 0.6f);
    });
    r["Sfx_Win_Star_Down"] = Dialog([](Tones& t) {
        t.push_back({.wave = Wave::Sine, .startHz = 220, .endHz = 60, .length = 0.2f, .decay = 4});
        Chime(t, 1318.5f, 0.03f, 0.4f, 0.6f);
    });
    const std::array<std::string_view, 3> stars = {"Sfx_Get_Star_01", "Sfx_Get_Star_02", "Sfx_Get_Star_03"};
    const std::array<float, 3> starHz = {1318.5f, 1568, 2093};
    // As with the bounces, the frequency is copied into the lambda because starHz does not outlive
    // this function. The second chime, at 1.5 times hz, adds a fifth above each star's pitch.
    for (size_t i = 0; i < stars.size(); ++i)
        r[stars[i]] = Dialog([hz = starHz[i]](Tones& t) {
            Chime(t, hz, 0, 0.6f);
            Chime(t, hz * 1.5f, 0.05f, 0.5f, 0.5f);
        });
    r["Sfx_Show_Dialog"] = Dialog(
        [](Tones& t) {
            Whoosh(t, 500, 3000, 0, 0.18f, 0.6f);
            t.push_back({.wave = Wave::Sine,
                         .startHz = 300,
                         .endHz = 620,
                         .length = 0.12f,
                         .decay = 3,
                         .gain = 0.5f});
        },
        0.6);
    // The names from here on begin with a lowercase sfx. Lookup compares them exactly, so the case
    // must match what the caller asks for.
    r["sfx_cheerup_good"] = Play([](Tones& t) { Cheer(t, 3); });
    r["sfx_cheerup_great"] = Play([](Tones& t) { Cheer(t, 4); });
    r["sfx_cheerup_wonderful"] = Play([](Tones& t) { Cheer(t, 5); });
    r["sfx_cheerup_exciting"] = Play([](Tones& t) {
        Cheer(t, 7);
        // Starts just after the closing chime, which a seven-step cheer places at 0.49 s, and adds
        // quiet sparks over its ring.
        Crackle(t, 0.5f, 0.4f, 10, 65, 0.25f);
    });
    r["sfx_bubble_shoot"] = Play([](Tones& t) {
        t.push_back({.wave = Wave::Sine, .startHz = 400, .endHz = 1000, .length = 0.08f, .decay = 2});
        Whoosh(t, 2000, 6000, 0, 0.1f, 0.5f);
    });
    r["sfx_save_animal"] = Play([](Tones& t) {
        // Three chirps end at 0.24 s; after a short pause two notes answer back to back, the first
        // lasting from 0.3 s to exactly where the second begins at 0.42 s.
        for (int i = 0; i < 3; ++i)
            t.push_back({.wave = Wave::Sine,
                         .startHz = 2000,
                         .endHz = 2600,
                         .delay = 0.09f * i,
                         .length = 0.06f,
                         .decay = 2,
                         .gain = 0.7f});
        Note(t, 79, 0.3f, 0.12f, 0.6f);
        Note(t, 84, 0.42f, 0.35f, 0.6f);
    });
    return r;
}

}  // namespace

// Builds the sound anew on each call and hands the samples to the caller; only the recipes are
// cached, so a caller that needs a sound repeatedly should keep the result. A name without a
// recipe throws std::runtime_error.
SoundEffect MakeSoundEffect(std::string_view event) {
    // Built on the first call and kept; the language guarantees that concurrent first calls
    // initialise it only once. Being const, it is searched with find, because operator[] would
    // insert an empty recipe for an unknown name.
    static const std::map<std::string_view, Recipe> recipes = Recipes();
    const auto found = recipes.find(event);
    if (found == recipes.end()) throw std::runtime_error("no sound for " + std::string(event));
    Tones tones;
    found->second.build(tones);
    // The seed depends on the name alone, not on how many sounds were made before, so effects can
    // be requested in any order.
    Samples samples = Render(tones, NameSeed(event));
    Master(samples, 0.9f);
    // The samples are moved out, so this has to come after Master.
    return {std::move(samples), found->second.volume, found->second.dialog ? kDialogGroup : kPlayGroup};
}

}  // namespace tools::sound
