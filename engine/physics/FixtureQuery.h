#pragma once
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

namespace engine {

// Calls `visit(b2Fixture&)` for every fixture whose box in the broad phase overlaps `box`.
template <typename Visit>
void QueryFixtures(const b2World& world, const b2AABB& box, Visit&& visit) {
    struct Callback final : b2QueryCallback {
        explicit Callback(Visit& v) : visit(v) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            return true;
        }
        Visit& visit;
    } callback(visit);
    world.QueryAABB(&callback, box);
}

}  // namespace engine
