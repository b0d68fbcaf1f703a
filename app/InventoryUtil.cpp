/*
 * Builds the preference key under which Inventory reads and writes an item's count.
 */
#include "app/InventoryUtil.h"

#include "app/PreferenceKeys.h"

namespace KelvoGame::Bubble {

std::string InventoryUtil::GetItemName(GameItem::Type type) {
    return std::string(PreferenceKeys::ItemCountPrefix) + GameItem::ToName(type);
}

}  // namespace KelvoGame::Bubble
