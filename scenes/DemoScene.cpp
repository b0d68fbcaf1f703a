/*
 * Builds a small showcase scene in code: a camera, a centred row of coloured bubbles, a burst of
 * sparks, a bubble sliding to and fro, and a title. Register hands Build to the scene registry
 * under the scene's name, and Build runs one helper for each part. The helpers share constants but
 * no objects, so none relies on another having run first.
 */
#include "scenes/DemoScene.h"

#include <array>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/ImageResources.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/tween/TransformTweens.h"

namespace KelvoGame {
namespace {

using engine::GameObject;

// Each name also completes a picture path in MakeBubbleRow, so a new entry needs a matching bubble
// picture. The row's width follows from the array's size.
constexpr std::array<const char*, 7> kBubbleColors{"red",  "orange", "yellow", "green",
                                                   "blue", "purple", "pink"};
constexpr engine::Color kBackground = engine::Color::FromHex(0x1B2A4AFF);
constexpr float kBubbleScale = 0.8f;  // the bubble pictures are a little over one unit across

// Sparks thrown out in a ring once a second, fading as they fly.
constexpr float kBurstCycle = 1.2f;
constexpr int kBurstCount = 40;
constexpr float kSparkLifetime = 0.9f;
constexpr float kSparkSpeed = 3.0f;
constexpr float kSparkSize = 0.35f;

constexpr engine::Vector3 kTitlePosition{0.0f, 5.2f, 0.0f};
// 0.6 units tall: a large font scaled down keeps the glyph metrics of the size drawn on screen.
constexpr int kTitleFontSize = 60;
constexpr float kTitleCharacterSize = 0.1f;

GameObject* MakeSprite(const std::string& name, const std::string& path, engine::Vector3 position) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale({kBubbleScale, kBubbleScale, 1.0f});
    object->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::ImageResources::LoadSprite(path));
    return object;
}

void MakeCamera() {
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform()->SetPosition(DemoScene::kCameraPosition);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(DemoScene::kCameraSize);
    camera->SetBackgroundColor(kBackground);
}

void MakeBubbleRow() {
    // Centres the row on x = 0. Seven bubbles have six gaps, so the first stands three spacings to
    // the left and the fourth, green, lands at 0.
    const float left = -0.5f * DemoScene::kBubbleSpacing * static_cast<float>(kBubbleColors.size() - 1);
    for (std::size_t i = 0; i < kBubbleColors.size(); ++i) {
        const std::string color = kBubbleColors[i];
        MakeSprite("Bubble_" + color, "Sprites/Bubbles/bubble_" + color,
                   {left + DemoScene::kBubbleSpacing * static_cast<float>(i), DemoScene::kBubbleRowY, 0.0f});
    }
}

void MakeSparkBurst() {
    GameObject* object = GameObject::Create("SparkBurst");
    object->transform()->SetPosition(DemoScene::kBurstPosition);
    auto* sparks = object->AddComponent<engine::ParticleSystem>();
    sparks->main.duration = kBurstCycle;
    sparks->main.startLifetime = kSparkLifetime;
    sparks->main.startSpeed = engine::MinMaxCurve(0.5f * kSparkSpeed, kSparkSpeed);
    sparks->main.startSize = kSparkSize;
    sparks->main.startColor =
        engine::MinMaxGradient(engine::Color::FromHex(0xFFE27AFF), engine::Color::white());
    // No steady stream, so the burst at time 0 is the only source of sparks.
    sparks->emission.rateOverTime = 0.0f;
    sparks->emission.bursts = {engine::ParticleSystem::Burst{0.0f, kBurstCount, 1, 0.01f, 1.0f}};
    sparks->shape.shapeType = engine::ParticleSystemShapeType::Circle;
    sparks->shape.radius = 0.1f;
    sparks->colorOverLifetime.enabled = true;
    // The colour keys are white from start to end, so only the alpha keys have an effect: a spark
    // goes from opaque at birth to fully transparent at the end of its life.
    sparks->colorOverLifetime.color = engine::Gradient(
        {{engine::Color::white(), 0.0f}, {engine::Color::white(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    // Additive blending adds the sparks to what is behind them, so they brighten where they
    // overlap.
    auto material = std::make_shared<engine::Material>(engine::Shader::Get(engine::ShaderEffect::Additive));
    material->SetMainTexture(engine::ImageResources::LoadTexture("Sprites/Particles/spark"));
    sparks->SetSharedMaterial(std::move(material));
}

void MakeSlider() {
    GameObject* slider = MakeSprite("Slider", "Sprites/Bubbles/bubble_blue", DemoScene::kSliderStart);
    // The tween starts from where MakeSprite put the bubble. It repeats without end, each pass
    // running the other way, and the sine easing slows it at both ends so that the turn is smooth.
    // One full trip there and back takes twice kSlideSeconds.
    engine::DOMove(slider->transform(), DemoScene::kSliderEnd, DemoScene::kSlideSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void MakeTitle() {
    GameObject* object = GameObject::Create("Title");
    object->transform()->SetPosition(kTitlePosition);
    auto* title = object->AddComponent<engine::TextMesh>();
    title->text = "Kelvo Bubble";
    title->fontSize = kTitleFontSize;
    title->characterSize = kTitleCharacterSize;
    title->anchor = engine::TextAnchor::MiddleCenter;
    title->alignment = engine::TextAlignment::Center;
}

}  // namespace

void DemoScene::Register(engine::SceneRegistry& scenes) {
    scenes.Register(std::string(kName), Build);
}

void DemoScene::Build(engine::Scene&) {
    MakeCamera();
    MakeBubbleRow();
    MakeSparkBurst();
    MakeSlider();
    MakeTitle();
}

}  // namespace KelvoGame
