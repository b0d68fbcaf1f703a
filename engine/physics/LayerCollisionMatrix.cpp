/*
 * Keeps one 32-bit mask per layer: bit b of mask a tells whether layers a and b collide. Ignore
 * writes both masks of a pair, so Collides needs to read just one of them, and ShouldCollide puts
 * the same question for two fixtures.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include "engine/physics/Collider2D.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

bool IsLayer(int layer) {
    return layer >= 0 && layer < 32;
}

}  // namespace

LayerCollisionMatrix::LayerCollisionMatrix() {
    m_masks.fill(~0u);
}

void LayerCollisionMatrix::Ignore(int layerA, int layerB, bool ignore) {
    if (!IsLayer(layerA) || !IsLayer(layerB)) {
        Log::Error("IgnoreLayerCollision: ", layerA, " and ", layerB, " must both be layers 0 to 31");
        return;
    }
    // Ignoring 3 and 5 clears bit 5 of mask 3 and bit 3 of mask 5.
    auto set = [ignore](std::uint32_t& mask, int layer) {
        std::uint32_t bit = 1u << layer;
        mask = ignore ? mask & ~bit : mask | bit;
    };
    set(m_masks[static_cast<std::size_t>(layerA)], layerB);
    set(m_masks[static_cast<std::size_t>(layerB)], layerA);
}

bool LayerCollisionMatrix::Collides(int layerA, int layerB) const {
    if (!IsLayer(layerA) || !IsLayer(layerB)) return false;
    return (m_masks[static_cast<std::size_t>(layerA)] >> layerB) & 1u;
}

bool LayerCollisionMatrix::CollidesWithAny(int layer) const {
    return IsLayer(layer) && m_masks[static_cast<std::size_t>(layer)] != 0;
}

bool LayerCollisionMatrix::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    // Takes the layer stored in the collider, whereas QueryFilter::Accepts asks the game object.
    return Collides(Collider2D::Of(*fixtureA).m_layer, Collider2D::Of(*fixtureB).m_layer);
}

}  // namespace engine
