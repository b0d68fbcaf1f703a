/*
 * Copies the target's position each frame, keeping its own z if asked; without a target nothing
 * moves.
 */
#include "core/SyncPosition.h"

namespace KelvoGame {

void SyncPosition::LateUpdate() {
    if (!m_targetTransform) return;
    engine::Vector3 position = m_targetTransform->position();
    if (m_ignoreZ) position.z = transform()->position().z;
    transform()->SetPosition(position);
}

}  // namespace KelvoGame
