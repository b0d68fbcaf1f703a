#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "ui/menu/MenuButtonItem.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace KelvoGame::Bubble::Menu {

// A button that flies out of the menu button to where the scene placed it, growing and fading in,
// and flies back into it.
class MenuButtonSubItem : public MenuButtonItem {
public:
    engine::Ref<engine::CanvasGroup> m_canvasGroup;  // found when created
    engine::Vector2 m_openPosition;                  // the anchored position when created
    engine::Ref<engine::Transform> m_contentTr;      // the first child, shown while the item is out

private:
    static constexpr float ClosedAlpha = 0.5f;

    void Awake() override;
    void SetShown(bool shown) override;
    void PoseOpen() override;
    void PoseClosed() override;
    void AddShowTweens(engine::Sequence& sequence, float duration) override;
    void AddHideTweens(engine::Sequence& sequence, float duration) override;
    void Pose(engine::Vector2 position, float scale, float alpha);
};

}  // namespace KelvoGame::Bubble::Menu
