#pragma once
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/skeleton/SkeletonAnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"

namespace engine {

// A skeleton in the scene: its data, the animation state playing on it, and its pose for the
// renderer, which draws the data's sprite moved by pose(). The world's skeleton system advances it
// at the animation phase of each frame while it is active and enabled; a disabled one holds still.
class SkeletonAnimation : public Behaviour {
public:
    float timeScale = 1.0f;     // times the state's and the entries'
    bool unscaledTime = false;  // UI skeletons keep playing while the game's time is paused

    // Clears the tracks.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data) { m_state.SetData(std::move(data)); }
    const SkeletonData* skeletonData() const { return m_state.data(); }
    SkeletonAnimationState& state() { return m_state; }
    const SkeletonAnimationState& state() const { return m_state; }
    SkeletonPose pose() const { return m_state.Pose(); }

    // One frame of the skeleton system: the frame's time, scaled or not.
    void Tick();

private:
    void OnEnable() override;
    void OnDisable() override;

    SkeletonAnimationState m_state;
};

}  // namespace engine
