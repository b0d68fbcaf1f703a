#pragma once
#include <memory>

#include "engine/runtime/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "goals/GadgetEntity.h"

namespace engine {
class Animator;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// The snowman gadget: it stands at its point from the moment it comes, smiles every few seconds,
// shows its strength by a tie (level 2) and a hat (level 3), and kicks slow falling bubbles off itself.
// It scores nothing.
class SnowMan : public GadgetEntity {
public:
    static constexpr int kMaxLevel = 3;

    engine::Ref<engine::SpriteRenderer> m_spriteRenderer_Hat;  // set in the scene
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer_Tie;
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer_highlight;
    std::shared_ptr<engine::Sprite> m_spriteHighlight_WithHat;
    std::shared_ptr<engine::Sprite> m_spriteHighlight_Normal;

    void InitGadget() override;
    void GadgetEnter(engine::Vector2 fromLocalPosition, engine::Vector3 spawnLocalPoint) override;
    void GadgetExit(engine::Vector2 exitLocalPosition, float speed) override;
    void LevelUp() override;
    void UpdateSkin();
    void ScheduleNextSmile();
    void ShowHighLight();

    engine::Animator* m_animator() const { return _animator.get(); }

private:
    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    engine::Routine SmileLater();

    engine::Ref<engine::Animator> _animator;
    int m_animation_collision = 0;  // the hashes of the animator's two triggers
    int m_animation_smile = 0;
    engine::RoutineHandle m_smile;
    engine::Sequence m_glow;
};

}  // namespace KelvoGame::Bubble::Play
