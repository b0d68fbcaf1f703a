/*
 * Draws the gift box's awards and shows them. ShowPropAnim first filters the sale slots into a
 * list of candidate types and remembers the pre-booster slots still unselected; RandUI shuffles
 * the list, fills one or two award slots and grants the matching remembered slots. The advert
 * follows from a tween's end or a short delay. Init must run before another showing to hide the
 * awards and bring them back to their place.
 */
#include "ui/startgame/UIStartGame_AwardProp.h"

#include <algorithm>

#include "app/sdk/SdkSupportManager.h"
#include "engine/geometry/Shuffle.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/RectTransform.h"
#include "ui/startgame/StartGameSale.h"
#include "ui/startgame/UIStartGame_Item.h"

namespace KelvoGame::Bubble::GameUI {

namespace {

// Both arguments are taken by value, so they live in the routine itself while it waits.
engine::Routine AfterSeconds(float seconds, void (*action)()) {
    co_yield engine::Wait::Seconds(seconds);
    action();
}

void ShowGiftAdvert() {
    if (SdkSupportNS::SdkSupportManager* sdk = SdkSupportNS::SdkSupportManager::Instance())
        sdk->ShowGameAd(-1, SdkSupportNS::SdkSupportManager::PlcType::GIFT);
}

}  // namespace

void UIStartGame_AwardProp::Awake() {
    if (engine::GameObject* effect = m_giftboxEffect.get()) effect->SetActive(false);
    m_noBuyedPreGameProps.clear();
}

void UIStartGame_AwardProp::Init() {
    if (engine::GameObject* effect = m_giftboxEffect.get()) effect->SetActive(false);
    for (engine::Ref<UIStartGame_Item>& slot : m_propItems) {
        if (!slot) continue;
        // Also returns the slot to the anchored position zero, undoing the spread of an earlier
        // double award.
        slot->Init();
        slot->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(false);
}

std::vector<GameItem::Type> UIStartGame_AwardProp::FilteBuyedPreGameProps(
    const std::vector<UIStartGame_Item*>& saleSlots) {
    m_noBuyedPreGameProps.clear();
    std::vector<GameItem::Type> types;
    for (UIStartGame_Item* slot : saleSlots) {
        if (slot->m_itemType() == GameItem::None) continue;
        const SaleItemInfo::Item* entry = StartGameSale::Entry(slot->m_itemType());
        // A selected pre-booster leaves the draw; an unselected one stays in it, and its slot is
        // remembered so that RandUI can grant it.
        if (entry && StartGameSale::IsPreBooster(*entry)) {
            if (slot->IsSelected()) continue;
            m_noBuyedPreGameProps.emplace_back(slot);
        }
        types.push_back(slot->m_itemType());
    }
    return types;
}

int UIStartGame_AwardProp::ShowPropAnim(const std::vector<UIStartGame_Item*>& saleSlots) {
    return RandUI(FilteBuyedPreGameProps(saleSlots));
}

int UIStartGame_AwardProp::RandUI(std::vector<GameItem::Type> types) {
    // Nothing to give means no effect and no advert either.
    if (types.empty()) return 0;
    engine::Shuffle(types);
    const int draw = engine::Random::Range(1, 101);
    // A draw of 15 with three types gives two awards, a draw of 16 gives one. A draw of 7 with a
    // single type gives min(2, 1) = 1, so the loop never reads past the list.
    const int count = std::min<int>(draw <= kTwoAwardsChance ? 2 : 1, static_cast<int>(types.size()));
    for (int i = 0; i < count; ++i) {
        UIStartGame_Item* award = m_propItems[i].get();
        if (!award) continue;
        award->SetItemType(types[i]);
        award->gameObject()->SetActive(true);
        for (engine::Ref<UIStartGame_Item>& sale : m_noBuyedPreGameProps)
            if (sale && sale->m_itemType() == types[i]) sale->Grant();
    }
    if (engine::GameObject* effect = m_giftboxEffect.get()) effect->SetActive(true);
    UIStartGame_Item* first = m_propItems[0].get();
    UIStartGame_Item* second = m_propItems[1].get();
    if (count == 2 && first && second && first->m_rectTransform() && second->m_rectTransform()) {
        engine::DOAnchorPosX(first->m_rectTransform(), kSpreadX, kSpreadSeconds)
            .SetEase(engine::Ease::Linear);
        // The awards move apart to +90 and -90 in the same time; the advert hangs on this tween
        // alone, so it is asked for once.
        engine::DOAnchorPosX(second->m_rectTransform(), -kSpreadX, kSpreadSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([] { ShowGiftAdvert(); });
    } else {
        StartRoutine(AfterSeconds(kAdvertDelay, &ShowGiftAdvert));
    }
    return count;
}

}  // namespace KelvoGame::Bubble::GameUI
