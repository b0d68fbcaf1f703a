/*
 * Keeps a button enabled only while the advert front has an offer, and pays out the coins an offer
 * earns. Availability is polled at the start, at a set interval and after each click; the click
 * also hands the front a callback bound to this object, which OnDestroy has the front forget.
 */
#include "app/sdk/OfferAds.h"

#include "app/GameItem.h"
#include "app/Player.h"
#include "app/sdk/SdkSupportManager.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Graphic.h"

namespace KelvoGame::SdkSupportNS {
namespace {

// Steps of 1/60 s do not add up to exactly two seconds in floats.
constexpr float kTimeTolerance = 1e-4f;

}  // namespace

void OfferAds::Start() {
    Refresh();
    if (m_button) m_button->onClick().Subscribe(this, &OfferAds::OnClick);
}

void OfferAds::OnDestroy() {
    if (m_button) m_button->onClick().Unsubscribe({this, &OfferAds::OnClick});
    // A reward that arrives later must not call into this destroyed object.
    if (SdkSupportManager::HasInstance()) SdkSupportManager::Instance()->ForgetOfferReward(this);
}

void OfferAds::FixedUpdate() {
    m_currentTime += engine::Time::fixedDeltaTime();
    // For an interval of 2 s, a sum of 1.99995 counts as reached instead of waiting one more step.
    if (m_currentTime + kTimeTolerance < m_intervalTime) return;
    Refresh();
    m_currentTime = 0.0f;
}

void OfferAds::Refresh() {
    SdkSupportManager* front = SdkSupportManager::Instance();
    const bool available = front && front->HasOffer(SdkSupportManager::OfferAdTaskType::ALL);
    if (!m_button) return;
    m_button->SetEnabled(available);
    if (engine::Graphic* picture = m_button->targetGraphic()) picture->SetEnabled(available);
}

void OfferAds::OnClick() {
    if (SdkSupportManager* front = SdkSupportManager::Instance())
        front->ShowOffer(SdkSupportManager::OfferAdTaskType::ALL, {this, &OfferAds::OnOfferReward});
    Refresh();
}

void OfferAds::OnOfferReward(int coins) {
    // Zero or negative rewards are dropped, so an offer cannot take coins away.
    if (coins <= 0) return;
    Bubble::Player* player = Bubble::Player::Instance();
    // A reward that arrives while there is no player is dropped.
    if (!player) return;
    const int total = player->m_inventory.AddItem(Bubble::GameItem::Type::Coin, coins);
    engine::Log::Info("offer paid ", coins, " coins; the player has ", total);
}

}  // namespace KelvoGame::SdkSupportNS
