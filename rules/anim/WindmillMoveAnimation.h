#pragma once
#include "board/BubbleHandle.h"
#include "board/HexPoint.h"
#include "core/List.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
class GameLevel;
class GridSpaceVisibilityManager;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play::Anim {

// Turns a windmill: its own bubbles spin in place while the ring of cells around it slides one step
// along its chain. The board store changes in one go at the end of each step, so the searches see the
// ring as it was until the player has seen it move. Turns asked for while one runs are done back to
// back, and each finished step sends the hang search and the scroll round again. A windmill that leaves
// the board stops at once and its ring settles back into its cells.
class WindmillMoveAnimation : public engine::Behaviour {
public:
    static constexpr float kMaxSpinSpeed = 5.0f;  // turns per second
    static constexpr float kMinSpinSpeed = 1.0f;
    static constexpr float kSpinUpTime = 0.2f;    // seconds to full speed
    static constexpr float kStepDuration = 0.6f;  // seconds of one ring step

    // The blackboard's windmill move; `windmill` is the windmill's head.
    void OnWindmillMove(BubbleEntity* windmill);
    // Degrees about z on the bubble's cell object; nothing without one.
    static void RotationWindMill(BubbleEntity& windmill, float angle);
    // Places a ring bubble at the world point (z ignored) through its cell's spring.
    static void MoveNeighborBubble(BubbleEntity& bubble, engine::Vector3 pos, float t);

private:
    void OnEnable() override;
    void OnDestroy() override;
    engine::Routine RotateWindmillCoroutine(BubbleHandle windmill);
    engine::Routine RotateWindmillNeigborCoroutine(BubbleHandle windmill);
    // Off the board, falling or chosen for removal.
    static bool IsGone(const BubbleEntity& windmill);
    void SlideRing(const List<HexPoint>& chain, float t) const;
    // Every record of the ring one point along the chain, the last one's to point 0; empty points too.
    // A point the store refuses leaves the whole ring as it was.
    void SwapRing(const List<HexPoint>& chain) const;

    engine::Ref<GameLevel> m_gameLevel;
    engine::Ref<GridSpaceVisibilityManager> m_gridSpaceUIVisibilityManager;
    bool _subscribed = false;
};

}  // namespace KelvoGame::Bubble::Play::Anim
