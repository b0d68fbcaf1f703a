#include "app/Inventory.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "app/InventoryUtil.h"
#include "engine/runtime/Log.h"
#include "engine/storage/Preferences.h"

namespace KelvoGame::Bubble {

namespace {

// Counts are summed wide so that a huge reward cannot wrap a balance round to a negative one.
int ClampedSum(int count, int64_t change) {
    const int64_t sum = int64_t{count} + change;
    return static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

}  // namespace

int Inventory::GetItemCount(GameItem::Type type) const {
    const std::string key = InventoryUtil::GetItemName(type);
    const int count = engine::Preferences::GetInt(key, 0);
    if (count >= 0) return count;
    // Nothing the game does leaves a count below 0; the repair is written back, so it is said once.
    engine::Log::Warning("the saved count ", count, " of ", key, " is below 0; it is now 0");
    engine::Preferences::SetInt(key, 0);
    engine::Preferences::Save();
    return 0;
}

void Inventory::SetItem(GameItem::Type type, int count) {
    engine::Preferences::SetInt(InventoryUtil::GetItemName(type), count);
    engine::Preferences::Save();
    m_onGameItemChangeEvent.Raise(type, count);
}

int Inventory::AddItem(GameItem::Type type, int count) {
    const int result = ClampedSum(GetItemCount(type), count);
    SetItem(type, result);
    return result;
}

int Inventory::ConsumeItem(GameItem::Type type, int count) {
    const int result = ClampedSum(GetItemCount(type), -int64_t{count});
    SetItem(type, result);
    return result;
}

}  // namespace KelvoGame::Bubble
