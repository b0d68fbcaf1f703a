#pragma once
#include "app/GameItem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace KelvoGame::Bubble::GameUI {

// One item slot of the start popup: a sale slot, bought with coins by a tap and sold back by another,
// or an award slot under the gift box, which only shows its icon. The selected mark's active flag is
// the slot's selected state.
class UIStartGame_Item : public engine::Behaviour {
public:
    enum class PropType { AwardProp = 0, SaleProp = 1 };

    engine::Ref<engine::Image> m_image;
    engine::Ref<engine::Text> m_coinCountText;  // may be absent
    engine::Ref<engine::Button> m_getButton;
    engine::Ref<engine::Image> m_selectedImg;
    PropType m_propType = PropType::SaleProp;

    GameItem::Type m_itemType() const { return _itemType; }
    bool IsSelected() const;
    // Bought by a tap, and not yet sold back or refunded.
    bool m_isBought() const { return m_isTapBought && IsSelected(); }
    engine::RectTransform* m_rectTransform();

    // Empty: no type, not selected, at its place, refreshed.
    void Init();
    void SetItemType(GameItem::Type type);
    void UpdateUI();
    void OnGetButtonClick();
    // Closing the popup: what a tap bought is paid back; the slot empties.
    void CancelObtainItem();
    // The gift box gives the slot's item for free: selected, its button closed.
    void Grant();

private:
    void Start() override;
    void OnDestroy() override;
    void SetSelected(bool selected);

    GameItem::Type _itemType = GameItem::None;
    engine::Ref<engine::RectTransform> m_rect;
    // The coins a tap took, paid back exactly: the catalogue may not be read again the same way.
    int m_paid = 0;
    bool m_isTapBought = false;
};

}  // namespace KelvoGame::Bubble::GameUI
