/*
 * Stores a sample buffer as a WAV file: a 44-byte header, then each sample as a 16-bit integer.
 * Every number goes through Put, which fixes the byte order, and the sizes are known before the
 * first byte, so nothing is patched afterwards.
 */
#include "tools/soundgen/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tools/soundgen/SoundEvents.h"

namespace tools::sound {
namespace {

// WAV is little-endian whatever the machine.
void Put(std::ofstream& out, uint32_t value, int bytes) {
    // Lowest byte first: 44100 is 0xAC44 and goes out in four bytes as 44 AC 00 00.
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const Samples& samples) {
    // Opening creates the file but not its folder, which must exist already.
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: one second of sound has 88200 data bytes, so
    // 88236 is written.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    Put(out, 16, 4);  // size of the format block
    Put(out, 1, 2);   // PCM
    Put(out, 1, 2);   // mono
    Put(out, kSampleRate, 4);
    Put(out, kSampleRate * 2, 4);  // bytes per second
    Put(out, 2, 2);                // bytes per frame
    Put(out, 16, 2);               // bits per sample
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (float s : samples) {
        // Clamping comes first because a value beyond the 16-bit range would wrap into a loud
        // click. Full scale is 32767 on both sides, so -1 becomes -32767.
        const auto value = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        Put(out, static_cast<uint16_t>(value), 2);
    }
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace tools::sound
