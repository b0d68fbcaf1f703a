#pragma once
#include "board/EntityColliderProxy.h"

namespace KelvoGame::Bubble {

// A collider whose kind the scene gives.
class CustomColliderProxy : public EntityColliderProxy {
public:
    EntityType::Type type = EntityType::Type::None;  // set by the play scene

    EntityType::Type entityType() const override { return type; }
    void SetEntity(EntityBase* entity) { _Entity = entity; }
};

}  // namespace KelvoGame::Bubble
