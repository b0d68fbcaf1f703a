/*
 * Predicts landings by running the real flight component on a temporary object in a plain loop,
 * with no frames passing. AimCandidates sweeps a cone of directions, asks PredictAttachPoint about
 * each and groups neighbouring answers.
 */
#include "rules/movement/ShotPredictor.h"

#include <cmath>

#include "board/GameLevel.h"
#include "board/LevelData.h"
#include "core/CachedComponent.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "rules/StandardBubbleAmmoMovement.h"

namespace KelvoGame::Bubble::Play {

std::optional<HexPoint> ShotPredictor::PredictAttachPoint(engine::Vector2 origin, engine::Vector2 dir,
                                                          float speed, int maxSteps) {
    // Without a direction or speed the probe would go nowhere, so this answers before one is
    // created.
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
    // A flight still running after maxSteps, or one ending on an occupied cell, gives no answer.
    const GameLevel* level = CachedComponent<GameLevel>::Instance();
    if (landed && level && !level->m_levelData().GetItem(flight->m_perfectPoint))
        cell = flight->m_perfectPoint;
    // The cell is copied out first, because `flight` dies with the probe. Immediate destruction
    // keeps a sweep from piling up probes.
    engine::Object::DestroyImmediate(probe);
    return cell;
}

std::vector<ShotPredictor::AimCandidate> ShotPredictor::AimCandidates(engine::Vector2 origin, float speed,
                                                                      float coneDegrees, float stepDegrees) {
    std::vector<AimCandidate> candidates;
    if (stepDegrees <= 0.0f) return candidates;
    // Runs of neighbouring aims that reach the same cell are kept as one, by their middle aim.
    std::vector<engine::Vector2> run;
    // With five aims in a run the third is kept, with four also the third (index 4 / 2 = 2).
    const auto closeRun = [&candidates, &run](HexPoint cell) {
        if (!run.empty()) candidates.push_back({run[run.size() / 2], cell});
        run.clear();
    };
    std::optional<HexPoint> runCell;
    // Starts one step inside the edge: a cone of 80 with step 1 tries 79 down to -79.
    for (float angle = coneDegrees - stepDegrees; angle > -coneDegrees; angle -= stepDegrees) {
        const float radians = angle * engine::Mathf::Deg2Rad;
        // Positive angles lean left: 30 degrees gives (-0.5, 0.87).
        const engine::Vector2 dir{-std::sin(radians), std::cos(radians)};
        const std::optional<HexPoint> cell = PredictAttachPoint(origin, dir, speed);
        // An aim without a cell also ends a run, so the same cell met again later opens a new one.
        if (cell != runCell && runCell) closeRun(*runCell);
        runCell = cell;
        if (cell) run.push_back(dir);
    }
    // The last run has no following aim to close it.
    if (runCell) closeRun(*runCell);
    return candidates;
}

}  // namespace KelvoGame::Bubble::Play
