#pragma once
#include <array>
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"

namespace engine {

// A skeleton in the scene: its data, the animation state playing on it, and its pose; it draws the
// data's sprite (loaded by its resource path when the data is set) moved by pose(), as a sprite
// renderer draws its sprite. The world's skeleton system advances it
// at the animation phase of each frame while it is active and enabled; a disabled one holds still.
class SkeletonAnimation : public Renderer {
public:
    float timeScale = 1.0f;     // times the state's and the entries'
    bool unscaledTime = false;  // UI skeletons keep playing while the game's time is paused

    // Clears the tracks.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* skeletonData() const { return m_state.data(); }
    SkeletonAnimationState& state() { return m_state; }
    const SkeletonAnimationState& state() const { return m_state; }
    SkeletonPose pose() const { return m_state.Pose(); }

    // One frame of the skeleton system: the frame's time, scaled or not.
    void Tick();

    // Around the posed sprite; without one, an empty box at the object's position.
    Bounds bounds() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Render(IRenderer& target) const override;
    // The posed sprite's corners in world x and y, in QuadItem's order.
    std::array<Vector2, 4> WorldCorners() const;

    std::shared_ptr<Sprite> m_sprite;

    SkeletonAnimationState m_state;
};

}  // namespace engine
