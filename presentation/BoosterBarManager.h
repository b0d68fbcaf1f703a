#pragma once
#include "app/GameItem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble::Play {

class BaseBubbleTurret;
class UIBoosterBar3;
namespace Event {
struct OnComsumeInventoryItemEvent;
}

// The play screen's booster bar owner: sets the bar up and slides it out at the start, slides it away
// while the player drags the turret, follows the inventory's counts, and takes a booster from the
// inventory when a shot has used it.
class BoosterBarManager : public engine::Behaviour {
public:
    engine::Ref<UIBoosterBar3> m_rightBoosterBar;  // set in the scene; without one nothing happens

    void InitALlBoosterBar();
    void ShowAllBoosterBar();
    void HideAllBoosterBar();
    void UpdateAllBoosterBarUI();
    // The boosters a shot used since the play scene was made.
    int m_usedCount() const { return _usedCount; }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnTurretDragStateChange(BaseBubbleTurret* turret);
    void OnComsumeInventoryItem(const Event::OnComsumeInventoryItemEvent& e);
    void OnGameItemChange(GameItem::Type type, int count);

    int _usedCount = 0;
    bool m_listensToItems = false;
};

}  // namespace KelvoGame::Bubble::Play
