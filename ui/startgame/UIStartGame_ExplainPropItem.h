#pragma once
#include "app/GameItem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

namespace KelvoGame::Bubble::GameUI {

// A row of the start popup's explanation panel: the item, its title and its description, as pictures
// at their own size.
class UIStartGame_ExplainPropItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_propTitleImg;
    engine::Ref<engine::Image> m_propDescImg;
    engine::Ref<engine::Image> m_propImg;

    GameItem::Type m_itemType() const { return _itemType; }
    void SetItemType(GameItem::Type type);
    void UpdateUI();

private:
    GameItem::Type _itemType = GameItem::None;
};

}  // namespace KelvoGame::Bubble::GameUI
