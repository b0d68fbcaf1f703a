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
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace KelvoGame {
namespace {

using engine::GameObject;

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

// The canvas: pieces placed in canvas units from the centre of a 720 x 1280 reference screen, clear of
// the world's bubbles, burst and slider.
constexpr engine::Vector2 kReferenceResolution{720.0f, 1280.0f};
constexpr engine::Vector2 kButtonPosition{0.0f, -550.0f};
constexpr engine::Vector2 kButtonSize{300.0f, 100.0f};
constexpr engine::Vector2 kScoreTextPosition{0.0f, 600.0f};
constexpr engine::Vector2 kScoreTextSize{400.0f, 50.0f};
constexpr int kScoreFontSize = 36;
constexpr engine::Vector2 kMeterPosition{0.0f, 410.0f};
constexpr engine::Vector2 kMeterSize{400.0f, 40.0f};
constexpr engine::Vector2 kListPosition{300.0f, 10.0f};
constexpr engine::Vector2 kListSize{100.0f, 400.0f};
constexpr int kListItems = 8;
constexpr float kListItemHeight = 60.0f;
constexpr float kListSpacing = 10.0f;
constexpr int kListPadding = 10;
constexpr float kListScrollSeconds = 3.0f;

engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                engine::Vector2 size) {
    GameObject* object = GameObject::Create<engine::RectTransform>(name, parent);
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::Text* MakeText(engine::RectTransform* rect, const std::string& text, int fontSize) {
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

void MakeButton(engine::Transform* canvas) {
    engine::RectTransform* rect = MakeRect("Button", canvas, kButtonPosition, kButtonSize);
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetColor(DemoScene::kButtonColor);
    rect->gameObject()->AddComponent<engine::Button>()->SetTargetGraphic(image);
    MakeText(MakeRect("Label", rect, {}, kButtonSize), "Play", kScoreFontSize);
}

void MakeMeter(engine::Transform* canvas) {
    auto* meter =
        MakeRect("Meter", canvas, kMeterPosition, kMeterSize)->gameObject()->AddComponent<engine::Image>();
    meter->SetColor(DemoScene::kMeterColor);
    meter->SetType(engine::Image::Type::Filled);
    meter->SetFillMethod(engine::Image::FillMethod::Horizontal);
    meter->SetFillAmount(DemoScene::kMeterFill);
}

// A masked list whose content scrolls up and down under a tween of its anchored position.
void MakeScrollList(engine::Transform* canvas) {
    engine::RectTransform* viewport = MakeRect("ScrollList", canvas, kListPosition, kListSize);
    viewport->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color::FromHex(0x0E1830FF));
    viewport->gameObject()->AddComponent<engine::RectMask2D>();

    const float contentHeight = static_cast<float>(kListItems) * kListItemHeight +
                                static_cast<float>(kListItems - 1) * kListSpacing + 2.0f * kListPadding;
    engine::RectTransform* content = MakeRect("Content", viewport, {}, {kListSize.x, contentHeight});
    content->SetAnchorMin({0.5f, 1.0f});
    content->SetAnchorMax({0.5f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetAnchoredPosition({});
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetPadding({kListPadding, kListPadding, kListPadding, kListPadding});
    layout->SetSpacing(kListSpacing);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandHeight(false);
    for (int i = 0; i < kListItems; ++i) {
        engine::RectTransform* item = MakeRect("Item" + std::to_string(i + 1), content, {}, {});
        item->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(kListItemHeight);
        item->gameObject()->AddComponent<engine::Image>()->SetColor(
            engine::Color::Lerp(engine::Color::FromHex(0x4A78C8FF), engine::Color::FromHex(0xC84A9AFF),
                                static_cast<float>(i) / static_cast<float>(kListItems - 1)));
        MakeText(MakeRect("Label", item, {}, {kListSize.x, kListItemHeight}), std::to_string(i + 1), 24);
    }
    engine::DOAnchorPosY(content, contentHeight - kListSize.y, kListScrollSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void MakeCanvas() {
    GameObject* object = GameObject::Create<engine::RectTransform>("Canvas");
    object->AddComponent<engine::Canvas>();
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReferenceResolution);
    scaler->SetMatchWidthOrHeight(0.5f);
    object->AddComponent<engine::GraphicRaycaster>();
    engine::Transform* canvas = object->transform();
    MakeButton(canvas);
    MakeText(MakeRect("ScoreText", canvas, kScoreTextPosition, kScoreTextSize), "Score 12345",
             kScoreFontSize);
    MakeMeter(canvas);
    MakeScrollList(canvas);
}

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
    sparks->emission.rateOverTime = 0.0f;
    sparks->emission.bursts = {engine::ParticleSystem::Burst{0.0f, kBurstCount, 1, 0.01f, 1.0f}};
    sparks->shape.shapeType = engine::ParticleSystemShapeType::Circle;
    sparks->shape.radius = 0.1f;
    sparks->colorOverLifetime.enabled = true;
    sparks->colorOverLifetime.color = engine::Gradient(
        {{engine::Color::white(), 0.0f}, {engine::Color::white(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    auto material = std::make_shared<engine::Material>(engine::Shader::Get(engine::ShaderEffect::Additive));
    material->SetMainTexture(engine::ImageResources::LoadTexture("Sprites/Particles/spark"));
    sparks->SetSharedMaterial(std::move(material));
}

void MakeSlider() {
    GameObject* slider = MakeSprite("Slider", "Sprites/Bubbles/bubble_blue", DemoScene::kSliderStart);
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
    MakeCanvas();
}

}  // namespace KelvoGame
