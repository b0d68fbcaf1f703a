#pragma once
#include <utility>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Ref.h"
#include "presentation/UIBaseBoosterBar.h"

namespace engine {
class Button;
class CanvasGroup;
class Transform;
}  // namespace engine

namespace KelvoGame::Bubble {
class Player;
}

namespace KelvoGame::Bubble::Play {

class UIBooster;
namespace Event {
struct OnComsumeInventoryItemEvent;
struct OnGameStartEvent;
}  // namespace Event

// The fixed booster bar: one booster of every kind, always in place. A click on an owned booster asks
// the shooter for it; on one with none left it offers the booster for coins and, once bought, uses it.
// The bar takes a booster from the inventory itself once a shot has used it.
class UIBoosterBar : public UIBaseBoosterBar {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Transform> _highlightRoot;  // holds the lifted booster above a tutorial's cover

    void set_m_lock(bool locked) override;
    bool HideTutorial() override;
    UIBaseBooster* HighlightItem(GameItem::Type type, bool hightLight) override;

    const std::vector<engine::Ref<UIBooster>>& m_bootserList() const { return _boosters; }
    UIBooster* m_curHighlightBooster() const { return _curHighlightBooster.get(); }
    // The first booster of the type; those before it have their look refreshed on the way.
    UIBooster* GetUIBoosterByGameItemType(GameItem::Type type);
    void OnBoosterClick(UIBooster& booster);
    // Offers the booster in the buy-booster popup and waits for the popup to close; with
    // `useAfterBuy`, a booster bought there is clicked at once.
    engine::Routine ShowReplenishment(GameItem::Type type, bool useAfterBuy);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnGameStart(const Event::OnGameStartEvent& e);
    void OnComsumeInventoryItem(const Event::OnComsumeInventoryItemEvent& e);
    void OnGameItemChange(GameItem::Type type, int count);
    void UpdateAllStates();

    std::vector<engine::Ref<UIBooster>> _boosters;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::Event<>::Handler>> _clicks;
    engine::Ref<Player> m_player;
    engine::Ref<UIBooster> _curHighlightBooster;
    // Where the lifted booster came from, to go back to.
    engine::Ref<engine::Transform> _highlightHome;
    bool _subscribed = false;
};

}  // namespace KelvoGame::Bubble::Play
