/*
 * Swaps one star's picture between the lit and the unlit sprite; an index outside the three images
 * is ignored.
 */
#include "ui/levelselect/UILevelItemStarCtrl.h"

#include "engine/ui/Image.h"

namespace KelvoGame::Bubble::LevelSelect {

void UILevelItemStarCtrl::SetOn(int index, bool onStatus) {
    if (index < 0 || index >= static_cast<int>(m_images.size())) return;
    if (engine::Image* image = m_images[index].get())
        image->SetSprite(onStatus ? m_starOnSprite : m_starOffSprite);
}

}  // namespace KelvoGame::Bubble::LevelSelect
