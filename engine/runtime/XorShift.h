#pragma once
#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

// Marsaglia's xorshift128: small, fast and, unlike the standard distributions, the same sequence for a
// seed on every compiler and platform, so seeded tests and autoplay runs repeat exactly.
class XorShift {
public:
    static constexpr std::uint32_t kDefaultSeed = 0x2545F491u;

    explicit XorShift(std::uint32_t seed = kDefaultSeed) { SetSeed(seed); }

    // The generator the game's drop-area entities, effects and list shuffles draw from. It starts from
    // the default seed; the app reseeds it from the clock, tests and autoplay from a fixed seed.
    static XorShift& Shared();

    // Restarts the sequence: the same seed always gives the same draws.
    void SetSeed(std::uint32_t seed);

    std::uint32_t NextUInt();
    float NextFloat();  // [0, 1)
    bool NextBool();
    // [min, max), every value equally likely; an empty or reversed range gives min.
    int Range(int min, int max);
    // From min towards max, max excluded even where float rounding would reach it; max == min gives min.
    float Range(float min, float max);
    // A point of the unit disc (edge included), evenly spread over its area.
    Vector2 InsideUnitCircle();

private:
    std::uint32_t m_x = 0;
    std::uint32_t m_y = 0;
    std::uint32_t m_z = 0;
    std::uint32_t m_w = 0;
};

}  // namespace engine
