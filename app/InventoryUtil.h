#pragma once
#include <string>

#include "app/GameItem.h"

namespace KelvoGame::Bubble {

class InventoryUtil {
public:
    InventoryUtil() = delete;

    // The preference key of the item's count: "GI_" + its member name.
    static std::string GetItemName(GameItem::Type type);
};

}  // namespace KelvoGame::Bubble
