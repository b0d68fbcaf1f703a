/*
 * Turns the playing animation into bone axes in world x and y, and those into the quads and the
 * bounding box of the pictures. PoseWorld refills m_local and m_world from the state and the
 * transform whenever a bone, the bounds or a drawing is asked for, so nothing posed is kept as
 * valid between calls. Sprites, m_local and m_world share the bone index and are resized together
 * when the data is set. While enabled, the object is registered with the world's skeleton system.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/ImageResources.h"
#include "engine/render/WorldAxes.h"
#include "engine/runtime/Time.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonSystem.h"

namespace engine {

namespace {

// The axes `placement` makes in a space whose axes are `parent`.
SkeletonAnimation::BoneAxes Place(const SkeletonAnimation::BoneAxes& parent,
                                  const SkeletonData::BonePlacement& placement) {
    // The scale goes into the length of the axes, so children inherit it along with the turn.
    // Under unit axes, a rotation of 90 and a scale of 2 give c = 0 and s = 2: right becomes (0,
    // 2) and up (-2, 0).
    const float radians = placement.rotation * Mathf::Deg2Rad;
    const float c = std::cos(radians) * placement.scale;
    const float s = std::sin(radians) * placement.scale;
    return {parent.origin + parent.right * placement.position.x + parent.up * placement.position.y,
            parent.right * c + parent.up * s, parent.up * c - parent.right * s};
}

}  // namespace

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    m_sprites.clear();
    if (data) {
        // A bone without a picture still takes a null slot, which keeps sprite index and bone
        // index equal.
        for (const SkeletonData::Bone& bone : data->bones())
            m_sprites.push_back(bone.sprite.empty() ? nullptr : ImageResources::LoadSprite(bone.sprite));
    }
    m_local.assign(m_sprites.size(), {});
    m_world.assign(m_sprites.size(), {});
    m_state.SetData(std::move(data));
}

void SkeletonAnimation::PoseWorld() const {
    const SkeletonData* data = m_state.data();
    if (!data) return;
    m_state.PoseBones(m_local);
    const SkeletonPose whole = pose();
    const WorldAxes axes = WorldAxes::Of(*transform());
    const BoneAxes object{axes.origin, axes.right, axes.up};
    const BoneAxes figure = Place(object, {whole.offset, whole.rotation, whole.scale});
    const std::vector<SkeletonData::Bone>& bones = data->bones();
    // A single pass needs each parent to stand before its children in the list; a later one would
    // be read with the axes of an earlier pose.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const int parent = bones[i].parent;
        m_world[i] = Place(parent < 0 ? figure : m_world[static_cast<std::size_t>(parent)], m_local[i]);
    }
}

SkeletonAnimation::BoneAxes SkeletonAnimation::BoneWorld(int bone) const {
    // Without data m_world is empty, so any index ends here.
    if (bone < 0 || bone >= static_cast<int>(m_world.size())) {
        const WorldAxes axes = WorldAxes::Of(*transform());
        return {axes.origin, axes.right, axes.up};
    }
    PoseWorld();
    return m_world[static_cast<std::size_t>(bone)];
}

// Needs a PoseWorld call before it and a bone that has a sprite. spriteScale sizes the picture
// alone; child bones do not inherit it.
std::array<Vector2, 4> SkeletonAnimation::PictureCorners(std::size_t bone) const {
    const SkeletonData::Bone& data = m_state.data()->bones()[bone];
    const Bounds local = m_sprites[bone]->bounds();
    const Vector2 low = Vector2{local.min().x, local.min().y} * data.spriteScale;
    const Vector2 high = Vector2{local.max().x, local.max().y} * data.spriteScale;
    const BoneAxes& axes = m_world[bone];
    const auto place = [&](Vector2 p) { return axes.origin + axes.right * p.x + axes.up * p.y; };
    return {place(low), place({low.x, high.y}), place(high), place({high.x, low.y})};
}

Bounds SkeletonAnimation::bounds() const {
    PoseWorld();
    const float z = transform()->position().z;
    bool any = false;
    Vector2 low;
    Vector2 high;
    for (std::size_t i = 0; i < m_sprites.size(); ++i) {
        if (!m_sprites[i]) continue;
        for (Vector2 p : PictureCorners(i)) {
            // The first corner replaces low and high outright, or their initial values would count
            // as a corner too.
            low = any ? Vector2{std::min(low.x, p.x), std::min(low.y, p.y)} : p;
            high = any ? Vector2{std::max(high.x, p.x), std::max(high.y, p.y)} : p;
            any = true;
        }
    }
    if (!any) return Bounds(transform()->position(), Vector3::zero());
    Bounds box;
    box.SetMinMax({low.x, low.y, z}, {high.x, high.y, z});
    return box;
}

void SkeletonAnimation::Render(IRenderer& target) const {
    PoseWorld();
    for (std::size_t i = 0; i < m_sprites.size(); ++i) {
        const Sprite* sprite = m_sprites[i].get();
        if (!sprite) continue;
        const Rect uv = sprite->uvRect();
        QuadItem quad;
        quad.texture = sprite->texture().get();
        quad.corners = PictureCorners(i);
        // Must follow the order of PictureCorners: low, upper left, high, lower right.
        quad.uvs = {Vector2{uv.xMin(), uv.yMin()}, Vector2{uv.xMin(), uv.yMax()},
                    Vector2{uv.xMax(), uv.yMax()}, Vector2{uv.xMax(), uv.yMin()}};
        quad.material = sharedMaterial().get();
        quad.source = this;
        target.DrawQuad(quad);
    }
}

void SkeletonAnimation::Tick() {
    m_state.Update((unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * timeScale);
}

void SkeletonAnimation::OnEnable() {
    Renderer::OnEnable();
    if (SkeletonSystem* skeletons = World::Current().GetSystem<SkeletonSystem>()) skeletons->Add(this);
}

void SkeletonAnimation::OnDisable() {
    Renderer::OnDisable();
    // At shutdown the world destroys its objects before its systems, so the system can still be
    // found here.
    if (SkeletonSystem* skeletons = World::Current().GetSystem<SkeletonSystem>()) skeletons->Remove(this);
}

}  // namespace engine
