/*
 * Takes over what the caller chose for this play, then answers questions about it by scanning
 * short lists: boosters are counted and removed by type, and colours are matched to their table
 * entry.
 */
#include "board/PlaySceneSettings.h"

#include <algorithm>

#include "app/GamPlaySettings.h"

namespace KelvoGame::Bubble {

void PlaySceneSettings::UpdateFromSceneSettings(const GamPlaySettings* settings) {
    if (!settings) return;
    m_levelName = settings->m_levelName;
    levelDefinition = settings->m_levelDefinition;
    // An empty choice leaves the current list standing, so boosters already held here are not
    // wiped.
    if (!settings->m_preGameBooster.empty()) m_preGameBoosterList = settings->m_preGameBooster;
}

int PlaySceneSettings::GetTypeCount(GameItem::Type type) const {
    return static_cast<int>(
        std::count_if(m_preGameBoosterList.begin(), m_preGameBoosterList.end(),
                      [type](const SaleItemInfo::Item& item) { return item.m_name == type; }));
}

void PlaySceneSettings::RemovePreGameBooster(GameItem::Type type) {
    // Removes all entries of the type, not just one: a list holding two of it goes from a count of
    // 2 to 0.
    std::erase_if(m_preGameBoosterList,
                  [type](const SaleItemInfo::Item& item) { return item.m_name == type; });
}

const BubbleColorMap* PlaySceneSettings::getBubbleColorInfo(BubbleColor::Color bubbleColor) const {
    for (const BubbleColorMap& entry : bubbleColorMap) {
        if (entry.bubbleColor == bubbleColor) return &entry;
    }
    return nullptr;
}

engine::Color PlaySceneSettings::getBubbleColorRealColor(BubbleColor::Color bubbleColor) const {
    const BubbleColorMap* entry = getBubbleColorInfo(bubbleColor);
    return entry ? entry->realColor : engine::Color::white();
}

}  // namespace KelvoGame::Bubble
