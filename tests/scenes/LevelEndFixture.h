#pragma once
#include <array>
#include <string>

#include "app/CombatHistory.h"
#include "app/LevelItemStatus.h"
#include "app/Player.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "scenes/PlayTurnFixture.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"

namespace KelvoGame::Bubble {

// The end of a level in the real play scene: played on the turret, its popups answered by taps on
// their buttons, the Android layer the desktop stand-in that the test scripts.
class LevelEndFixture : public PlayTurnFixture {
protected:
    using Name = UI::UIPopupNameType;

    // Level 1 with a single shot, fired straight up: it cannot be won.
    bool OpenAndMissTheOnlyShot() {
        std::shared_ptr<LevelItemFullDefinition> oneShot = Definition(1);
        oneShot->queue = 1;
        return OpenLevel(oneShot) && Shoot({0.0f, 1.0f});
    }
    bool BackOnTheLevelSelect() {
        return StepUntil(
            [] {
                return !Shell()->IsInSceneTransition() && Shell()->CurrentScene() &&
                       Shell()->CurrentScene()->SceneType() == SceneInfo::Type::Level;
            },
            600);
    }
    static const LevelItemStatus& Status(int level) {
        return *LevelManager::Instance()->GetLevelStatus(level);
    }

    static UI::UIPopup* Popup(Name name) { return UI::UIManager::Instance()->GetPopupByName(name); }
    static bool Up(Name name) {
        const UI::UIPopup* popup = Popup(name);
        return popup && popup->gameObject()->activeSelf();
    }
    template <typename T>
    static T* Content(Name name) {
        UI::UIPopup* popup = Popup(name);
        return popup ? popup->GetComponent<T>() : nullptr;
    }
    // Runs frames until the popup is up and has come in.
    bool WaitForPopup(Name name, int frames = 900) {
        if (!StepUntil([name] { return Up(name); }, frames)) return false;
        StepFrames(kPopupInFrames);
        return true;
    }
    // A tap in the middle of the button, as a finger gives it.
    void TapOn(const engine::Component* part) {
        std::array<engine::Vector3, 4> corners;
        static_cast<const engine::RectTransform*>(part->transform())->GetWorldCorners(corners);
        input().Tap({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
    }

    engine::DesktopHost& Host() {
        return dynamic_cast<engine::DesktopHost&>(world().GetSystem<engine::HostSystem>()->host());
    }
    static Player& Profile() { return *Player::Instance(); }
    static int Coins() { return Profile().m_inventory.GetItemCount(GameItem::Type::Coin); }
    static CombatHistory& History() { return *Profile().m_combatHistory; }
    // The results on file, as a fresh read finds them.
    static std::vector<CombatHistory::CombatInfo> ResultsOnFile() {
        CombatHistory read;
        read.ReadFromFile();
        return read.GetCombatInfoList();
    }

    static constexpr int kPopupInFrames = 40;
};

}  // namespace KelvoGame::Bubble
