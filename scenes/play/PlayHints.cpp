/*
 * Makes the templates for the combo and praise words that pop up during play. Two builders are
 * registered by name, and the templates made from those names go into the slots of the template
 * database found under the root. Both builders first call a shared helper for the hint component,
 * its fading group and the appear clip, then add their sprites to that group. Registration has to
 * come before the templates are requested, since the name is the link between them.
 */
#include "scenes/play/PlayHints.h"

#include <memory>
#include <string>

#include "board/PoolableTemplateDB.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/ImageResources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/SpriteGroup.h"
#include "presentation/UICombo.h"
#include "presentation/UIPraise.h"
#include "scenes/play/PlayTemplates.h"

namespace KelvoGame::Bubble {

namespace {

using engine::GameObject;

// Used both to register the builder and to ask for the template, so the two uses must agree.
constexpr const char* kComboTemplate = "BubbleCombo";
constexpr const char* kPraiseTemplate = "BubbleParse";
// Both pop up from their spawn size to a readable one, then rise and fade.
constexpr float kAppearSeconds = 0.25f;
constexpr float kSpawnScale = 0.2f;
constexpr float kShownScale = 0.45f;
constexpr float kRise = 0.6f;  // units
constexpr float kFadeSeconds = 0.5f;
constexpr float kHold = 0.3f;      // seconds shown at full size before it rises
constexpr int kSortingOrder = 30;  // over the bubbles, their effects and the floating points

// The word of the combo at the left, its count to its right, in the sprites' own units.
constexpr engine::Vector3 kComboWordAt{-0.6f, 0.0f, 0.0f};
// The root's scale shrinks these distances too: word and digit are 2.35 apart here, which is about
// 1.06 units at the shown scale of 0.45.
constexpr engine::Vector3 kComboDigitAt{1.75f, 0.0f, 0.0f};
// The position in this list becomes the index in m_praiseImg: 0 and 1 both show "good", 2 shows
// "great". Reordering the words changes which picture an index gives.
constexpr const char* kPraiseWords[] = {"good", "good", "great", "wonderful", "exciting"};

// The empty path aims the curves at the object that carries the animation, so the word and its
// digits grow together as children of it.
std::shared_ptr<engine::AnimationClip> AppearClip() {
    auto clip = std::make_shared<engine::AnimationClip>("appear");
    clip->wrapMode = engine::WrapMode::Once;
    clip->SetLength(kAppearSeconds);
    const auto grow = engine::AnimationCurve::EaseInOut(0.0f, kSpawnScale, kAppearSeconds, kShownScale);
    clip->SetCurve("", engine::AnimatedProperty::LocalScaleX, grow);
    clip->SetCurve("", engine::AnimatedProperty::LocalScaleY, grow);
    // Placed at the clip's very end, so the event comes when the growth is complete. The receiver
    // is found by this string, which must match its method's name.
    clip->AddEvent({kAppearSeconds, "OnAnimOver", {}});
    return clip;
}

// Also enters the renderer in the given group; a sprite left out of it would not fade with the
// rest.
engine::SpriteRenderer* AddSprite(GameObject& root, const std::string& name, const std::string& sprite,
                                  engine::Vector3 at, Play::SpriteGroupInfo& group) {
    GameObject* object = GameObject::Create(name, root.transform());
    object->transform()->SetLocalPosition(at);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::ImageResources::LoadSprite(sprite));
    renderer->sortingOrder = kSortingOrder;
    group.spriteRendererList.emplace_back(renderer);
    return renderer;
}

// What both words share: the fading group, the rise and the appear clip.
template <typename Hint>
Hint* AddHint(GameObject& root) {
    auto* hint = root.AddComponent<Hint>();
    auto* group = root.AddComponent<Play::SpriteGroup>();
    // Creates the one group that the builders fetch with front(), so this helper has to run before
    // they add any sprite.
    group->spriteGroups.emplace_back().updateAlpha = true;
    hint->rootGroup = group;
    hint->yDelta = kRise;
    hint->duration = kFadeSeconds;
    hint->delay = kHold;
    root.AddComponent<engine::Animation>()->SetClip(AppearClip());
    return hint;
}

void BuildCombo(GameObject& root) {
    auto* combo = AddHint<Play::UICombo>(root);
    // A reference into the list of groups: adding another group while it is in use could leave it
    // dangling.
    Play::SpriteGroupInfo& group = root.GetComponent<Play::SpriteGroup>()->spriteGroups.front();
    combo->comboSpriteRender = AddSprite(root, "Word", "Sprites/Combo/combo", kComboWordAt, group);
    // The slot equals the digit's value, so slot 7 holds num_7 and a count can be shown by
    // indexing with its digits.
    for (std::size_t digit = 0; digit < combo->m_numSprites.size(); ++digit)
        combo->m_numSprites[digit] =
            engine::ImageResources::LoadSprite("Sprites/Combo/num_" + std::to_string(digit));
    // The places start at the same spot with a zero as their picture; this builder neither spreads
    // them out nor picks the real digits.
    for (std::size_t place = 0; place < combo->comboNumSpriteRenders.size(); ++place)
        combo->comboNumSpriteRenders[place] =
            AddSprite(root, "Digit" + std::to_string(place), "Sprites/Combo/num_0", kComboDigitAt, group);
}

// One renderer serves every praise word: it starts with "good", and the other pictures are loaded
// here in advance for swapping in.
void BuildPraise(GameObject& root) {
    auto* praise = AddHint<Play::UIPraise>(root);
    Play::SpriteGroupInfo& group = root.GetComponent<Play::SpriteGroup>()->spriteGroups.front();
    praise->pariseSpriteRender =
        AddSprite(root, "Word", "Sprites/Praise/good", engine::Vector3::zero(), group);
    for (const char* word : kPraiseWords)
        praise->m_praiseImg.push_back(
            engine::ImageResources::LoadSprite(std::string("Sprites/Praise/") + word));
}

}  // namespace

void BuildPlayHints(engine::Transform* root) {
    engine::TemplateRegistry& registry = engine::World::Current().templates();
    registry.Register(kComboTemplate, BuildCombo);
    registry.Register(kPraiseTemplate, BuildPraise);
    engine::Transform* templates = GameObject::Create("HintTemplates", root)->transform();
    auto* db = root->GetComponentInChildren<PoolableTemplateDB>(true);
    // Without a database the builders stay registered, but no template is made from them.
    if (!db) return;
    // The enum's value is the slot number, so the list must already reach that far; indexing does
    // not extend it.
    db->_poolableList[static_cast<int>(TemplateName::BubbleCombo)] =
        SceneTemplate<Play::UICombo>(kComboTemplate, templates);
    db->_poolableList[static_cast<int>(TemplateName::BubbleParse)] =
        SceneTemplate<Play::UIPraise>(kPraiseTemplate, templates);
}

}  // namespace KelvoGame::Bubble
