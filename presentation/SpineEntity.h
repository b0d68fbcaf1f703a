#pragma once
#include "core/EntityBase.h"
#include "engine/scene/Ref.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// A pooled entity holding a skeletal animation, attached to a bubble graphic by a behaviour, which
// gives it back to its pool, or placed on its own.
class SpineEntity : public EntityBase {
public:
    engine::Ref<engine::SkeletonAnimation> m_spineAnimation;  // set by its template
};

}  // namespace KelvoGame::Bubble::Play
