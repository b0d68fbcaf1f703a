#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/EntityBase.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

class DragonController;

// The pooled dragon of the hit mode: it flies to the shield its controller picks, sits on it, and at the
// end flies off the screen. Its skeleton plays the idle animation while it sits and the fly one on the way.
class DragonActorEntity : public EntityBase {
public:
    enum class State { Fly = 0, Idle = 1, Hide = 2 };

    // Template values.
    std::string idleAnimationName = "idle";  // on track 0
    std::string flyAnimationName = "fly";
    float _flySpeed = 1.0f;  // units per second; the template gives the real speed
    engine::Ref<engine::SkeletonAnimation> m_skeleton;

    State m_curState() const { return _curState; }
    // The shield it flies to or sits on; none while it waits or flies off.
    BubbleEntity* m_targetBubble() const { return _targetBubble; }
    DragonController* m_dragonController() const { return _dragonController.get(); }

    void Init(DragonController* controller);
    void ClearTarget() { _targetBubble = nullptr; }
    // Refused with an error unless it is idle.
    void FlyToBubble(BubbleEntity* target);
    // Leaves the screen on its own side and goes back to its pool; refused with an error when it already
    // leaves.
    void Hide();
    // Stops where it is, idle and without a target, for the controller to send it on.
    void StopFlight();
    void Recyle();

    void OnSpawn() override;
    void OnDespawn() override;

private:
    engine::Routine FlySequence();
    engine::Routine HideSequence();
    // The world point of the target's cell, followed every frame as the board scrolls; none once the
    // target has left the board.
    std::optional<engine::Vector3> TargetPoint() const;
    void PlayAnimation(std::string_view name);
    void FaceTowards(engine::Vector3 point);
    // One frame's move toward `goal` at the fly speed; true when it has arrived and stands there.
    bool MoveTowards(engine::Vector3 goal);

    State _curState = State::Idle;
    BubbleEntity* _targetBubble = nullptr;  // a board record, which outlives the dragon
    engine::Ref<DragonController> _dragonController;
};

}  // namespace KelvoGame::Bubble::Play
