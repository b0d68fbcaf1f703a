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

namespace KelvoGame::Bubble::Play {

class UIBoosterBar3;

// One booster of the side bar: its picture, the count the player owns and a button that takes clicks
// while there is one. Its slot (the parent) is shown or hidden by the bar.
class UIBooster3 : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_image;
    engine::Ref<engine::Text> m_count;

    engine::RectTransform* m_slotTransform() const;
    UIBoosterBar3* m_boosterBar() const { return _boosterBar.get(); }
    GameItem::Type GetGameItemType() const { return _itemType; }
    void SetGameItemType(GameItem::Type type);
    // Count, picture, and whether the button takes clicks.
    void UpdateUI();
    // From the bar, when it is made: its slot, its bar, its click.
    void Init(UIBoosterBar3& bar);

private:
    void OnDestroy() override;
    void OnClick();

    GameItem::Type _itemType = GameItem::None;
    engine::Ref<UIBoosterBar3> _boosterBar;
};

}  // namespace KelvoGame::Bubble::Play
