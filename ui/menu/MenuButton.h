#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "goals/PanelState.h"

namespace engine {
class Transform;
}

namespace KelvoGame::Bubble::Menu {

class MenuButtonOverlay;
class MenuButtonSubItem;

// The expandable menu button: a tap brings its sub-items out over a dimmed screen, another tap (or a
// tap on the dimmed screen) takes them back. It starts closed.
class MenuButton : public engine::Behaviour {
public:
    std::vector<engine::Ref<MenuButtonSubItem>> m_subItemList;  // every sub-item below it, when created
    engine::Ref<engine::Transform> m_mainTr;                    // the main button; set by the scene
    engine::Ref<MenuButtonOverlay> m_overlay;                   // set by the scene

    // The sub-items' common state; None while they disagree.
    PanelState GetState() const;
    void OnClick();
    void OnOverlayClick();
    void ShowAllItem(bool instant);
    void HideAllItem(bool instant);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Wire(bool on);
};

}  // namespace KelvoGame::Bubble::Menu
