#include "scenes/play/PlayScores.h"

#include <memory>

#include "board/PoolableTemplateDB.h"
#include "engine/math/Color.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "goals/BucketScoreEntity.h"
#include "presentation/BubbleScoreEntity.h"
#include "scenes/play/PlayClips.h"
#include "scenes/play/PlayTemplates.h"

namespace KelvoGame::Bubble {

namespace {

using engine::GameObject;

// A popped bubble's points: a small white number that pops up to full size and then floats away.
constexpr const char* kBubbleScore = "BubbleScore";
constexpr float kBubbleScoreSize = 0.16f;  // character size: the number stands about a quarter unit tall
constexpr float kAppearSeconds = 0.2f;
constexpr float kAppearFrom = 0.4f;
constexpr float kRise = 0.5f;  // units
constexpr float kFadeSeconds = 0.4f;
constexpr int kScoreSortingOrder = 20;  // over the bubbles and their effects

// A catch label: a golden number that rises over its zone and pulses at every further catch.
constexpr float kCatchScoreSize = 0.22f;
constexpr std::uint32_t kCatchColor = 0xFFE066FF;
constexpr float kCatchRise = 0.4f;
constexpr float kCatchRiseSeconds = 0.2f;
constexpr float kCatchFadeSeconds = 0.3f;
constexpr float kPulseSeconds = 0.25f;
constexpr float kPulseScale = 1.35f;

engine::TextMesh* AddNumber(GameObject& root, float size, engine::Color color) {
    auto* text = GameObject::Create("Text", root.transform())->AddComponent<engine::TextMesh>();
    text->characterSize = size;
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->alignment = engine::TextAlignment::Center;
    text->SetColor(color);
    text->sortingOrder = kScoreSortingOrder;
    return text;
}

// The appear clip: the text grows from small to full size, then the label's closing sequence begins.
std::shared_ptr<engine::AnimationClip> AppearClip() {
    auto clip = std::make_shared<engine::AnimationClip>("appear");
    clip->wrapMode = engine::WrapMode::Once;
    clip->SetLength(kAppearSeconds);
    const auto grow = engine::AnimationCurve::EaseInOut(0.0f, kAppearFrom, kAppearSeconds, 1.0f);
    clip->SetCurve("Text", engine::AnimatedProperty::LocalScaleX, grow);
    clip->SetCurve("Text", engine::AnimatedProperty::LocalScaleY, grow);
    clip->AddEvent({kAppearSeconds, "OnAnimOver", {}});
    return clip;
}

void BuildBubbleScore(GameObject& root) {
    auto* label = root.AddComponent<Play::BubbleScoreEntity>();
    label->textMesh = AddNumber(root, kBubbleScoreSize, engine::Color::white());
    label->yDelta = kRise;
    label->duration = kFadeSeconds;
    root.AddComponent<engine::Animation>()->SetClip(AppearClip());
}

void BuildBucketScore(GameObject& root) {
    auto* label = root.AddComponent<Play::BucketScoreEntity>();
    engine::TextMesh* text = AddNumber(root, kCatchScoreSize, engine::Color::FromHex(kCatchColor));
    label->textMesh = text;
    label->yDelta = kCatchRise;
    label->moveInDuration = kCatchRiseSeconds;
    label->fadeOutDuration = kCatchFadeSeconds;
    auto* pulse = text->gameObject()->AddComponent<engine::Animation>();
    pulse->playAutomatically = false;
    pulse->SetClip(PulseClip(kPulseSeconds, kPulseScale));
    label->scaleAnimation = pulse;
}

}  // namespace

void BuildPlayScores(engine::Transform* root) {
    engine::TemplateRegistry& registry = engine::World::Current().templates();
    registry.Register(kBubbleScore, BuildBubbleScore);
    registry.Register(kBucketScoreTemplate, BuildBucketScore);
    engine::Transform* templates = GameObject::Create("ScoreTemplates", root)->transform();
    if (auto* db = root->GetComponentInChildren<PoolableTemplateDB>(true))
        db->_poolableList[static_cast<int>(TemplateName::BubbleScore)] =
            SceneTemplate<Play::BubbleScoreEntity>(kBubbleScore, templates);
}

}  // namespace KelvoGame::Bubble
