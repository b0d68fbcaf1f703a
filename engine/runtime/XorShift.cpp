#include "engine/runtime/XorShift.h"

#include <cmath>

namespace engine {
namespace {

// Spreads a seed over a state word; a bijection, so four distinct inputs never give an all-zero state,
// the one state xorshift cannot leave.
std::uint32_t MixSeed(std::uint32_t& s) {
    std::uint32_t z = (s += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

}  // namespace

XorShift& XorShift::Shared() {
    static XorShift shared;
    return shared;
}

void XorShift::SetSeed(std::uint32_t seed) {
    m_x = MixSeed(seed);
    m_y = MixSeed(seed);
    m_z = MixSeed(seed);
    m_w = MixSeed(seed);
}

std::uint32_t XorShift::NextUInt() {
    const std::uint32_t t = m_x ^ (m_x << 11);
    m_x = m_y;
    m_y = m_z;
    m_z = m_w;
    m_w = m_w ^ (m_w >> 19) ^ t ^ (t >> 8);
    return m_w;
}

float XorShift::NextFloat() {
    // The top 24 bits fill a float's mantissa exactly.
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f);
}

bool XorShift::NextBool() {
    return (NextUInt() >> 31) != 0u;
}

int XorShift::Range(int min, int max) {
    if (max <= min) return min;
    // Lemire's multiply-and-reject: no modulo bias, even for spans close to 2^32.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (static_cast<std::uint32_t>(product) < threshold) {
            product = static_cast<std::uint64_t>(NextUInt()) * span;
        }
    }
    return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
}

float XorShift::Range(float min, float max) {
    const float value = min + (max - min) * NextFloat();
    // A draw just under 1 can round up to max when the range is wide next to its spacing of floats.
    return value == max && max != min ? std::nextafter(max, min) : value;
}

Vector2 XorShift::InsideUnitCircle() {
    // Rejection from the square keeps to exact float arithmetic; sin and cos differ between libraries.
    // Braces fix the order of the two draws, which a constructor call's parentheses would not.
    while (true) {
        const Vector2 p{NextFloat() * 2.0f - 1.0f, NextFloat() * 2.0f - 1.0f};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace engine
