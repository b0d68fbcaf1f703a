#pragma once
#include "rules/BubbleAmmoMovement.h"

namespace KelvoGame::Bubble::Play {

// The flight every shot uses: bounces off the walls as often as they allow.
class StandardBubbleAmmoMovement final : public BubbleAmmoMovement {
public:
    int m_wallReflectCount = -1;  // reflections still allowed; -1 without limit
};

}  // namespace KelvoGame::Bubble::Play
