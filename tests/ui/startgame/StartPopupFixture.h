#pragma once
#include <array>
#include <string>

#include "app/Player.h"
#include "app/SceneManager.h"
#include "core/CachedComponent.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostSystem.h"
#include "engine/testing/WorldTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "scenes/GameScenes.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/startgame/LevelStartOpener.h"
#include "ui/startgame/UIStartGamePopup.h"
#include "ui/startgame/UIStartGame_Item.h"

namespace KelvoGame::Bubble::GameUI {

// The whole game from its kernel scene, standing in the level select, with the start popup opened
// through the level select's own way in and tapped through the pointer.
class StartPopupTest : public engine::testing::WorldTest {
protected:
    static constexpr int kStartCoins = 1000;

    void SetUp() override {
        RegisterGameScenes(world().scenes());
        world().scenes().LoadSceneAsync("KernelScene");
        ASSERT_TRUE(Reach(SceneInfo::Type::MainMenu));
        Scenes()->LoadScene(SceneInfo::Type::Level, nullptr, 0.0f);
        ASSERT_TRUE(Reach(SceneInfo::Type::Level));
        SetCoins(kStartCoins);
    }

    static SceneManager* Scenes() { return CachedComponent<SceneManager>::Instance(); }
    bool Reach(SceneInfo::Type type) {
        return StepUntil(
            [type] {
                SceneManager* scenes = Scenes();
                return scenes && !scenes->IsInSceneTransition() && scenes->CurrentScene() &&
                       scenes->CurrentScene()->SceneType() == type;
            },
            240);
    }
    static engine::DesktopHost& Host() {
        return dynamic_cast<engine::DesktopHost&>(*engine::HostSystem::Current());
    }
    static void OfferGiftbox(bool offered) {
        Host().SetAnswer(std::string(engine::DesktopHost::kAdvertClass), "isGiftboxAdsAvailabled", offered);
    }
    static Inventory& Items() { return Player::Instance()->m_inventory; }
    static int Coins() { return Items().GetItemCount(GameItem::Coin); }
    static void SetCoins(int coins) { Items().SetItem(GameItem::Coin, coins); }

    static UIStartGamePopup* Popup() {
        UI::UIPopup* popup = UI::UIManager::Instance()->GetPopupByName(UI::UIPopupNameType::StartGame);
        return popup ? popup->GetComponent<UIStartGamePopup>() : nullptr;
    }
    static bool PopupShown() { return Popup() && Popup()->gameObject()->activeSelf(); }
    // Opened as the level select opens it, its panel in place.
    UIStartGamePopup* Open(int levelName) {
        if (!OpenStartGamePopup(levelName)) return nullptr;
        if (!StepUntil([] { return Popup()->m_showAnimCompleted(); }, 120)) return nullptr;
        return Popup();
    }
    static UIStartGame_Item& Slot(int index) { return *Popup()->m_items[index]; }
    static int PriceOf(int index) { return std::stoi(Slot(index).m_coinCountText->text()); }
    static bool Pressable(const engine::Button* button) {
        return button->gameObject()->activeInHierarchy() && button->interactable();
    }
    // A tap in the middle of a part of the popup (an overlay canvas: world points are screen points),
    // and a few frames for it to be answered.
    void TapOn(const engine::Component* part) {
        std::array<engine::Vector3, 4> corners;
        static_cast<const engine::RectTransform*>(part->transform())->GetWorldCorners(corners);
        input().Tap({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
        StepFrames(2);
    }
    void TapSlot(int index) { TapOn(Slot(index).m_getButton.get()); }
    void TapClose() {
        for (engine::Button* button : Popup()->GetComponentsInChildren<engine::Button>())
            if (button->gameObject()->name() == "Close") TapOn(button);
    }
    // The interstitial adverts asked for the gift box's page.
    static int GiftAdverts() {
        int count = 0;
        for (const std::string& line : Host().CallLines())
            count += line.find("showGameAd(-1, 1)") != std::string::npos ? 1 : 0;
        return count;
    }
    // Closed: its Out animation over.
    bool Closes() {
        return StepUntil([] { return !PopupShown(); }, 120);
    }
};

}  // namespace KelvoGame::Bubble::GameUI
