#include "engine/geometry/PoissonDiskSampling.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/runtime/Log.h"

namespace engine {
namespace {

constexpr double kMaxGridCells = 1 << 22;

// Cells of side minDistance / sqrt(2) hold at most one sample each, and every sample closer than the
// minimum distance to a point lies within two cells of it.
class SampleGrid {
public:
    SampleGrid(Vector2 origin, Vector2 size, float cell)
        : m_origin(origin),
          m_cell(cell),
          m_columns(static_cast<int>(size.x / cell) + 1),
          m_rows(static_cast<int>(size.y / cell) + 1),
          m_cells(static_cast<size_t>(m_columns) * static_cast<size_t>(m_rows), -1) {}

    bool IsFree(Vector2 point, const std::vector<Vector2>& samples, float minDistance) const {
        const int column = Column(point);
        const int row = Row(point);
        for (int y = std::max(row - 2, 0); y <= std::min(row + 2, m_rows - 1); ++y) {
            for (int x = std::max(column - 2, 0); x <= std::min(column + 2, m_columns - 1); ++x) {
                const int index = m_cells[Index(x, y)];
                if (index >= 0 && (samples[static_cast<size_t>(index)] - point).sqrMagnitude() <
                                      minDistance * minDistance) {
                    return false;
                }
            }
        }
        return true;
    }

    void Add(Vector2 point, int sample) { m_cells[Index(Column(point), Row(point))] = sample; }

private:
    int Column(Vector2 p) const {
        return std::min(static_cast<int>((p.x - m_origin.x) / m_cell), m_columns - 1);
    }
    int Row(Vector2 p) const { return std::min(static_cast<int>((p.y - m_origin.y) / m_cell), m_rows - 1); }
    size_t Index(int column, int row) const {
        return static_cast<size_t>(row) * static_cast<size_t>(m_columns) + static_cast<size_t>(column);
    }

    Vector2 m_origin;
    float m_cell;
    int m_columns;
    int m_rows;
    std::vector<int> m_cells;  // sample index, -1 for none
};

// A candidate neighbour of `origin`: a point of the part of its surrounding square that lies in the area,
// kept when it falls between one and two minimum distances away. Drawing only inside the area spares
// the candidates of thin strips and corners, and the point is still even over the ring's share of the
// area. Rejection keeps to exact float arithmetic and the braces fix the order of the two draws, so a
// seed gives the same points on every platform.
std::optional<Vector2> Candidate(XorShift& random, Vector2 origin, float minDistance, Vector2 min,
                                 Vector2 max) {
    const float reach = 2.0f * minDistance;
    const Vector2 point{random.Range(std::max(origin.x - reach, min.x), std::min(origin.x + reach, max.x)),
                        random.Range(std::max(origin.y - reach, min.y), std::min(origin.y + reach, max.y))};
    const float d = (point - origin).sqrMagnitude();
    if (d < minDistance * minDistance || d > reach * reach) return std::nullopt;
    return point;
}

}  // namespace

std::vector<Vector2> PoissonDiskSampling::Sample(Vector2 corner, Vector2 oppositeCorner, float minDistance,
                                                 XorShift& random, int candidates) {
    const Vector2 min = Vector2::Min(corner, oppositeCorner);
    const Vector2 max = Vector2::Max(corner, oppositeCorner);
    const Vector2 size = max - min;
    const float cell = minDistance / std::sqrt(2.0f);
    const bool finite = std::isfinite(corner.x) && std::isfinite(corner.y) &&
                        std::isfinite(oppositeCorner.x) && std::isfinite(oppositeCorner.y) &&
                        std::isfinite(size.x) && std::isfinite(size.y) && std::isfinite(minDistance);
    if (!finite || !(minDistance > 0.0f) ||
        (std::floor(size.x / cell) + 1.0) * (std::floor(size.y / cell) + 1.0) > kMaxGridCells) {
        Log::Warning("PoissonDiskSampling: no samples for minimum distance ", minDistance, " between ",
                     corner, " and ", oppositeCorner);
        return {};
    }

    SampleGrid grid(min, size, cell);
    std::vector<Vector2> samples{{random.Range(min.x, max.x), random.Range(min.y, max.y)}};
    std::vector<int> active{0};
    grid.Add(samples[0], 0);
    while (!active.empty()) {
        const auto slot = static_cast<size_t>(random.Range(0, static_cast<int>(active.size())));
        const Vector2 origin = samples[static_cast<size_t>(active[slot])];
        bool placed = false;
        for (int attempt = 0; attempt < std::max(candidates, 1) && !placed; ++attempt) {
            const std::optional<Vector2> point = Candidate(random, origin, minDistance, min, max);
            if (point && grid.IsFree(*point, samples, minDistance)) {
                const int index = static_cast<int>(samples.size());
                samples.push_back(*point);
                active.push_back(index);
                grid.Add(*point, index);
                placed = true;
            }
        }
        if (!placed) {
            active[slot] = active.back();
            active.pop_back();
        }
    }
    return samples;
}

}  // namespace engine
