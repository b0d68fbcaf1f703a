#pragma once
#include "core/EntityBase.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

// A marker for an empty cell, its sprite fitted to the cell.
class EmptyGridEntity : public EntityBase {
public:
    engine::Ref<engine::Rigidbody2D> body;             // its own body, taken when created
    engine::Ref<engine::SpriteRenderer> spriteRender;  // set by the play scene

    // False without a body.
    bool EnablePhysics() const { return body && body->simulated(); }
    void SetEnablePhysics(bool enable);
    // Scales the object uniformly so that its sprite fits inside a cell of that radius; z scale kept.
    void UpdateRadius(float gridRadius);

private:
    void Awake() override;
};

}  // namespace KelvoGame::Bubble
