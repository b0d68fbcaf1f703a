#pragma once
#include "app/GameItem.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace KelvoGame::UI {
class UIPopup;
namespace InOut {
class UIButton;
struct InOutAnimationSetInfo;
}  // namespace InOut
}  // namespace KelvoGame::UI

namespace KelvoGame::Bubble::GameUI {

// Sells one booster for coins, at its in-game price: one purchase, one booster. The coin bar comes in
// with the popup and, outside the level select, leaves with it.
class UIBuyBoosterPopup : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_descText;
    engine::Ref<engine::Image> m_image;
    engine::Ref<UI::InOut::UIButton> m_buyButton;
    engine::Ref<engine::Text> m_coinText;
    engine::Event<UIBuyBoosterPopup*> m_onBuyCompleteEvent;

    GameItem::Type m_itemType() const { return _itemType; }
    void set_m_itemType(GameItem::Type type) { _itemType = type; }

    // The item to sell; the listeners of the last showing are dropped.
    void Init(GameItem::Type type);
    // The description, icon and price of the item; the buy button takes taps when the coins cover it.
    void UpdateUI();
    void OnBuyButtonClick();
    void OnHideByButton(UI::InOut::UIButton* button);

    const engine::MessageTable* messageTable() const override;

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPopupIn(const UI::InOut::InOutAnimationSetInfo& set, bool instant);
    void OnPopupOut(const UI::InOut::InOutAnimationSetInfo& set, bool instant);

    engine::Ref<UI::UIPopup> m_popup;
    GameItem::Type _itemType = GameItem::Type::None;
};

}  // namespace KelvoGame::Bubble::GameUI
