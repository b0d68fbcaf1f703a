/*
 * Builds a bare test scene from a camera, two test components and two sprites, one of which trails
 * the other. Register hands the file-local Build to the registry under kName, so other files can
 * reach it only through the registry. Build makes the moving bubble before the halo, because the
 * halo's SyncPosition takes the bubble's transform as its target.
 */
#include "scenes/DiagnosticsScene.h"

#include <string>

#include "core/SyncPosition.h"
#include "core/TestEventDispatch.h"
#include "core/TestProbability.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageResources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/tween/TransformTweens.h"

namespace KelvoGame {
namespace {

using engine::GameObject;

constexpr engine::Vector3 kCameraPosition{0.0f, 0.0f, -10.0f};
constexpr float kCameraSize = 6.4f;
constexpr float kSlideSeconds = 2.0f;
constexpr float kHaloScale = 1.4f;
constexpr int kProbabilityDraws = 1000;  // enough for the spread to show

GameObject* MakeSprite(const char* name, const char* path, engine::Vector3 position, float scale) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale({scale, scale, 1.0f});
    object->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::ImageResources::LoadSprite(path));
    return object;
}

void Build(engine::Scene&) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition(kCameraPosition);
    eye->AddComponent<engine::Camera>()->SetOrthographicSize(kCameraSize);

    GameObject::Create("EventDispatch")->AddComponent<TestEventDispatch>();
    GameObject::Create("Probability")->AddComponent<Bubble::TestProbability>()->m_randomCount =
        kProbabilityDraws;

    GameObject* bubble =
        MakeSprite("Bubble", "Sprites/Bubbles/bubble_blue", DiagnosticsScene::kSliderStart, 1.0f);
    // Two seconds out and two back make a four-second cycle. The count of -1 repeats it without
    // end, and Yoyo runs the path backwards instead of jumping to the start.
    engine::DOMove(bubble->transform(), DiagnosticsScene::kSliderEnd, kSlideSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    // The halo starts at the bubble's x and y but at z 1, which is 11 units from the camera
    // against the bubble's 10.
    engine::Vector3 haloAt = DiagnosticsScene::kSliderStart;
    haloAt.z = DiagnosticsScene::kHaloDepth;
    auto* halo =
        MakeSprite("Halo", "Sprites/Bubbles/bubble_yellow", haloAt, kHaloScale)->AddComponent<SyncPosition>();
    halo->m_targetTransform = bubble->transform();
    halo->m_ignoreZ = true;
}

}  // namespace

void DiagnosticsScene::Register(engine::SceneRegistry& scenes) {
    scenes.Register(std::string(kName), Build);
}

}  // namespace KelvoGame
