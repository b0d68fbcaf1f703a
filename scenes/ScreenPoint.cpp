/*
 * Turns an object into the pixel where a tap would meet it. The type of its transform decides the
 * way: a RectTransform is measured through its root canvas, anything else is projected by the main
 * camera.
 */
#include "scenes/ScreenPoint.h"

#include "core/GameUtil.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace KelvoGame::Bubble {

std::optional<engine::Vector2> ScreenPointOf(const engine::GameObject& object) {
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(object.transform())) {
        const engine::Canvas* canvas = object.transform()->GetComponentInParent<engine::Canvas>(true);
        const engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
        // An overlay canvas lies in screen pixels whatever camera it names.
        const bool overlay = !root || root->renderMode() == engine::RenderMode::ScreenSpaceOverlay;
        // A null camera means the corners are already pixels. A box at x 100 and 40 wide gives a
        // middle of 120.
        const engine::Rect box = GameUtil::GetScreenRect(*rect, overlay ? nullptr : root->worldCamera());
        return engine::Vector2{box.x + box.width / 2.0f, box.y + box.height / 2.0f};
    }
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Vector3 screen = camera->WorldToScreenPoint(object.transform()->position());
    return engine::Vector2{screen.x, screen.y};
}

}  // namespace KelvoGame::Bubble
