#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"

namespace engine {

// A skeleton in the scene: its data, the animation state playing on it, and its pose. It draws the
// picture of every bone that carries one (loaded by its resource path when the data is set), in the
// order of the bones, where the bone tree puts it: the whole figure moved by pose(), each bone by its
// keyframes. The world's skeleton system advances it at the animation phase of each frame while it is
// active and enabled; a disabled one holds still.
class SkeletonAnimation : public Renderer {
public:
    // A bone in the world: its origin and its unit steps along its own x and y, in world x and y.
    struct BoneAxes {
        Vector2 origin;
        Vector2 right;
        Vector2 up;
    };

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

    // Where the bone is now; the object's own axes for an unknown bone.
    BoneAxes BoneWorld(int bone) const;

    // Around the posed pictures; without any, an empty box at the object's position.
    Bounds bounds() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Render(IRenderer& target) const override;
    // Every bone's world axes into m_world, from the pose now.
    void PoseWorld() const;
    // The corners of the bone's picture in world x and y, in QuadItem's order.
    std::array<Vector2, 4> PictureCorners(std::size_t bone) const;

    std::vector<std::shared_ptr<Sprite>> m_sprites;  // per bone; null where it carries none
    // Work space of the pose, sized with the data so that posing never allocates.
    mutable std::vector<SkeletonData::BonePlacement> m_local;
    mutable std::vector<BoneAxes> m_world;

    SkeletonAnimationState m_state;
};

}  // namespace engine
