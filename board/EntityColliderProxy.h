#pragma once
#include "board/EntityType.h"
#include "core/EntityBase.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

// Tells what the entity whose collider sits on this object is.
class EntityColliderProxy : public engine::Behaviour {
public:
    engine::Ref<EntityBase> _Entity;  // set by the play scene

    EntityBase* Entity() const { return _Entity.get(); }
    virtual EntityType::Type entityType() const = 0;
};

}  // namespace KelvoGame::Bubble
