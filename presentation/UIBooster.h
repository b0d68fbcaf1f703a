#pragma once
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "presentation/UIBaseBooster.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// One booster of the fixed bar: every booster kind has one, shown locked until the player has it
// unlocked, then with its picture and count, or "+" when none is left (a click then offers to buy one).
class UIBooster : public UIBaseBooster {
public:
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::Image> _itemImage;
    std::shared_ptr<engine::Sprite> _lockBgSprite;
    std::shared_ptr<engine::Sprite> _normalBgSprite;
    GameItem::Type _type = GameItem::None;  // set in the scene
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::Image> _countImageBg;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> _blockImage;

    bool m_blocked() const override { return _blocked; }
    void set_m_blocked(bool blocked) override { _blocked = blocked; }
    GameItem::Type m_type() const override { return _type; }
    void SetBlock(bool b) override;
    void SetLock(bool locked) override;
    void UpdateState() override;

    std::string ToString() const;

private:
    bool _blocked = false;
};

}  // namespace KelvoGame::Bubble::Play
