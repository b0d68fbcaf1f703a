/*
 * Runs each showing from a flag, m_isCountdownning, and the seconds left in m_totalTime. Init sets
 * both and decides which buttons show; Update spends the time and hides the popup when it runs
 * out. A tap on either button stops the countdown before raising that button's event, so the
 * timeout can't hide the popup while the opener handles the tap.
 */
#include "ui/gameui/UIFreeVideoPopup.h"

#include <algorithm>

#include "app/Player.h"
#include "app/ResourceManager.h"
#include "app/SaleItemInfo.h"
#include "app/audio/AudioManager.h"
#include "app/sdk/SdkSupportManager.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "presentation/UINormalProgressBar.h"
#include "ui/UIManager.h"

namespace KelvoGame::Bubble::GameUI {

void UIFreeVideoPopup::Start() {
    if (m_processBar) m_processBar->setupMax(static_cast<float>(m_delayTime));
    Init();
}

void UIFreeVideoPopup::OnEnable() {
    Init();
}

void UIFreeVideoPopup::OnDisable() {
    m_onButtonFreeClickEvent.Clear();
    m_onButtonCoinClickEvent.Clear();
}

void UIFreeVideoPopup::Init() {
    m_totalTime = static_cast<float>(m_delayTime);
    m_isCountdownning = true;
    // The coin button starts hidden, so with no resources or no relive entry on sale it stays
    // hidden.
    if (m_buttonCoin) m_buttonCoin->gameObject()->SetActive(false);
    const ResourceManager* resources = ResourceManager::HasInstance() ? ResourceManager::Instance() : nullptr;
    const SaleItemInfo* sales = resources ? resources->m_saleItemInfo.get() : nullptr;
    if (const SaleItemInfo::Item* relive =
            sales ? sales->GetItemByGameItemType(GameItem::Type::ReliveCoin, SaleItemInfo::SaleAt::InGame)
                  : nullptr) {
        const int coins =
            Player::HasInstance() ? Player::Instance()->m_inventory.GetItemCount(GameItem::Type::Coin) : 0;
        // The exact price is enough: at a price of 50, 50 coins give 0 and show the button, while
        // 49 give -1 and hide it.
        if (m_buttonCoin) m_buttonCoin->gameObject()->SetActive(coins - relive->m_coin >= 0);
        if (m_coinText) m_coinText->SetText(std::to_string(relive->m_coin));
    }
    if (m_buttonFree) {
        SdkSupportNS::SdkSupportManager* front = SdkSupportNS::SdkSupportManager::Instance();
        m_buttonFree->gameObject()->SetActive(front && front->IsVideoAdAvailable());
    }
}

void UIFreeVideoPopup::Update() {
    if (!m_isCountdownning) return;
    m_totalTime -= engine::Time::unscaledDeltaTime();
    // The cast drops the fraction, so 9.4 s left shows as 9 and the last second as 0; max keeps a
    // long frame's overshoot, such as -1.3, at 0.
    if (m_processBar) m_processBar->SetProgressValue(std::max(static_cast<int>(m_totalTime), 0));
    if (m_totalTime > 0.0f) return;
    // Stopped before hiding, so later frames return at once and don't ask for the hide again.
    StopCountdown();
    if (UI::UIManager* popups = UI::UIManager::Instance())
        popups->HidePopup(UI::UIPopupNameType::FreeVideoSupplement, false);
}

void UIFreeVideoPopup::StopCountdown() {
    m_isCountdownning = false;
    m_totalTime = static_cast<float>(m_delayTime);
}

void UIFreeVideoPopup::OnButtonFreeClick() {
    StopCountdown();
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Generic_Button_1);
    m_onButtonFreeClickEvent.Raise();
}

void UIFreeVideoPopup::OnButtonCoinClick() {
    StopCountdown();
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Generic_Button_1);
    m_onButtonCoinClickEvent.Raise();
}

}  // namespace KelvoGame::Bubble::GameUI
