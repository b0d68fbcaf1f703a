#pragma once
#include "goals/BaseGameTarget.h"

namespace KelvoGame::Bubble::Play {

// The wheel levels' goal: free the ghost. The first ghost that reaches the goal wins the level, however
// many the wheel holds.
class SaveGhostGameTarget : public BaseGameTarget {
public:
    TargetType m_type() const override { return TargetType::SaveGhost; }
    void SetupTarget() override;
    void OnCollectTarget() override;
};

}  // namespace KelvoGame::Bubble::Play
