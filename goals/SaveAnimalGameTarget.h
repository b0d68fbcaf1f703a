#pragma once
#include "goals/BaseGameTarget.h"

namespace KelvoGame::Bubble::Play {

// Rescue every animal of the board.
class SaveAnimalGameTarget : public BaseGameTarget {
public:
    TargetType m_type() const override { return TargetType::SaveAnimal; }
    void SetupTarget() override;
    void OnCollectTarget() override;
};

}  // namespace KelvoGame::Bubble::Play
