#pragma once
#include "core/EntityBase.h"
#include "engine/scene/Ref.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// The base of the pooled actors that move by a skeleton; its owner gives it back to its pool.
class ActorEntity : public EntityBase {
public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

protected:
    ActorEntity() = default;
};

}  // namespace KelvoGame::Bubble::Play
