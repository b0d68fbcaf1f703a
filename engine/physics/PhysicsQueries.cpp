/*
 * Answers casts and overlaps in two stages: the broad phase offers fixtures whose boxes overlap
 * the area, or lie on the ray, then the filter and an exact shape test decide. Casts feed a
 * HitBuffer that sorts directly into the caller's span and, once full, shortens the rest of the
 * search. Overlaps collect into the shared m_found, which is sorted and freed of repeats before it
 * is copied or returned as a view, so such a view lasts until the next overlap query.
 */
#include "engine/physics/PhysicsQueries.h"

#include <box2d/box2d.h>
#include <algorithm>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/CircleSweep.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixtureQuery.h"

namespace engine {
namespace {

// A cast's hits, one per collider, nearest first, as many as the caller's buffer (never empty) holds.
class HitBuffer {
public:
    explicit HitBuffer(std::span<RaycastHit2D> out) : m_out(out) {}

    int count() const { return m_count; }
    bool full() const { return m_count == static_cast<int>(m_out.size()); }
    // Nothing farther than this can get in any more.
    float reach() const { return full() ? m_out[Index(m_count - 1)].distance : b2_maxFloat; }

    void Add(const RaycastHit2D& hit) {
        // A collider of several shapes is hit once, at its nearest.
        for (int i = 0; i < m_count; ++i) {
            if (m_out[Index(i)].collider != hit.collider) continue;
            if (!Before(hit, m_out[Index(i)])) return;
            // The new hit is nearer, so the old one is closed over here and the new one is
            // inserted below like any other.
            std::copy(m_out.begin() + i + 1, m_out.begin() + m_count, m_out.begin() + i);
            --m_count;
            break;
        }
        if (full() && !Before(hit, m_out[Index(m_count - 1)])) return;
        // When full, the farthest entry gives up its place. With two places holding distances 3
        // and 7, a hit at 5 starts at index 1, stays behind 3 and overwrites 7.
        int at = full() ? m_count - 1 : m_count++;
        for (; at > 0 && Before(hit, m_out[Index(at - 1)]); --at)
            m_out[Index(at)] = m_out[Index(at - 1)];
        m_out[Index(at)] = hit;
    }

private:
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
    static bool Before(const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        // Equal distances are ordered by serial, so the result does not depend on the order in
        // which the broad phase reports fixtures.
        return a.collider->serial() < b.collider->serial();
    }

    std::span<RaycastHit2D> m_out;
    int m_count = 0;
};

// Whether a circle sweeping the segment from `origin` along `direction` can reach the box: the
// box's extent across the sweep against the distance of its centre from the line. The same test
// the broad phase makes for rays, widened by the radius.
bool CanReach(const b2AABB& box, b2Vec2 origin, b2Vec2 direction, float radius) {
    // For a sweep along x from (0, 0) with radius 0.5, a box centred at (5, 2) with half-size 1 is
    // 2 - 1 = 1 away from the line and is skipped. The line is endless here; the broad-phase box
    // limits its ends. A zero direction gives separation 0 and passes.
    b2Vec2 across(-direction.y, direction.x);
    b2Vec2 extent = box.GetExtents();
    float separation = std::fabs(b2Dot(across, origin - box.GetCenter())) - b2Dot(b2Abs(across), extent);
    return separation <= radius;
}

b2AABB BoxAround(b2Vec2 a, b2Vec2 b, float margin) {
    b2AABB box;
    box.lowerBound = b2Min(a, b) - b2Vec2(margin, margin);
    box.upperBound = b2Max(a, b) + b2Vec2(margin, margin);
    return box;
}

}  // namespace

bool QueryFilter::Accepts(b2Fixture& fixture) const {
    if (fixture.IsSensor() && !hitTriggers) return false;
    return (layerMask >> Collider2D::Of(fixture).gameObject()->layer()) & 1;
}

int PhysicsQueries::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                               QueryFilter filter, std::span<RaycastHit2D> results) const {
    // HitBuffer needs at least one place: with none it would count as full, and reach() would read
    // index -1.
    if (results.empty()) return 0;
    HitBuffer hits(results);
    b2Vec2 from = ToB2(origin), along = ToB2(direction);
    b2Vec2 to = from + distance * along;
    QueryFixtures(m_world, BoxAround(from, to, radius), [&](b2Fixture& fixture) {
        if (!filter.Accepts(fixture)) return;
        for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child) {
            if (!CanReach(fixture.GetAABB(child), from, along, radius)) continue;
            // Once the buffer is full, sweeps go no farther than its last hit: with one place
            // holding a hit at 12, a cast of 100 sweeps 12.
            auto contact = SweepCircle(fixture, child, from, radius, along, std::min(distance, hits.reach()));
            if (!contact) continue;
            hits.Add({ToVector2(contact->point), ToVector2(contact->normal),
                      ToVector2(from + contact->distance * along), contact->distance,
                      distance > 0.0f ? contact->distance / distance : 0.0f, &Collider2D::Of(fixture)});
        }
    });
    return hits.count();
}

