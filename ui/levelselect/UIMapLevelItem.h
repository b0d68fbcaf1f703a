#pragma once
#include <memory>

#include "engine/input/PointerEvents.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class CircleCollider2D;
class GameObject;
class Sprite;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace KelvoGame::Bubble::LevelSelect {

class MapLevelItem;

// A level's icon on the world map, taken from a pool and put on the level's anchor: the open or locked
// picture, the level number and up to three stars; a tap on it is raised as a click.
class UIMapLevelItem : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::CircleCollider2D> m_collider;
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
    std::shared_ptr<engine::Sprite> m_spriteLocked;
    std::shared_ptr<engine::Sprite> m_spriteUnlock;
    engine::Ref<engine::TextMesh> m_levelNameRenderer;
    engine::Ref<MapLevelItem> m_mapLevelItem;
    engine::Event<UIMapLevelItem&> m_onClickedEvent;
    engine::Ref<engine::GameObject> m_starContainer;
    engine::Ref<engine::SpriteRenderer> m_starRendererLeft;
    engine::Ref<engine::SpriteRenderer> m_starRendererMiddle;
    engine::Ref<engine::SpriteRenderer> m_starRendererRight;

    engine::Transform* m_cacheTr() const { return transform(); }
    void OnPointerClick(const engine::PointerEventData& eventData) override;
};

}  // namespace KelvoGame::Bubble::LevelSelect
