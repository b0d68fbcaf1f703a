#pragma once
#include <ranges>
#include <span>
#include <string>

#include "app/GameItem.h"
#include "app/GameItemInfo.h"

namespace KelvoGame::Bubble {

class GameItemUtil {
public:
    GameItemUtil() = delete;

    // The preference key of the item's unlock mark: "GI_Unlock_" + its member name.
    static std::string GetItemLockedKey(GameItem::Type type);

    // The catalogue rows, in catalogue order, that the player should hold at `level` and was not yet
    // handed: unlock level above 0 and at most `level`, not unlocked. Each row is judged when the walk
    // reaches it, so handing out one row while walking does not skip the next.
    static auto GetLockedItemListByLevel(int level) {
        return CatalogueItems() |
               std::views::filter([level](const GameItemInfo::Item& item) { return IsDueAt(item, level); });
    }

private:
    // Empty without a catalogue.
    static std::span<const GameItemInfo::Item> CatalogueItems();
    static bool IsDueAt(const GameItemInfo::Item& item, int level);
};

}  // namespace KelvoGame::Bubble
