/*
 * Loads the sale catalogue and searches it. Load hands Validate to the catalogue loader and then
 * runs Prepare, and the lookups rely on what Prepare leaves behind: ids equal to positions, and no
 * item name on bundle rows. Searches go through the list in file order, and the pointers they
 * return point into m_itemList, so they hold only while that list is unchanged.
 */
#include "app/SaleItemInfo.h"

#include "app/CatalogueLoad.h"

namespace KelvoGame::Bubble {

namespace {

std::string Row(size_t index) {
    return "m_itemList[" + std::to_string(index) + "]";
}

int32_t Bits(SaleItemInfo::SaleAt at) {
    return static_cast<int32_t>(at);
}

template <typename Match>
const SaleItemInfo::Item* FindFirst(const std::vector<SaleItemInfo::Item>& items, Match match) {
    for (const SaleItemInfo::Item& item : items) {
        if (match(item)) return &item;
    }
    return nullptr;
}

}  // namespace

bool SaleItemInfo::Item::IsSoldAt(SaleAt at) const {
    // A row sold in the shop and in game holds 1 + 4 = 5: 5 & 4 is 4, so it is sold in game, while
    // 5 & 2 is 0, so it is not sold before a game. The equality matters only for 0, which shares
    // no bit even with itself.
    return (Bits(m_saleAt) & Bits(at)) != 0 || m_saleAt == at;
}

std::unique_ptr<SaleItemInfo> SaleItemInfo::Load() {
    std::unique_ptr<SaleItemInfo> info = LoadCatalogue<SaleItemInfo>(AssetPath, &Validate);
    if (info) info->Prepare();
    return info;
}

std::vector<std::string> SaleItemInfo::Validate(const SaleItemInfo& info) {
    std::vector<std::string> problems;
    // A missing or mistyped list reads as an empty one; a shop that sells nothing is a broken file.
    if (info.m_itemList.empty()) problems.emplace_back("m_itemList: no item for sale");
    for (size_t i = 0; i < info.m_itemList.size(); ++i) {
        const Item& item = info.m_itemList[i];
        const std::string row = Row(i);
        // A count of 0 would divide the price of one item by zero; a negative one would take items.
        if (item.m_count < 1)
            problems.push_back(row + ".m_count: " + std::to_string(item.m_count) +
                               " items per purchase, at least 1");
        if (item.m_coin < 0)
            problems.push_back(row + ".m_coin: the price " + std::to_string(item.m_coin) + " is negative");
        // None passes this check because a bundle row needs no item; a row that has neither is
        // caught further down.
        if (item.m_name < GameItem::None || item.m_name >= GameItem::End)
            problems.push_back(row + ".m_name: " + GameItem::ToName(item.m_name) + " is no item");
        const auto bundle = static_cast<int32_t>(item.m_bundle);
        if (bundle < 0 || bundle > static_cast<int32_t>(BundleType::Bubble3_Lava))
            problems.push_back(row + ".m_bundle: " + std::to_string(bundle) + " is no bundle");
        if (item.m_name == GameItem::None && item.m_bundle == BundleType::None)
            problems.push_back(row + ": sells neither an item nor a bundle");
        // Keeps only the bits outside the three places: 9 & ~7 is 8, so 8 is what gets reported.
        if ((Bits(item.m_saleAt) & ~SaleAtAny) != 0)
            problems.push_back(row + ".m_saleAt: bits " + std::to_string(Bits(item.m_saleAt) & ~SaleAtAny) +
                               " are no place of sale");
    }
    return problems;
}

void SaleItemInfo::Prepare() {
    for (size_t i = 0; i < m_itemList.size(); ++i) {
        Item& item = m_itemList[i];
        item.m_id = static_cast<int>(i);
        // From here on a row has either a bundle or an item name, which lets GetItemListBySaleAt
        // tell the two kinds apart by one field each.
        if (item.m_bundle != BundleType::None) item.m_name = GameItem::None;
    }
}

const SaleItemInfo::Item* SaleItemInfo::GetItemByID(int id) const {
    if (id < 0 || id >= static_cast<int>(m_itemList.size())) return nullptr;
    return &m_itemList[static_cast<size_t>(id)];
}

const SaleItemInfo::Item* SaleItemInfo::GetItemByGameItemType(GameItem::Type type, SaleAt sa) const {
    return FindFirst(m_itemList, [&](const Item& item) {
        // Bundle rows carry the name None after Prepare, so without the bundle test a search for
        // None would return one.
        return item.m_bundle == BundleType::None && item.m_name == type && item.IsSoldAt(sa);
    });
}

const SaleItemInfo::Item* SaleItemInfo::GetItemByBundleType(BundleType bundle, SaleAt sa) const {
    return FindFirst(m_itemList,
                     [&](const Item& item) { return item.m_bundle == bundle && item.IsSoldAt(sa); });
}

std::vector<const SaleItemInfo::Item*> SaleItemInfo::GetItemListBySaleAt(SaleAt at, bool isBundle) const {
    std::vector<const Item*> found;
    for (const Item& item : m_itemList) {
        const bool kept = isBundle ? item.m_bundle != BundleType::None : item.m_name != GameItem::None;
        // A row with the default places, 7, is not listed for Shop, which is 1, although
        // IsSoldAt(Shop) holds for it.
        if (item.m_saleAt == at && kept) found.push_back(&item);
    }
    return found;
}

}  // namespace KelvoGame::Bubble
