#include "rules/BubbleAmmoMovement.h"

#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"

namespace KelvoGame::Bubble::Play {

void BubbleAmmoMovement::Awake() {
    if (const BubbleGraphic* graphic = GetComponent<BubbleGraphic>()) _bubbleEntity = graphic->m_bubbleEntity;
}

void BubbleAmmoMovement::Shoot(engine::Vector2 dir, float magnitude) {
    _direction = dir.normalized();
    _velocity = _direction * magnitude;
    _isRunning = true;
}

void BubbleAmmoMovement::CancelShoot() {
    m_isCancel = true;
    FinishShoot();
}

void BubbleAmmoMovement::FinishShoot() {
    _isRunning = false;
    if (_bubbleEntity) BubbleEntityExtension::OnShootFinish(*_bubbleEntity);
}

}  // namespace KelvoGame::Bubble::Play
