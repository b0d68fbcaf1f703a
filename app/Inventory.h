#pragma once
#include "app/GameItem.h"
#include "engine/runtime/Event.h"

namespace KelvoGame::Bubble {

// The player's item counts (coins, boosters, pre-game items). The counts live in the preferences,
// which are saved at every change, so nothing is lost when the app is killed.
class Inventory {
public:
    // The item and its new count, after every change.
    engine::Event<GameItem::Type, int> m_onGameItemChangeEvent;

    // 0 for an item never held.
    int GetItemCount(GameItem::Type type) const;
    // Stores the count as given (callers keep it at 0 or more), saves, then raises the change event.
    void SetItem(GameItem::Type type, int count);
    // The new count, kept between 0 and the largest int; no other bound.
    int AddItem(GameItem::Type type, int count);
    int ConsumeItem(GameItem::Type type, int count);
};

}  // namespace KelvoGame::Bubble
