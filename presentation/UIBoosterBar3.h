#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweener.h"
#include "goals/PanelState.h"

namespace engine {
class RectTransform;
}

namespace KelvoGame::Bubble::Play {

class UIBooster3;

// The booster bar at the side of the play screen: the boosters the player owns, with their counts, in
// a container that slides out from the screen's edge and back. A click on an owned booster asks the
// shooter for it, unless shooting is blocked.
class UIBoosterBar3 : public engine::Behaviour {
public:
    float m_showSpeed = 200.0f;  // canvas units per second
    float m_hideSpeed = 200.0f;

    PanelState m_state() const { return _state; }
    bool m_hasBooster() const { return _hasBooster; }
    engine::RectTransform* m_containerTransform() const { return _container.get(); }
    int GetBoosterCount() const;
    UIBooster3* GetBooster(int slotIndex) const;

    // Shows a slot for each booster the player holds and sizes the container to them, closed.
    void InitBooster();
    void UpdateBoosterUI();
    void Show();
    void Hide();
    void OnBoosterClick(UIBooster3& booster);

private:
    void Awake() override;
    void Start() override;
    void SlideTo(float x, float speed, PanelState after);

    std::vector<engine::Ref<UIBooster3>> m_boosterList;
    engine::Ref<engine::RectTransform> _container;
    PanelState _state = PanelState::Closed;
    bool _hasBooster = false;
    engine::Tweener m_slide;
};

}  // namespace KelvoGame::Bubble::Play
