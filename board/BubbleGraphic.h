#pragma once
#include "core/RecyclableObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

// The pooled scene object that draws a bubble while it must be seen. For now only the collider object
// that the cell objects switch; the sprites, the movement and rigid body slots and the destroy cycle
// join it with the bubble graphics.
class BubbleGraphic : public RecyclableObject {
public:
    engine::Ref<engine::GameObject>
        m_colliderObject;  // the child that carries the collider; template setting

    // Activates or deactivates the collider object, when there is one.
    void EnableCollider(bool enable);
};

}  // namespace KelvoGame::Bubble
