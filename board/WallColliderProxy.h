#pragma once
#include "board/EntityColliderProxy.h"
#include "board/WallEntity.h"

namespace KelvoGame::Bubble {

// The collider of a wall.
class WallColliderProxy : public EntityColliderProxy {
public:
    EntityType::Type entityType() const override { return EntityType::Type::Wall; }
    // None when the entity is no wall.
    virtual WallEntity* wallEntity() const { return dynamic_cast<WallEntity*>(Entity()); }
};

}  // namespace KelvoGame::Bubble
