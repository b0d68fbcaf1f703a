/*
 * Keeps the item's rect transform from wake-up on, so rectTr() needs no lookup.
 */
#include "ui/scroll/PageViewItem.h"

#include "engine/ui/RectTransform.h"

namespace KelvoGame {

void PageViewItem::Awake() {
    m_rectTr = rectTransform();
}

}  // namespace KelvoGame
