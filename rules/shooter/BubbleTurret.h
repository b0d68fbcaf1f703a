#pragma once
#include "board/GameResultType.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Ref.h"
#include "rules/shooter/BaseBubbleTurret.h"

namespace engine {
class Animation;
class BoxCollider2D;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace KelvoGame::Bubble {
class GameLevel;
class GameState;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

class BubbleShooterManager;
class LogicManager;
namespace Event {
struct OnGameStartEvent;
struct OnSceneLayoutFinishEvent;
}  // namespace Event

// The launcher at the bottom of the board. A press anywhere over the play area starts aiming, a drag
// turns the turret towards the finger, and the release shoots the front bubble along the line from the
// front slot to the finger; a tap on the turret or next to the second slot swaps the loaded bubbles.
// It also decides whether a shot may start at all.
class BubbleTurret final : public BaseBubbleTurret,
                           public engine::IPointerDownHandler,
                           public engine::IDragHandler,
                           public engine::IPointerUpHandler {
public:
    engine::Ref<engine::Transform> _rotater;                      // turned to the aim; set by the scene
    engine::Ref<engine::BoxCollider2D> _boundsCollider;           // the turret's own area; set by the scene
    engine::Ref<engine::Animation> m_shootAnim;                   // with a clip "Shoot"; set by the scene
    float m_shootSpeed = 5.0f;                                    // the playback speed of "Shoot"
    engine::Ref<engine::SpriteRenderer> m_turrentSpriteRenderer;  // its bounds are the turret's
    engine::Ref<BubbleShooterManager> m_shooterManager;           // found when first enabled if unset
    engine::Ref<engine::ParticleSystem> m_swapBubbleEffect;       // the swap hint's effect; set by the scene
    engine::Ref<engine::GameObject> m_hintSwapObj;                // the swap hint; set by the scene

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnDrag(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;

    // True while a shot must not start: a block bit, a shot in flight or on its way out of the hand, a
    // bubble of the turn still waiting.
    bool ShouldLockTurret() const;
    // The touch area: the play area, stretched down to the bottom of the camera's view.
    void AddCollision();

    engine::Bounds GetLocalBounds() const override;
    engine::Bounds GetWorldBounds() const override;
    void PlayShootAnim() override;

private:
    void Start() override;
    void OnDestroy() override;
    void OnGameStart(const Event::OnGameStartEvent& e);
    void ShowSwapHint();
    void OnSceneLayoutFinish(const Event::OnSceneLayoutFinishEvent& e);
    // A won level: the barrel turns back upright.
    void OnResultTypeChanged(GameResultType oldResult, GameResultType newResult);

    void DragStep(const engine::PointerEventData& e);
    // False for a touch exactly on the front slot: it gives no direction.
    bool CaculateDirection();
    void UpdateTouchEvent();
    void UpdateRotation();

    engine::Ref<LogicManager> m_logicManager;
    engine::Ref<GameLevel> m_gameLevel;
    engine::Ref<GameState> m_gameState;
};

}  // namespace KelvoGame::Bubble::Play
