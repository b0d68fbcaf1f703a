#pragma once
#include <box2d/b2_world_callbacks.h>
#include <array>
#include <cstdint>

namespace engine {

// Which of the 32 layers collide with which: symmetric, every pair colliding at first. It is the
// Box2D contact filter too (Box2D's own 16 category bits are too few for 32 layers): two colliders
// whose layers ignore each other make no contact and no notice. Queries do not consult it; they
// take a layer mask.
class LayerCollisionMatrix final : public b2ContactFilter {
public:
    LayerCollisionMatrix();

    // A layer outside 0..31 is logged and changes nothing; false for it.
    void Ignore(int layerA, int layerB, bool ignore);
    bool Collides(int layerA, int layerB) const;
    // False when the layer ignores every layer, itself included.
    bool CollidesWithAny(int layer) const;

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

private:
    std::array<std::uint32_t, 32> m_masks;
};

}  // namespace engine
