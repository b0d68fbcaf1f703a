#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/runtime/XorShift.h"

namespace engine {

// Random points spread evenly over a rectangle, no two closer than a minimum distance, with no gap wide
// enough for another (Bridson's algorithm).
class PoissonDiskSampling {
public:
    static constexpr int kDefaultCandidates = 30;

    // The rectangle between two opposite corners, in either order, edges included. Each sample tries up to
    // `candidates` new neighbours before it is retired. A distance that is not above 0, or one so small
    // against the rectangle that the search grid would not fit in memory, gives no samples and a warning.
    static std::vector<Vector2> Sample(Vector2 corner, Vector2 oppositeCorner, float minDistance,
                                       XorShift& random, int candidates = kDefaultCandidates);
};

}  // namespace engine
