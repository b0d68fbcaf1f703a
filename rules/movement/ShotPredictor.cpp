#include "rules/movement/ShotPredictor.h"

#include "board/GameLevel.h"
#include "board/LevelData.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "rules/StandardBubbleAmmoMovement.h"

namespace KelvoGame::Bubble::Play {

std::optional<HexPoint> ShotPredictor::PredictAttachPoint(engine::Vector2 origin, engine::Vector2 dir,
                                                          float speed, int maxSteps) {
    if (dir.sqrMagnitude() == 0.0f || speed <= 0.0f) return std::nullopt;
    engine::GameObject* probe = engine::GameObject::Create("ShotPrediction");
    probe->transform()->SetPosition({origin.x, origin.y, 0.0f});
    auto* flight = probe->AddComponent<StandardBubbleAmmoMovement>();
    flight->Shoot(dir.normalized(), speed);
    const float step = engine::Time::fixedDeltaTime();
    for (int i = 0; i < maxSteps && flight->m_isRunning(); ++i)
        flight->StepFlight(step);
    std::optional<HexPoint> cell;
    const bool landed = !flight->m_isRunning() &&
                        (flight->m_hitBubble || flight->m_hitWall || flight->m_isInOffscreenPosition);
    const GameLevel* level = CachedComponent<GameLevel>::Instance();
    if (landed && level && !level->m_levelData().GetItem(flight->m_perfectPoint))
        cell = flight->m_perfectPoint;
    engine::Object::DestroyImmediate(probe);
    return cell;
}

}  // namespace KelvoGame::Bubble::Play
