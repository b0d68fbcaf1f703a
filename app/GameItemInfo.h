#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameItem.h"
#include "engine/storage/JsonRecord.h"

namespace KelvoGame::Bubble {

// The item catalogue "Data/GameItemInfo": one row per item kind, in kind order from Coin, so that a
// kind finds its row by position.
struct GameItemInfo {
    struct Item {
        GameItem::Type m_name = GameItem::None;
        std::string m_icon;       // resource path of the icon sprite
        int m_unlockLevel = 0;    // <= 0: always available; > 0: handed out once the player reaches it
        int m_defaultAmount = 0;  // given at the first run (Coin, Gem, Heart) and when handed out
        bool m_isBooster = false;
        bool m_isPreBooster = false;  // offered by the start popup
        std::string m_unlockTitle;
        std::string m_unlockDesc;
    };

    static constexpr std::string_view AssetPath = "Data/GameItemInfo";

    std::vector<Item> m_itemList;

    // The shipped catalogue; null, after logging every problem, when it is missing or fails its checks.
    static std::unique_ptr<GameItemInfo> Load();
    // One text per problem: rows out of kind order, missing or extra kinds, negative amounts.
    static std::vector<std::string> Validate(const GameItemInfo& info);

    const std::vector<Item>& GetItemList() const { return m_itemList; }
    // Null, with an error, for None and for a kind the list does not reach.
    const Item* GetItemInfo(GameItem::Type name) const;
};
KELVO_RECORD(GameItemInfo::Item, m_name, m_icon, m_unlockLevel, m_defaultAmount, m_isBooster, m_isPreBooster,
             m_unlockTitle, m_unlockDesc)
KELVO_RECORD(GameItemInfo, m_itemList)

}  // namespace KelvoGame::Bubble
