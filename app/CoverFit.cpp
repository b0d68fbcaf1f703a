/*
 * Works out one scale from the sprite's size and the camera's orthographic view, then applies it
 * in one of two placements: at the main camera's position in the world, or at the origin of the
 * picture's parent. When no scale can be worked out, the transform is not touched.
 */
#include "app/CoverFit.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"

namespace KelvoGame::Bubble {

std::optional<float> CoverScale(const engine::SpriteRenderer& image, const engine::Camera& camera) {
    if (!image.sprite()) return std::nullopt;
    const engine::Vector3 size = image.sprite()->bounds().size();
    if (size.x <= 0.0f || size.y <= 0.0f) return std::nullopt;
    // The orthographic size is half the view's height.
    const float viewHeight = 2.0f * camera.orthographicSize();
    const float viewWidth = viewHeight * camera.aspect();
    // The larger ratio fills both directions, and the other one overflows. A 4 x 5 picture in a 5
    // x 10 view has ratios 1.25 and 2; scale 2 makes it 8 x 10.
    return std::max(viewWidth / size.x, viewHeight / size.y);
}

void CoverMainCamera(engine::SpriteRenderer& image) {
    engine::Camera* camera = engine::Camera::main();
    const std::optional<float> scale = camera ? CoverScale(image, *camera) : std::nullopt;
    if (!scale) return;
    engine::Transform* t = image.transform();
    const engine::Vector3 eye = camera->transform()->position();
    t->SetPosition({eye.x, eye.y, 0.0f});
    t->SetLocalScale({*scale, *scale, 1.0f});
}

void CoverCameraAtOrigin(engine::SpriteRenderer& image, const engine::Camera* camera) {
    const std::optional<float> scale = camera ? CoverScale(image, *camera) : std::nullopt;
    if (!scale) return;
    engine::Transform* t = image.transform();
    t->SetLocalPosition({0.0f, 0.0f, t->localPosition().z});
    t->SetLocalScale({*scale, *scale, 1.0f});
}

}  // namespace KelvoGame::Bubble
