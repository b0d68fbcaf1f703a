#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweener.h"
#include "goals/PanelState.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace KelvoGame::Bubble::GameUI {

// A side panel with tabs that slides in from its closed place and out again, with a screen cover
// that closes it when tapped. Closed -> Openning -> Openned -> Closing -> Closed.
class UISliderBarCtrl : public engine::Behaviour {
public:
    struct SliderItem {
        engine::Ref<engine::Button> m_button;        // the tab
        engine::Ref<engine::Image> m_selectedImage;  // the tab's highlight
        engine::Ref<engine::Transform> m_contentTr;  // the tab's content
        int m_index = 0;                             // set when started
    };

    std::vector<SliderItem> m_sliderItems;
    engine::Ref<engine::CanvasGroup>
        m_canvasGroup;  // the panel's input switch; found when started when not set
    engine::Ref<engine::RectTransform> m_moverTr;     // the sliding part
    engine::Ref<engine::GameObject> m_overlayObject;  // covers the screen while open; carries a button
    engine::Ref<engine::GameObject> m_contentRootObject;
    float m_animDuration = 0.5f;

    int m_selectedIndex() const { return _selectedIndex; }
    PanelState m_state() const { return _state; }
    float m_defaultClosedX() const { return _defaultClosedX; }

    // From Closed only (a close under way is ended first); `showLast` shows the last tab shown again.
    void OpenSlider(bool withAnim, bool showLast);
    // From Openned only.
    void CloseSlider(bool withAnim);
    void SwitchContent(int index);
    // Highlights that tab alone; -1: none.
    void SetFocusTab(int index);

private:
    void Start() override;
    void OnDestroy() override;

    void OnTabClick(int index);
    void OnOverlayClick();
    void OnOpened();
    void OnClosed();
    void SetInput(bool on);

    engine::Tweener m_moverTween;
    int _selectedIndex = -1;
    PanelState _state = PanelState::None;
    float _defaultClosedX = 0.0f;
};

}  // namespace KelvoGame::Bubble::GameUI
