#include "engine/runtime/Random.h"

#include <algorithm>
#include <cstdint>

#include "engine/runtime/XorShift.h"

namespace engine {
namespace {

XorShift& Generator() {
    static XorShift generator;
    return generator;
}

// 24 random bits over 2^24 - 1 steps, so that 0 and 1 are both drawn.
float UnitInclusive() {
    return static_cast<float>(static_cast<double>(Generator().NextUInt() >> 8) / 16777215.0);
}

}  // namespace

void Random::InitState(int seed) {
    Generator().SetSeed(static_cast<std::uint32_t>(seed));
}

int Random::Range(int min, int max) {
    return Generator().Range(min, max);
}

float Random::Range(float min, float max) {
    const float t = UnitInclusive();
    // This form lands exactly on min at 0 and on max at 1; the clamp catches rounding in between.
    return std::clamp(min * (1.0f - t) + max * t, std::min(min, max), std::max(min, max));
}

float Random::value() {
    return UnitInclusive();
}

Vector2 Random::insideUnitCircle() {
    return Generator().InsideUnitCircle();
}

}  // namespace engine
