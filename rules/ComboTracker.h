#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play::Event {
struct OnGameStartEvent;
}  // namespace KelvoGame::Bubble::Play::Event

namespace KelvoGame::Bubble::Play {

// The run of successful moves in one game and the super mode it earns from the third on. The combo
// handler counts it once per move; the collectors, the praise popups and the shooter characters read it.
class ComboTracker : public engine::Behaviour {
public:
    static constexpr int kSuperModeCombo = 3;

    bool m_showComboEffect = false;  // set by the scene: a combo popup from the third success on

    int m_comboCount() const { return _comboCount; }
    bool m_isSuperMode() const { return _isSuperMode; }
    int m_superModeCount() const { return _superModeCount; }
    engine::Vector3 m_lastPos() const { return _lastPos; }

    // At every game start, restarts included: no run, no super mode, and no events.
    void Init();
    // The combo event carries the new count twice: the shooter characters react to (3, 3) exactly.
    void AddCombo();
    void ResetCombo();
    void SetCombo(int newCombo);

private:
    void OnEnable() override;
    void OnDestroy() override;
    void OnPlayerBubbleAttached(BubbleEntity* bubble);
    void OnGameStart(const Event::OnGameStartEvent&) { Init(); }

    int _comboCount = 0;
    bool _isSuperMode = false;
    int _superModeCount = 0;
    engine::Vector3 _lastPos;  // where the last shot attached: the combo popup shows there
    bool _subscribed = false;
};

}  // namespace KelvoGame::Bubble::Play
