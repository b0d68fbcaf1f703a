/*
 * Averages two opposite corners of a part's rectangle to get its middle.
 */
#include "scenes/autoplay/ScreenPoint.h"

#include <array>

#include "engine/ui/RectTransform.h"

namespace KelvoGame::Bubble::AutoPlay {

engine::Vector2 ScreenCentreOf(const engine::Component& part) {
    std::array<engine::Vector3, 4> corners;
    // The cast is unchecked: the part must be laid out by a RectTransform.
    static_cast<const engine::RectTransform*>(part.transform())->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
}

}  // namespace KelvoGame::Bubble::AutoPlay
