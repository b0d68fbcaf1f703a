/*
 * Loads the item catalogue and finds rows in it by item kind. Load passes Validate to the
 * catalogue loader, and Validate checks the order that GetItemInfo depends on: the lookup computes
 * an index and never compares m_name.
 */
#include "app/GameItemInfo.h"

#include "app/CatalogueLoad.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble {

namespace {

// End is 15 and Coin is 1, which makes 14 kinds; None and End get no row.
constexpr int kKindCount = GameItem::End - GameItem::Coin;  // Coin up to ReliveCoin

std::string Row(size_t index) {
    return "m_itemList[" + std::to_string(index) + "]";
}

}  // namespace

std::unique_ptr<GameItemInfo> GameItemInfo::Load() {
    return LoadCatalogue<GameItemInfo>(AssetPath, &Validate);
}

// Collects every problem instead of stopping at the first, so one load reports all the rows to
// correct.
std::vector<std::string> GameItemInfo::Validate(const GameItemInfo& info) {
    std::vector<std::string> problems;
    for (size_t i = 0; i < info.m_itemList.size(); ++i) {
        const Item& item = info.m_itemList[i];
        // Row 0 must be Coin (1) and row 2 must be Heart (1 + 2 = 3).
        const auto expected = static_cast<GameItem::Type>(GameItem::Coin + static_cast<int>(i));
        // Tested before the order, because from row 14 on `expected` is no longer a kind that can
        // have a row.
        if (i >= static_cast<size_t>(kKindCount)) {
            problems.push_back(Row(i) + ": " + GameItem::ToName(item.m_name) +
                               " is past the last kind, ReliveCoin");
        } else if (item.m_name != expected) {
            // Kinds are found by position: a row out of place would hand out one item for another.
            problems.push_back(Row(i) + ".m_name: is " + GameItem::ToName(item.m_name) +
                               ", rows follow the kinds, so this one must be " + GameItem::ToName(expected));
        }
        if (item.m_defaultAmount < 0)
            problems.push_back(Row(i) + ".m_defaultAmount: " + std::to_string(item.m_defaultAmount) +
                               " is negative");
    }
    if (info.m_itemList.size() < static_cast<size_t>(kKindCount)) {
        problems.push_back("m_itemList: has " + std::to_string(info.m_itemList.size()) +
                           " rows, one per kind from Coin to ReliveCoin makes " + std::to_string(kKindCount));
    }
    return problems;
}

const GameItemInfo::Item* GameItemInfo::GetItemInfo(GameItem::Type name) const {
    // Coin (1) maps to index 0 and Heart (3) to index 2.
    const int index = static_cast<int>(name) - 1;
    if (name == GameItem::None || index < 0 || index >= static_cast<int>(m_itemList.size())) {
        engine::Log::Error("How can get item for ", GameItem::ToName(name));
        return nullptr;
    }
    return &m_itemList[static_cast<size_t>(index)];
}

}  // namespace KelvoGame::Bubble
