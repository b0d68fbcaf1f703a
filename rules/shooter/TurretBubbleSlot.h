#pragma once
#include "engine/runtime/Routine.h"
#include "rules/shooter/BaseAmmoSlot.h"

namespace KelvoGame::Bubble::Play {

// A slot at the turret: its drop carries the bubble along a short path at a fixed speed.
class TurretBubbleSlot final : public BaseAmmoSlot {
public:
    BubbleSlotName _order = BubbleSlotName::First;  // set by the scene
    float _dropSpeed = 4.0f;                        // units per second; set by the scene

    BubbleSlotName m_order() const override { return _order; }
    void FillTargetSlot(BubbleEntity* bubble, float speed) override;

private:
    engine::Routine DropBubble(BubbleEntity* bubble);
};

}  // namespace KelvoGame::Bubble::Play
