#pragma once
#include "app/GameItem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace KelvoGame::UI::InOut {
class UIButton;
}

namespace KelvoGame::Bubble::GameUI {

// Presents an item the player has just unlocked; its continue button closes it.
class UIUnlockItemPopup : public engine::Behaviour {
public:
    engine::Ref<UI::InOut::UIButton> m_continueButton;
    engine::Ref<engine::Text> m_titleText;
    engine::Ref<engine::Image> m_itemImage;
    engine::Ref<engine::Text> m_descText;

    // The item's unlock title, icon and description from the item catalogue.
    void SetItemType(GameItem::Type type);

private:
    void Start() override;
    void OnDestroy() override;

    void OnContinueClick();
};

}  // namespace KelvoGame::Bubble::GameUI
