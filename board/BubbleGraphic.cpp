#include "board/BubbleGraphic.h"

namespace KelvoGame::Bubble {

void BubbleGraphic::EnableCollider(bool enable) {
    if (m_colliderObject) m_colliderObject->SetActive(enable);
}

}  // namespace KelvoGame::Bubble
