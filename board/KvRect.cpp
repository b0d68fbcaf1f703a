/*
 * Keeps an axis-aligned box by rebuilding it from its outermost edges with each merged point,
 * starting from an inverted box that contains nothing.
 */
#include "board/KvRect.h"

#include <algorithm>

namespace KelvoGame::Bubble {

void KvRect::narrowDown() {
    m_rect = engine::Rect::MinMaxRect(10000.0f, 10000.0f, -10000.0f, -10000.0f);
}

void KvRect::MergePoint(engine::Vector3 point) {
    m_rect = engine::Rect::MinMaxRect(std::min(m_rect.xMin(), point.x), std::min(m_rect.yMin(), point.y),
                                      std::max(m_rect.xMax(), point.x), std::max(m_rect.yMax(), point.y));
}

}  // namespace KelvoGame::Bubble