int PhysicsQueries::Raycast(Vector2 origin, Vector2 direction, float distance, QueryFilter filter,
                            std::span<RaycastHit2D> results) const {
    if (results.empty()) return 0;
    HitBuffer hits(results);
    b2Vec2 from = ToB2(origin), along = ToB2(direction);
    // A ray that starts inside a collider hits it where it starts.
    b2AABB at = BoxAround(from, from, 0.0f);
    // Box2D's ray cast ignores shapes that contain the starting point, so they are found
    // separately. Their normal points back along the ray.
    QueryFixtures(m_world, at, [&](b2Fixture& fixture) {
        if (filter.Accepts(fixture) && fixture.TestPoint(from))
            hits.Add({origin, -direction, origin, 0.0f, 0.0f, &Collider2D::Of(fixture)});
    });
    // A ray without length must stop here: Box2D asserts against it, and the callback divides by
    // `distance`.
    if (distance <= 0.0f) return hits.count();

    struct Callback final : b2RayCastCallback {
        Callback(HitBuffer& h, QueryFilter f, float d) : hits(h), filter(f), distance(d) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            // To Box2D, -1 means pass over this fixture, 0 ends the cast, and a fraction shortens
            // the ray. With distance 10 and the farthest kept hit at 4, the reply below is 0.4.
            if (!filter.Accepts(*fixture)) return -1.0f;
            hits.Add({ToVector2(point), ToVector2(normal), ToVector2(point), fraction * distance, fraction,
                      &Collider2D::Of(*fixture)});
            // Once the buffer is full the ray need not look past its farthest hit.
            return hits.full() ? hits.reach() / distance : 1.0f;
        }
        HitBuffer& hits;
        QueryFilter filter;
        float distance;
    } callback(hits, filter, distance);
    m_world.RayCast(&callback, from, from + distance * along);
    return hits.count();
}

int PhysicsQueries::OverlapPoint(Vector2 point, QueryFilter filter, std::span<Collider2D*> results) {
    OverlapPointAll(point, filter);
    return TakeFound(results);
}

std::span<Collider2D* const> PhysicsQueries::OverlapPointAll(Vector2 point, QueryFilter filter) {
    b2Vec2 at = ToB2(point);
    m_found.clear();
    QueryFixtures(m_world, BoxAround(at, at, 0.0f), [&](b2Fixture& fixture) {
        // A collider with several fixtures may be pushed more than once; SortFound removes the
        // repeats.
        if (filter.Accepts(fixture) && fixture.TestPoint(at)) m_found.push_back(&Collider2D::Of(fixture));
    });
    return SortFound();
}

int PhysicsQueries::OverlapCircle(Vector2 center, float radius, QueryFilter filter,
                                  std::span<Collider2D*> results) {
    b2Vec2 at = ToB2(center);
    m_found.clear();
    QueryFixtures(m_world, BoxAround(at, at, radius), [&](b2Fixture& fixture) {
        if (!filter.Accepts(fixture)) return;
        for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child) {
            if (!CircleTouches(fixture, child, at, radius)) continue;
            m_found.push_back(&Collider2D::Of(fixture));
            // One touching child is enough; this leaves the visitor, and the query goes on to the
            // next fixture.
            return;
        }
    });
    SortFound();
    return TakeFound(results);
}

std::span<Collider2D* const> PhysicsQueries::SortFound() {
    std::sort(m_found.begin(), m_found.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->serial() < b->serial(); });
    // std::unique drops only neighbouring repeats, so it relies on the sort having put equal
    // pointers side by side.
    m_found.erase(std::unique(m_found.begin(), m_found.end()), m_found.end());
    return m_found;
}

int PhysicsQueries::TakeFound(std::span<Collider2D*> results) {
    // With too little room the earliest serials are kept and the rest dropped without notice: 5
    // found and 3 places return 3.
    std::size_t count = std::min(m_found.size(), results.size());
    std::copy_n(m_found.begin(), count, results.begin());
    return static_cast<int>(count);
}

}  // namespace engine
