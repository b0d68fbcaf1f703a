#pragma once
#include "engine/scene/Ref.h"
#include "goals/BaseGameTarget.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
class GameLevel;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// The hit levels' goal: break the dragon's shields. It counts down from the shields on the board and
// completes at none left. Every shield the play takes off the board (popped by a rule, or falling)
// counts; shields cleared away by a restart do not.
class HitGameTarget : public BaseGameTarget {
public:
    TargetType m_type() const override { return TargetType::DestroyDevil; }
    int RemainingCount() const override { return m_curCollectionCount(); }
    void SetupTarget() override;
    void OnCollectTarget() override;

protected:
    void OnFirstEnable() override;
    void OnTargetDestroy() override;

private:
    void OnRemoveBubble(BubbleEntity* bubble);

    engine::Ref<GameLevel> m_gameLevel;
};

}  // namespace KelvoGame::Bubble::Play
