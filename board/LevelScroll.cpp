/*
 * Keeps the board at its resting height by shifting the local y of one transform. A play area
 * change refreshes the two height limits, from which the target is worked out. A game start resets
 * the state to None and picks up the transform; ScrollLevelOnGameStart then runs a tween in the
 * Welcome state, whose end switches to Normal. The per-frame catch-up moves the board only in
 * Normal and while _isScrolling is set; it clears that flag on arrival, so StartScroll has to set
 * it again.
 */
#include "board/LevelScroll.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "board/GameEnv.h"
#include "board/GameLevel.h"
#include "core/CurrentEventManager.h"
#include "core/event/play/OnGameStartEvent.h"
#include "core/event/play/OnPlayAreaChangedEvent.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace KelvoGame::Bubble {

namespace {

constexpr float kArrivedDistance = 0.001f;
constexpr float kFullSpeedDistance = 4.0f;  // world units from the target at which the catch-up is fastest
constexpr float kExtraSpeed = 10.0f;        // at full speed the catch-up runs 1 + this times moveSpeed

}  // namespace

void LevelScroll::Start() {
    _isScrolling = false;
    if (!m_gameEnv) m_gameEnv = engine::Object::FindObjectOfType<GameEnv>();
    if (!m_gameLevel) m_gameLevel = engine::Object::FindObjectOfType<GameLevel>();
    EventDispatcher& bus = CurrentEventManager::GetInstance();
    bus.Subscribe(this, &LevelScroll::OnPlayAreaChanged);
    bus.Subscribe(this, &LevelScroll::OnGameStart);
}

void LevelScroll::OnDestroy() {
    EventDispatcher& bus = CurrentEventManager::GetInstance();
    bus.Unsubscribe(this, &LevelScroll::OnPlayAreaChanged);
    bus.Unsubscribe(this, &LevelScroll::OnGameStart);
}

void LevelScroll::Update() {
    TicketScroll(engine::Time::deltaTime());
}

void LevelScroll::OnPlayAreaChanged(const Play::Event::OnPlayAreaChangedEvent&) {
    if (!m_gameLevel) return;
    const engine::Rect& area = m_gameLevel->m_playArea();
    const float r = m_gameLevel->m_cellRowHeight();
    // With a row height of 1, an area from y -5 to 9 and a roofGap of 0, the bottom limit is -5 +
    // 7 + 0.5 = 2.5, or -1.5 for the wheel, and the roof limit is 8.5.
    const float rowsAboveTurret = m_gameModeType == GameModeType::WHEEL ? 3.0f : 7.0f;
    _bottomLimitedHeight = area.yMin() + r * rowsAboveTurret + r * 0.5f;
    _roofLimitedHeight = area.yMax() - r * 0.5f - r * roofGap;
}

void LevelScroll::OnGameStart(const Play::Event::OnGameStartEvent&) {
    _state = State::None;
    m_onScrollCompleteEvent.Clear();
    m_translateTransform = m_gameEnv ? m_gameEnv->m_translateObjectTr() : nullptr;
}

std::optional<float> LevelScroll::GetBottomTargetHeight() const {
    if (!m_gameLevel || m_gameLevel->m_levelData().m_height() == 0) return std::nullopt;
    const float height = m_gameLevel->GetLevelHeight();
    // Limits of 2.5 and 8.5 leave 6 units: a board 10 high rests its lowest row at 2.5, one 4 high
    // at 4.5, which puts its roof at 8.5.
    if (height >= _roofLimitedHeight - _bottomLimitedHeight) return _bottomLimitedHeight;
    return _roofLimitedHeight - height;
}

float LevelScroll::GetCurBottomDelta() const {
    const std::optional<float> target = GetBottomTargetHeight();
    return target ? *target - m_gameLevel->BottomBubbleHeightWorld() : 0.0f;
}

void LevelScroll::ScrollLevelOnGameStart(float delay) {
    if (_state != State::None) {
        engine::Log::Error("ScrollLevelOnGameStart invalid state");
        return;
    }
    _state = State::Welcome;
    m_onScrollStateChangeOnWelcome(true);
    // The roof goes to its limit first, because the delta is measured from where the board then
    // stands.
    SetLevelRoofHeight(_roofLimitedHeight);
    const float delta = GetCurBottomDelta();
    _isScrolling = true;
    engine::Transform* translate = m_translateTransform.get();
    if (!translate) {
        // Without a board to move the start sequence would wait for this scroll for ever.
        engine::Log::Error("ScrollLevelOnGameStart no translate object");
        OnWelcomeScrollFinished();
        return;
    }
    engine::DOLocalMove(translate, translate->localPosition() + engine::Vector3{0.0f, delta, 0.0f},
                        GameInMoveSpeed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetDelay(delay)
        .OnComplete([self = engine::Ref<LevelScroll>(this)] {
            // The tween can outlive this component, so the Ref is tested before the call.
            if (self) self->OnWelcomeScrollFinished();
        });
}

void LevelScroll::OnWelcomeScrollFinished() {
    _state = State::Normal;
    m_onScrollStateChangeOnWelcome(false);
    _isScrolling = false;
    if (m_onScrollCompleteEvent.Count() > 0) m_onScrollCompleteEvent();
}

void LevelScroll::TicketScroll(float dt) {
    if (!_isScrolling || _state != State::Normal) return;
    const float delta = GetCurBottomDelta();
    const float distance = std::abs(delta);
    if (distance < kArrivedDistance) {
        _isScrolling = false;
        return;
    }
    // A cosine ease-in: at distance 2 it gives 1 - cos(45 degrees) = 0.29, so about 3.9 times
    // moveSpeed; from 4 units on it gives 1, so 11 times.
    const float eased = 1.0f - std::cos(std::min(distance, kFullSpeedDistance) / kFullSpeedDistance *
                                        std::numbers::pi_v<float> * 0.5f);
    const float step = dt * moveSpeed * (1.0f + kExtraSpeed * eased);
    // The clamp ends the last step exactly on the target instead of swinging past it.
    TranslateY(std::clamp(delta, -step, step));
}

void LevelScroll::SetLevelRoofHeight(float h) {
    if (!m_gameLevel) return;
    TranslateY(h - m_gameLevel->CubicToWorldPosition(m_gameLevel->m_roofPoint).y);
}

void LevelScroll::TranslateY(float h) {
    engine::Transform* translate = m_translateTransform.get();
    if (!translate) return;
    translate->SetLocalPosition(translate->localPosition() + engine::Vector3{0.0f, h, 0.0f});
}

}  // namespace KelvoGame::Bubble
