#pragma once
#include <cstdint>

namespace tools {

// A tiny seeded generator: the generators must draw and sound the same on every build.
class Xorshift32 {
public:
    explicit Xorshift32(uint32_t seed) : m_state(seed == 0 ? 0x9E3779B9u : seed) {}

    uint32_t Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 8) / 16777216.0; }
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    // Uniform in [-1, 1), for noise.
    float Signed() { return static_cast<float>(Unit() * 2.0 - 1.0); }

private:
    uint32_t m_state;
};

}  // namespace tools
