#pragma once
#include "rules/BubbleAmmoMovement.h"

namespace KelvoGame::Bubble::Play {

// The flight every shot uses: bounces off the walls as often as they allow, pops empty bubbles in its way,
// and as a fire shot burns through everything but ghosts and windmills.
class StandardBubbleAmmoMovement final : public BubbleAmmoMovement {
public:
    int m_wallReflectCount = -1;  // reflections still allowed; -1 without limit

private:
    void OnStartShoot() override;
    void UpdateBubbleMove(float dt) override;
    bool ShouldClampMoveOnCollision() const override;

    bool IsFireShot() const;
    // Rows above the shown ones have no colliders: there the cells themselves say where the shot stops.
    // True when the flight ended.
    bool UpdateRegularBubbleOnInvisibleAttach();
    // False when a fire shot met a bubble that stops it.
    bool DestroyHitBubble();
    // Reflects off the wall met, or ends the flight there.
    void OnWallContact();
};

}  // namespace KelvoGame::Bubble::Play
