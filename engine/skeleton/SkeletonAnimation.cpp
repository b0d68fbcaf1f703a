#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"
#include "engine/skeleton/SkeletonSystem.h"

namespace engine {

void SkeletonAnimation::Tick() {
    m_state.Update((unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * timeScale);
}

void SkeletonAnimation::OnEnable() {
    if (SkeletonSystem* skeletons = World::Current().GetSystem<SkeletonSystem>()) skeletons->Add(this);
}

void SkeletonAnimation::OnDisable() {
    if (SkeletonSystem* skeletons = World::Current().GetSystem<SkeletonSystem>()) skeletons->Remove(this);
}

}  // namespace engine
