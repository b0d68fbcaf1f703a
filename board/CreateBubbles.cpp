/*
 * Fills a block with copies of the template, spaced one collider diameter apart, line by line
 * upwards from local y 0.
 */
#include "board/CreateBubbles.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"

namespace KelvoGame::Bubble {

void CreateBubbles::Start() {
    if (!mBubbleSpawned) StartRoutine(spawnBubble());
}

engine::Routine CreateBubbles::spawnBubble() {
    auto* collider =
        bubbleTemplate ? bubbleTemplate->GetComponentInChildren<engine::CircleCollider2D>(true) : nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (!collider || !camera) co_return;
    const float r = collider->radius();
    const float height = 2.0f * camera->orthographicSize();
    const float width = height * camera->aspect();
    for (int c = 0; c < mColumnNum; ++c) {
        // Half a width left of centre plus one radius puts the first circle's edge on the view's
        // edge: size 5 and aspect 0.5 give width 5, so with r 0.25 x runs -2.25, -1.75 and on.
        float x = -width / 2.0f + r;
        const float y = static_cast<float>(c) * 2.0f * r;
        for (int i = 0; i < mRowNum; ++i) {
            engine::GameObject* copy =
                engine::Object::Instantiate(bubbleTemplate->templateName(), transform());
            if (!copy) co_return;
            copy->SetActive(true);
            copy->transform()->SetLocalPosition({x, y, 0.0f});
            x += 2.0f * r;
        }
    }
    co_yield engine::Wait::NextFrame;
}

}  // namespace KelvoGame::Bubble
