#include "engine/skeleton/SkeletonAnimation.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/ImageResources.h"
#include "engine/render/WorldAxes.h"
#include "engine/runtime/Time.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonSystem.h"

namespace engine {

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    m_sprite = data && !data->sprite().empty() ? ImageResources::LoadSprite(data->sprite()) : nullptr;
    m_state.SetData(std::move(data));
}

std::array<Vector2, 4> SkeletonAnimation::WorldCorners() const {
    const SkeletonPose posed = pose();
    const Bounds local = m_sprite->bounds();
    const Vector2 low = local.min();
    const Vector2 high = local.max();
    const float radians = posed.rotation * Mathf::Deg2Rad;
    const float c = std::cos(radians) * posed.scale;
    const float s = std::sin(radians) * posed.scale;
    const WorldAxes axes = WorldAxes::Of(*transform());
    const auto place = [&](Vector2 p) {
        return axes.Point(Vector2{p.x * c - p.y * s, p.x * s + p.y * c} + posed.offset);
    };
    return {place(low), place({low.x, high.y}), place(high), place({high.x, low.y})};
}

Bounds SkeletonAnimation::bounds() const {
    if (!m_sprite) return Bounds(transform()->position(), Vector3::zero());
    return WorldAxes::Enclose(WorldCorners(), WorldAxes::Of(*transform()).z);
}

void SkeletonAnimation::Render(IRenderer& target) const {
    if (!m_sprite) return;
    const Rect uv = m_sprite->uvRect();
    QuadItem quad;
    quad.texture = m_sprite->texture().get();
    quad.corners = WorldCorners();
    quad.uvs = {Vector2{uv.xMin(), uv.yMin()}, Vector2{uv.xMin(), uv.yMax()}, Vector2{uv.xMax(), uv.yMax()},
                Vector2{uv.xMax(), uv.yMin()}};
    quad.material = sharedMaterial().get();
    quad.source = this;
    target.DrawQuad(quad);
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
    if (SkeletonSystem* skeletons = World::Current().GetSystem<SkeletonSystem>()) skeletons->Remove(this);
}

}  // namespace engine
