#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace KelvoGame::Bubble {

// A bounding box grown point by point, such as the area of a popped group.
class KvRect {
public:
    KvRect() { narrowDown(); }

    // Empties the box: its corners lie beyond any board position, so the next point sets both.
    void narrowDown();
    // Grows the box to hold the point's x and y; z plays no part.
    void MergePoint(engine::Vector3 point);
    float GetMidX() const { return m_rect.x + m_rect.width * 0.5f; }
    float GetMidY() const { return m_rect.y + m_rect.height * 0.5f; }
    // At z -4, in front of the board, where effects shown over the box belong.
    engine::Vector3 GetCenter() const { return {GetMidX(), GetMidY(), -4.0f}; }

private:
    engine::Rect m_rect;
};

}  // namespace KelvoGame::Bubble
