/*
 * The colour is read from the attached bubble at each call, never cached.
 */
#include "board/BubbleEntityUIExtension.h"

#include "board/BubbleGraphic.h"

namespace KelvoGame::Bubble {

BubbleColor::Color BubbleEntityUIExtension::GetColor(const BubbleGraphic& graphic) {
    return graphic.m_bubbleColor();
}

}  // namespace KelvoGame::Bubble
