#pragma once
#include <cstdint>
#include <optional>

#include "board/GameModeType.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble::Play::Event {
struct OnGameStartEvent;
struct OnPlayAreaChangedEvent;
}  // namespace KelvoGame::Bubble::Play::Event

namespace KelvoGame::Bubble {

class GameEnv;
class GameLevel;

// Moves the board up and down through the translate object so that its lowest row sits at a fixed
// height above the turret, or, for a board that fits, so that its roof sits at the top limit. A game
// opens with the welcome scroll (roof at the limit, then a steady move to the target); during play it
// catches up after every change of the board, faster the further it has to go. Heights are world y.
class LevelScroll final : public engine::Behaviour {
public:
    enum class State : std::int32_t { None = 0, Welcome = 1, Normal = 2 };

    engine::Ref<GameEnv> m_gameEnv;                       // found when it starts unless set
    engine::Ref<GameLevel> m_gameLevel;                   // found when it starts unless set
    GameModeType m_gameModeType = GameModeType::CLASSIC;  // the running game mode reports it
    float moveSpeed = 1.0f;                               // catch-up speed factor, world units per second
    float GameInMoveSpeed = 1.0f;                         // welcome scroll speed, world units per second
    float roofGap = 0.0f;                     // the roof limit's distance below the play area's top, in rows
    engine::Event<> m_onScrollCompleteEvent;  // the welcome scroll ended; emptied at game start
    engine::Event<bool>
        m_onScrollStateChangeOnWelcome;  // true as the welcome scroll starts, false as it ends

    State m_state() const { return _state; }
    float m_bottomLimitedHeight() const { return _bottomLimitedHeight; }
    float m_roofLimitedHeight() const { return _roofLimitedHeight; }
    bool m_isScrolling() const { return _isScrolling; }

    void ScrollLevelOnGameStart(float delay);
    // Where the lowest row belongs; none while the board has no row.
    std::optional<float> GetBottomTargetHeight() const;
    // How far the board must move up (positive) for its lowest row to reach its target; 0 without one.
    float GetCurBottomDelta() const;
    void TicketScroll(float dt);
    void StartScroll() { _isScrolling = true; }
    // Moves the board so that the roof point's world y becomes h.
    void SetLevelRoofHeight(float h);
    void TranslateY(float h);

private:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnPlayAreaChanged(const Play::Event::OnPlayAreaChangedEvent& e);
    void OnGameStart(const Play::Event::OnGameStartEvent& e);
    void OnWelcomeScrollFinished();

    State _state = State::None;
    float _bottomLimitedHeight = 0.0f;
    float _roofLimitedHeight = 0.0f;
    bool _isScrolling = false;
    engine::Ref<engine::Transform> m_translateTransform;  // taken at game start
};

}  // namespace KelvoGame::Bubble
