#pragma once
#include <vector>

#include "engine/runtime/WorldSystem.h"

namespace engine {

class SkeletonAnimation;

// Advances the active, enabled skeletons at the animation phase, in the order they were enabled.
// A skeleton enabled by a notice during the phase starts with the next frame.
class SkeletonSystem : public WorldSystem {
public:
    void Add(SkeletonAnimation* skeleton);
    void Remove(SkeletonAnimation* skeleton);
    std::size_t Count() const;

    void OnAnimate() override;

private:
    std::vector<SkeletonAnimation*> m_skeletons;  // null where one was removed during the phase
    bool m_ticking = false;
};

}  // namespace engine
