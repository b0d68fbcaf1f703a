#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameItem.h"
#include "engine/storage/JsonRecord.h"

namespace KelvoGame::Bubble {

// The sale catalogue "Data/SaleItemInfo": what the shop, the start popup and the play screen sell,
// for how many coins, and where.
struct SaleItemInfo {
    static constexpr int32_t SaleAtAny = 7;

    enum class BundleType : int32_t { None = 0, Bubble3_Lava = 1 };
    // Places of sale, as bits.
    enum class SaleAt : int32_t { Shop = 1, PreGame = 2, InGame = 4 };

    struct Item {
        GameItem::Type m_name = GameItem::None;  // None for a bundle
        std::string m_icon;                      // resource paths of sprites, here and below
        int m_coin = 0;                          // price of one purchase
        int m_count = 1;                         // items per purchase
        int m_skuIndex = 0;
        std::string m_title;
        std::string m_desc;
        std::string m_titleSprite;
        std::string m_descSprite;
        BundleType m_bundle = BundleType::None;
        SaleAt m_saleAt = static_cast<SaleAt>(SaleAtAny);
        int m_id = 0;  // the row's position, set at load; not stored

        // Shares a place with `at`, or is exactly `at` (so a row sold nowhere is found for 0).
        bool IsSoldAt(SaleAt at) const;
    };

    static constexpr std::string_view AssetPath = "Data/SaleItemInfo";

    std::vector<Item> m_itemList;

    // The shipped catalogue, numbered and with bundles nameless; null, after logging every problem,
    // when it is missing or fails its checks.
    static std::unique_ptr<SaleItemInfo> Load();
    // One text per problem: a count below 1, a negative price, an item or bundle that is no kind, a
    // place of sale beyond the three.
    static std::vector<std::string> Validate(const SaleItemInfo& info);
    // Numbers the rows and clears the item of every bundle row, as the game expects them after a load.
    void Prepare();

    const std::vector<Item>& GetItemList() const { return m_itemList; }
    // Null for a position outside the list.
    const Item* GetItemByID(int id) const;
    // The first row selling `type` at `sa`, or null; a bundle row never matches an item kind.
    const Item* GetItemByGameItemType(GameItem::Type type, SaleAt sa) const;
    const Item* GetItemByBundleType(BundleType bundle, SaleAt sa) const;
    // Rows sold at exactly `at` (not merely there among other places): bundles or single items.
    std::vector<const Item*> GetItemListBySaleAt(SaleAt at, bool isBundle) const;
};
KELVO_RECORD(SaleItemInfo::Item, m_name, m_icon, m_coin, m_count, m_skuIndex, m_title, m_desc, m_titleSprite,
             m_descSprite, m_bundle, m_saleAt)
KELVO_RECORD(SaleItemInfo, m_itemList)

}  // namespace KelvoGame::Bubble
