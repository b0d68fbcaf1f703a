#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace KelvoGame::Bubble::LevelSelect {

// The marker's picture on the map, moved by MapCharacter.
class UIMapCharacter : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> m_renderer;
    engine::Ref<engine::Animator> m_animator;
};

}  // namespace KelvoGame::Bubble::LevelSelect
