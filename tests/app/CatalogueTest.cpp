/*
 * Checks the item and sale catalogues as shipped, then with one patch at a time that must make the
 * loader refuse them, and the lookups, coin rewards and item unlocks built on them. Tests on the
 * Catalogues fixture run on the headless kernel and share its asset folder, preferences and log
 * capture, so loops clear the log before they look for a new message. Shipped rows are read
 * through ResourceManager::Init, patched ones by calling the loaders directly. The two plain tests
 * need no kernel, as they work on values built in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KernelFixture.h"
#include "app/AdjustEventInfo.h"
#include "app/AppInfo.h"
#include "app/DoubleCoinHelper.h"
#include "app/GameItemUtil.h"
#include "engine/storage/Resources.h"

namespace KelvoGame::Bubble {
namespace {

using engine::JsonRecord;
using engine::LogLevel;
using SaleAt = SaleItemInfo::SaleAt;

class Catalogues : public KernelTest {};

TEST_F(Catalogues, ShippedCataloguesLoadWithARowPerKindAndSensiblePrices) {
    ResourceManager* resources = ResourceManager::Instance();
    resources->Init();
    ASSERT_NE(resources->m_gameItemInfo, nullptr);
    ASSERT_NE(resources->m_saleItemInfo, nullptr);
    EXPECT_EQ(Logs().ErrorCount(), 0);

    const GameItemInfo& items = *resources->m_gameItemInfo;
    // End is the bound and has no row, and starting at Coin leaves out None, so this asks for
    // kinds 1 to 14.
    for (int kind = GameItem::Coin; kind < GameItem::End; ++kind) {
        const auto type = static_cast<GameItem::Type>(kind);
        const GameItemInfo::Item* item = items.GetItemInfo(type);
        ASSERT_NE(item, nullptr) << kind;
        EXPECT_EQ(item->m_name, type);
        EXPECT_EQ(item->m_icon, "Sprites/Items/" + GameItem::ToName(type));
        EXPECT_LE(item->m_unlockLevel, 40) << "handed out within the shipped levels";
    }
    EXPECT_GT(items.GetItemInfo(GameItem::Coin)->m_defaultAmount, 0) << "a first run starts with coins";

    const SaleItemInfo& sales = *resources->m_saleItemInfo;
    for (GameItem::Type booster : {GameItem::LavaBubble, GameItem::RainbowBuble, GameItem::FireBubble,
                                   GameItem::BombBubble, GameItem::MagicBottle, GameItem::Shield}) {
        // Each booster must be on sale both in the shop and inside a level; one row may serve
        // both, since m_saleAt is a set of bits.
        ASSERT_NE(sales.GetItemByGameItemType(booster, SaleAt::Shop), nullptr) << GameItem::ToName(booster);
        EXPECT_NE(sales.GetItemByGameItemType(booster, SaleAt::InGame), nullptr) << GameItem::ToName(booster);
    }
    for (GameItem::Type preGame :
         {GameItem::Award10, GameItem::AimingLine, GameItem::DoubleCoins, GameItem::Award8})
        EXPECT_NE(sales.GetItemByGameItemType(preGame, SaleAt::PreGame), nullptr)
            << GameItem::ToName(preGame);
    const SaleItemInfo::Item* relive = sales.GetItemByGameItemType(GameItem::ReliveCoin, SaleAt::InGame);
    ASSERT_NE(relive, nullptr) << "the lose sequence prices a continue with it";
    // The shipped starting coins are the yardstick for prices, so changing that amount also moves
    // the limits below: a continue may cost at most all of them, and a sale must stay under five
    // times as many.
    const int startCoins = items.GetItemInfo(GameItem::Coin)->m_defaultAmount;
    EXPECT_LE(relive->m_coin, startCoins) << "a first-run player can afford one continue";
    for (const SaleItemInfo::Item& sale : sales.GetItemList()) {
        EXPECT_GT(sale.m_coin, 0) << sale.m_title;
        EXPECT_LT(sale.m_coin, 5 * startCoins) << sale.m_title;
    }
}

// Keys and tokens of outside services never ship in the repository.
TEST_F(Catalogues, ShippedConfigurationHoldsNoKeyOrToken) {
    for (const char* path : {"DB/AppInfo", "DB/AdjustEventInfo"}) {
        const std::optional<JsonRecord::Json> json = engine::Resources::LoadJson(path);
        ASSERT_TRUE(json.has_value()) << path;
        for (const auto& [field, value] : json->items()) {
            // Numbers, booleans and nested values are passed over; only top-level text is looked
            // at.
            if (!value.is_string()) continue;
            const std::string text = value.get<std::string>();
            // Text may be non-empty only in a field whose name contains bundleId, and there it has
            // to begin with the package prefix; rfind with position 0 matches at the start alone.
            const bool bundleName = field.find("bundleId") != std::string::npos;
            EXPECT_TRUE(text.empty() || (bundleName && text.rfind("com.kelvo.", 0) == 0))
                << path << ": " << field << " = " << text;
        }
    }
    EXPECT_FALSE(AppInfo::Instance().m_isDebug);
    EXPECT_EQ(AppInfo::Instance().GetAdjustId(), "");
    EXPECT_EQ(AdjustEventInfo::Instance().m_android_Event_Entry_Menu_Scene, "");
    EXPECT_EQ(Logs().ErrorCount(), 0);
}

// A catalogue that the game would misread is refused whole, with the row and the field named.
TEST_F(Catalogues, BrokenCatalogueIsRefusedWithItsReason) {
    // Each row is applied to an otherwise intact catalogue. Items go by position: row 3 has to be
    // kind 4, LavaBubble, so patching it to 7 is out of order. A place of sale of 9 is bits 8 and
    // 1, and the message names just the unknown bit 8.
    const struct {
        const char* rule;
        const char* asset;  // "Data/GameItemInfo" or "Data/SaleItemInfo"
        int row;            // the row to patch; -1: the patch replaces the whole list
        // JSON text: members to merge for an existing row, a whole new row when the index is past
        // the end, or the new list for -1.
        const char* patch;
        const char* says;
    } cases[] = {
        {"items out of kind order", "Data/GameItemInfo", 3, R"({"m_name": 7})",
         "m_itemList[3].m_name: is BombBubble, rows follow the kinds, so this one must be LavaBubble"},
        {"a kind missing at the end", "Data/GameItemInfo", -1, R"([{"m_name": 1}, {"m_name": 2}])",
         "m_itemList: has 2 rows, one per kind from Coin to ReliveCoin makes 14"},
        {"a row past the last kind", "Data/GameItemInfo", 14, R"({"m_name": 15})",
         "m_itemList[14]: End is past"},
        {"negative default amount", "Data/GameItemInfo", 0, R"({"m_defaultAmount": -300})",
         "m_itemList[0].m_defaultAmount: -300 is negative"},
        {"sale count of 0", "Data/SaleItemInfo", 2, R"({"m_count": 0})", "m_itemList[2].m_count: 0 items"},
        {"sale count below 0", "Data/SaleItemInfo", 0, R"({"m_count": -3})",
         "m_itemList[0].m_count: -3 items"},
        {"negative price", "Data/SaleItemInfo", 1, R"({"m_coin": -10})",
         "m_itemList[1].m_coin: the price -10"},
        {"an item that is no kind", "Data/SaleItemInfo", 4, R"({"m_name": 99})",
         "m_itemList[4].m_name: 99 is no item"},
        {"a bundle that is no bundle", "Data/SaleItemInfo", 11, R"({"m_bundle": 5})",
         "m_itemList[11].m_bundle: 5"},
        {"a place of sale beyond the three", "Data/SaleItemInfo", 0, R"({"m_saleAt": 9})",
         "m_itemList[0].m_saleAt: bits 8 are no place of sale"},
        {"a row selling nothing", "Data/SaleItemInfo", 0, R"({"m_name": 0})", "m_itemList[0]: sells neither"},
        {"a shop with an empty list", "Data/SaleItemInfo", -1, "[]", "m_itemList: no item for sale"},
        {"a shop whose list is no list", "Data/SaleItemInfo", -1, R"("none")",
         "m_itemList: no item for sale"},
    };
    // Must come before PutAsset, because it makes the writable copy of the assets and points the
    // asset root at it. The header may be empty, as no level is loaded here.
    UseHeader(R"({"m_levels": [], "m_episodes": []})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // Read from the source tree and not from the copy, so that each case starts with the
        // intact catalogue whatever the last one wrote.
        const fs::path shipped =
            fs::path(KELVO_SOURCE_DIR) / "assets/Resources" / (std::string(c.asset) + ".json");
        JsonRecord::Json json = JsonRecord::Json::parse(*ReadFile(shipped));
        JsonRecord::Json& list = json["m_itemList"];
        // With 14 item rows, index 3 merges into a row, while index 14 is one past the end and
        // appends one.
        if (c.row < 0) {
            list = JsonRecord::Json::parse(c.patch);
        } else if (c.row < static_cast<int>(list.size())) {
            // A merge patch changes the members it names and keeps the others, so nothing else in
            // the row can cause the refusal.
            list[static_cast<size_t>(c.row)].merge_patch(JsonRecord::Json::parse(c.patch));
        } else {
            list.push_back(JsonRecord::Json::parse(c.patch));
        }
        PutAsset(std::string(c.asset) + ".json", json.dump());
        // Messages of the case before could otherwise satisfy the checks below.
        Logs().Clear();
        // Picks the loader of the patched catalogue. Each branch then compares with nullptr
        // itself, so both yield a bool, and false means refused.
        const bool items = std::string(c.asset) == "Data/GameItemInfo";
        EXPECT_EQ(items ? GameItemInfo::Load() != nullptr : SaleItemInfo::Load() != nullptr, false);
        EXPECT_TRUE(Logs().Contains(LogLevel::Error, std::string(c.asset) + ": " + c.says))
            << Logs().Lines().size();
        EXPECT_TRUE(Logs().Contains(LogLevel::Error, std::string(c.asset) + " is refused"));
        // Puts the shipped text back, since the next case may patch the other catalogue and would
        // leave this one broken.
        PutAsset(std::string(c.asset) + ".json", *ReadFile(shipped));
    }
}

TEST_F(Catalogues, LookupsOutsideTheListsGiveNothing) {
    ResourceManager* resources = ResourceManager::Instance();
    resources->Init();
    const GameItemInfo& items = *resources->m_gameItemInfo;
    // None and End lie right at the two ends of the valid kinds; -3 and 400 match no member at
    // all.
    for (auto type :
         {GameItem::None, GameItem::End, static_cast<GameItem::Type>(-3), static_cast<GameItem::Type>(400)}) {
        Logs().Clear();
        EXPECT_EQ(items.GetItemInfo(type), nullptr) << type;
        EXPECT_TRUE(Logs().Contains(LogLevel::Error, "How can get item for " + GameItem::ToName(type)));
        EXPECT_EQ(resources->getInventoryImage(type), nullptr);
    }
    const SaleItemInfo& sales = *resources->m_saleItemInfo;
    // Ids are row numbers from 0, so count - 1 is the last valid id and count itself is already
    // outside.
    const int count = static_cast<int>(sales.GetItemList().size());
    EXPECT_EQ(sales.GetItemByID(-1), nullptr);
    EXPECT_EQ(sales.GetItemByID(count), nullptr);
    ASSERT_NE(sales.GetItemByID(count - 1), nullptr);
    EXPECT_EQ(sales.GetItemByID(count - 1)->m_id, count - 1);
}

TEST(SaleItemInfo, PlacesOfSaleAndBundles) {
    SaleItemInfo sales;
    const auto row = [](GameItem::Type name, int saleAt, SaleItemInfo::BundleType bundle) {
        SaleItemInfo::Item item;
        item.m_name = name;
        item.m_saleAt = static_cast<SaleAt>(saleAt);
        item.m_bundle = bundle;
        return item;
    };
    using Bundle = SaleItemInfo::BundleType;
    sales.m_itemList = {
        row(GameItem::BombBubble, 7, Bundle::None), row(GameItem::FireBubble, 0, Bundle::None),
        row(GameItem::LavaBubble, 1, Bundle::Bubble3_Lava), row(GameItem::LavaBubble, 4, Bundle::None)};
    // Has to run before the lookups: it numbers the rows and clears m_name on bundle rows, which
    // is why row 2 below counts as no LavaBubble.
    sales.Prepare();

    // A row matches when it is sold at all the places asked for. BombBubble at 7 (1, 2 and 4) is
    // found for 1 and for 7; FireBubble at 0 is found for 0 only. Bundle rows take no part:
    // LavaBubble at 1 gives -1 although row 2 is sold there, and so does None.
    const struct {
        GameItem::Type type;
        int sa;
        int found;  // row, -1 for none
    } cases[] = {
        {GameItem::BombBubble, 1, 0},  {GameItem::BombBubble, 2, 0},  {GameItem::BombBubble, 4, 0},
        {GameItem::BombBubble, 7, 0},  {GameItem::FireBubble, 0, 1},  {GameItem::FireBubble, 1, -1},
        {GameItem::FireBubble, 7, -1}, {GameItem::LavaBubble, 1, -1}, {GameItem::LavaBubble, 4, 3},
        {GameItem::None, 1, -1},
    };
    for (const auto& c : cases) {
        const SaleItemInfo::Item* found = sales.GetItemByGameItemType(c.type, static_cast<SaleAt>(c.sa));
        EXPECT_EQ(found ? found->m_id : -1, c.found) << GameItem::ToName(c.type) << " at " << c.sa;
    }
    ASSERT_NE(sales.GetItemByBundleType(Bundle::Bubble3_Lava, SaleAt::Shop), nullptr);
    EXPECT_EQ(sales.GetItemByBundleType(Bundle::Bubble3_Lava, SaleAt::Shop)->m_name, GameItem::None)
        << "a bundle row names no item";
    EXPECT_TRUE(sales.GetItemListBySaleAt(SaleAt::Shop, false).empty())
        << "sold at 7 is not sold at exactly Shop";
    ASSERT_EQ(sales.GetItemListBySaleAt(SaleAt::Shop, true).size(), 1u);
    // Only row 3 is sold at exactly this place; row 0 is sold here too, but also elsewhere. The
    // size check guards the index on the next line.
    ASSERT_EQ(sales.GetItemListBySaleAt(SaleAt::InGame, false).size(), 1u);
    EXPECT_EQ(sales.GetItemListBySaleAt(SaleAt::InGame, false)[0]->m_id, 3);
}

TEST(DoubleCoinHelper, RewardsOfAFinishedLevel) {
    // The figures fit whole-number division of the score by 420: 5000 gives 11, 840 gives 2. Three
    // stars above level 35 fit a divisor of 380, so 5000 gives 13, while level 35 or two stars
    // stay at 11. Scores of 419, 0 and -419 divide to 0 yet pay 1 in this table, but 300 at level
    // 40 pays 0. No result is below 0.
    const struct {
        int level, score, stars;
        int win, winDoubled;
    } cases[] = {
        {12, 5000, 3, 11, 22}, {40, 5000, 3, 13, 26}, {40, 300, 3, 0, 0}, {35, 5000, 3, 11, 22},
        {40, 5000, 2, 11, 22}, {1, 420, 1, 1, 2},     {1, 840, 1, 2, 4},  {1, 419, 0, 1, 2},
        {1, -419, 0, 1, 2},    {1, -420, 0, 0, 0},    {1, 0, 0, 1, 2},    {36, 380, 3, 1, 2},
        {1, -5000, 0, 0, 0},   {40, -760, 3, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DoubleCoinHelper::GetWinRewardCoins(c.level, c.score, c.stars, false), c.win)
            << c.level << " " << c.score << " " << c.stars;
        EXPECT_EQ(DoubleCoinHelper::GetWinRewardCoins(c.level, c.score, c.stars, true), c.winDoubled);
    }
    // A failed level pays a flat coin, doubled to two; neither 99999 nor -5 as the first argument
    // changes that.
    EXPECT_EQ(DoubleCoinHelper::GetFailRewardCoins(99999, false), 1);
    EXPECT_EQ(DoubleCoinHelper::GetFailRewardCoins(-5, true), 2);
}

// The level select hands out what the player has reached while it walks the list.
TEST_F(Catalogues, ItemsDueAtALevelAreHandedOutOnceInCatalogueOrder) {
    StartKernel();
    Player* player = Player::Instance();
    std::vector<GameItem::Type> unlocked;
    // Items are unlocked while the list is still being walked, and that must neither skip nor
    // repeat an entry.
    for (const GameItemInfo::Item& item : GameItemUtil::GetLockedItemListByLevel(6)) {
        unlocked.push_back(item.m_name);
        EXPECT_TRUE(player->UnlockItem(item.m_name));
    }
    EXPECT_EQ(unlocked,
              (std::vector<GameItem::Type>{GameItem::BombBubble, GameItem::AimingLine, GameItem::Award8}));
    // What was unlocked is no longer due, at the same level or at a lower one.
    EXPECT_TRUE(std::ranges::empty(GameItemUtil::GetLockedItemListByLevel(6)));
    EXPECT_TRUE(std::ranges::empty(GameItemUtil::GetLockedItemListByLevel(2)));
    EXPECT_EQ(player->m_inventory.GetItemCount(GameItem::BombBubble), 2);
    // The unlock is saved as 1 in the preferences under this key, so its spelling is part of the
    // saved data.
    EXPECT_EQ(GameItemUtil::GetItemLockedKey(GameItem::BombBubble), "GI_Unlock_BombBubble");
    EXPECT_EQ(engine::Preferences::GetInt("GI_Unlock_BombBubble"), 1);
}

}  // namespace
}  // namespace KelvoGame::Bubble
