#include "app/CoverFit.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"

namespace KelvoGame::Bubble {

void CoverMainCamera(engine::SpriteRenderer& image) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !image.sprite()) return;
    const engine::Vector3 size = image.sprite()->bounds().size();
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    const float viewHeight = 2.0f * camera->orthographicSize();
    const float viewWidth = viewHeight * camera->aspect();
    const float scale = std::max(viewWidth / size.x, viewHeight / size.y);
    engine::Transform* t = image.transform();
    const engine::Vector3 eye = camera->transform()->position();
    t->SetPosition({eye.x, eye.y, 0.0f});
    t->SetLocalScale({scale, scale, 1.0f});
}

}  // namespace KelvoGame::Bubble
