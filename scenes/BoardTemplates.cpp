#include "scenes/BoardTemplates.h"

#include <cctype>
#include <string>

#include "board/BubbleAnchor.h"
#include "board/BubbleColor.h"
#include "board/BubbleGraphic_DragonShield.h"
#include "board/GridSpaceContainer.h"
#include "board/RegularBubbleGraph.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ImageResources.h"
#include "engine/render/SpriteRenderer.h"
#include "goals/CollectableBubble.h"

namespace KelvoGame::Bubble {
namespace {

using engine::GameObject;

constexpr int kMainSortingOrder = 0;
constexpr int kOverlaySortingOrder = 1;  // the attribute looks over the bubble
constexpr int kShieldSortingOrder = -1;  // the dragon's shield behind its bubble

engine::SpriteRenderer* AddRenderer(const char* name, engine::Transform* parent, int sortingOrder) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalScale({BoardTemplates::kSpriteScale, BoardTemplates::kSpriteScale, 1.0f});
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sortingOrder = sortingOrder;
    return renderer;
}

// The first child, which the board scales, with the main sprite and the collider under it; and the part
// a collector under the board catches once the bubble falls.
engine::Transform* AddRoot(BubbleGraphic& graphic, GameObject& root) {
    root.AddComponent<Play::CollectableBubble>();
    engine::Transform* scaled = GameObject::Create("Root", root.transform())->transform();
    graphic.m_spriteRenderer_1 = AddRenderer("Main", scaled, kMainSortingOrder);
    GameObject* collider = GameObject::Create("Collider", scaled);
    collider->AddComponent<engine::CircleCollider2D>()->SetRadius(BoardTemplates::kGraphicSize / 2.0f);
    graphic.m_colliderObject = collider;
    // Ready for a fall, so that setting bubbles falling makes no component.
    graphic.m_fallBody = root.AddComponent<engine::Rigidbody2D>();
    graphic.m_fallBody->SetEnabled(false);
    return scaled;
}

// The spring keeps its own settings: a quick, soft swing back that settles in a few tenths of a second.
void BuildCellObject(GameObject& root) {
    root.AddComponent<BubbleAnchor>();
    root.AddComponent<GridSpaceContainer>();
}

void BuildRegularGraph(GameObject& root) {
    auto* graphic = root.AddComponent<RegularBubbleGraph>();
    engine::Transform* scaled = AddRoot(*graphic, root);
    graphic->m_spriteRenderer_2 = AddRenderer("Overlay", scaled, kOverlaySortingOrder);
}

std::shared_ptr<engine::Sprite> ShieldSprite(BubbleColor::Color color) {
    std::string name(BubbleColor::ColorToName(color).value_or(""));
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return engine::ImageResources::LoadSprite("Sprites/Bubbles/dragon_shield_" + name);
}

void BuildDragonShieldGraph(GameObject& root) {
    auto* graphic = root.AddComponent<BubbleGraphic_DragonShield>();
    engine::Transform* scaled = AddRoot(*graphic, root);
    graphic->m_shieldColorRenderer = AddRenderer("Shield", scaled, kShieldSortingOrder);
    graphic->m_dragonContainerTr = GameObject::Create("Dragon", scaled)->transform();
    graphic->m_shieldSprite_red = ShieldSprite(BubbleColor::Red);
    graphic->m_shieldSprite_blue = ShieldSprite(BubbleColor::Blue);
    graphic->m_shieldSprite_yellow = ShieldSprite(BubbleColor::Yellow);
    graphic->m_shieldSprite_green = ShieldSprite(BubbleColor::Green);
    graphic->m_shieldSprite_purple = ShieldSprite(BubbleColor::Purple);
    graphic->m_shieldSprite_orange = ShieldSprite(BubbleColor::Orange);
    graphic->m_shieldSprite_pink = ShieldSprite(BubbleColor::Pink);
}

}  // namespace

void BoardTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(kCellObject, BuildCellObject);
    templates.Register(kRegularGraph, BuildRegularGraph);
    templates.Register(kDragonShieldGraph, BuildDragonShieldGraph);
}

}  // namespace KelvoGame::Bubble
