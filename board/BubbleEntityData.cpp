/*
 * Maps the body size to a shared constant cell list; the returned span points at static storage
 * and outlives the record.
 */
#include "board/BubbleEntityData.h"

namespace KelvoGame::Bubble {

std::span<const HexPoint> BubbleEntityData::getFixedBodyPoint() const {
    switch (m_values.bodyPointIndex) {
        case 1:
            return fixedBodyPoint1;
        case 3:
            return fixedBodyPoint3;
        case 7:
            return fixedBodyPoint7;
        default:
            return {};
    }
}

}  // namespace KelvoGame::Bubble
