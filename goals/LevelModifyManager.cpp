/*
 * Runs queued board actions one after another and keeps two delayed requests, one for the hang
 * check and one for the level scroll. Actions book these requests while they run; UpdateHang and
 * UpdateLevelScroll count them down by frame time and do the work when due. Requests that overlap
 * are merged, so many actions cause few checks.
 */
#include "goals/LevelModifyManager.h"

#include <algorithm>

#include "board/BubbleFinder.h"
#include "board/GamePlayScene.h"
#include "board/LevelScroll.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Time.h"
#include "goals/LevelModifyAction.h"

namespace KelvoGame::Bubble::Play {

namespace {

// Frame times add up with rounding errors; a timer this close to its end has run out.
constexpr float kTimeTolerance = 1e-4f;
constexpr float kScrollAfterHang = 0.1f;  // seconds

}  // namespace

// Merges requests by keeping the earliest and the latest delay. Asking for 1.0 and then 0.5 gives
// time 0.5 and nextTime 1.0: it fires after 0.5 seconds and again 0.5 seconds later, while a
// further 0.7 in the same frame would change nothing.
void LevelModifyManager::Request::Arm(float delay) {
    if (!IsArmed()) {
        elapsedTimeSum = 0.0f;
        time = delay;
        nextTime = delay;
    }
    time = std::min(delay, time);
    nextTime = std::max(delay, nextTime);
}

// Returns true in the frame a request falls due. It may stay armed after that for the latest time;
// once that has passed too, elapsedTimeSum goes to -1 and the request is spent.
bool LevelModifyManager::Request::Step(float deltaTime) {
    if (!IsArmed()) return false;
    nextTime -= deltaTime;
    time -= deltaTime;
    elapsedTimeSum += deltaTime;
    if (time > kTimeTolerance) return false;
    if (nextTime > kTimeTolerance) {
        elapsedTimeSum = 0.0f;  // once more at the latest time asked
        time = nextTime;
    } else {
        elapsedTimeSum = -1.0f;
    }
    return true;
}

void LevelModifyManager::OnEnable() {
    bubbleGame = GamePlayScene::Instance();
    updateHangRequest = {};
    updateLevelScrollRequest = {};
    actionNest = 0;
}

void LevelModifyManager::PerformAction(std::shared_ptr<LevelModifyAction> action) {
    if (!action) return;
    actionList.push_back(std::move(action));
    // With no action running, the action has run by the time this returns; called from inside an
    // action, it is only queued.
    if (actionNest <= 0) RunAction();
}

void LevelModifyManager::RunAction() {
    // An action queued by one that runs waits for this loop, which takes it next.
    while (!actionList.empty()) {
        // Taken off the queue before it runs, and kept alive by this local pointer until its last
        // callback has returned.
        std::shared_ptr<LevelModifyAction> action = std::move(actionList.front());
        actionList.pop_front();
        ++actionNest;
        action->bubbleGame = bubbleGame.get();
        action->levelModifyManager = this;
        // An action whose condition fails is dropped without any event, completion included.
        if (action->Condition()) {
            action->OnStart();
            action->DoAction();
            if (action->IsSuccess())
                action->OnSuccess();
            else
                action->OnFail();
            action->OnComplete();
        }
        --actionNest;
    }
}

void LevelModifyManager::RequestUpdateHangBubble(float delay) {
    updateHangRequest.Arm(delay);
}

void LevelModifyManager::RequestUpdateLevelScroll(float delay) {
    const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    // A level that cannot scroll drops the request here; without settings, scrolling is taken as
    // allowed.
    if (settings && !settings->IsLevelCanScroll) return;
    updateLevelScrollRequest.Arm(delay);
}

bool LevelModifyManager::UpdateHang() {
    if (!updateHangRequest.Step(engine::Time::deltaTime())) return updateHangRequest.IsArmed();
    const GamePlayScene* scene = bubbleGame.get();
    BubbleFinder* finder = scene ? scene->m_bubbleFinder() : nullptr;
    // A scroll already pending is left as it is, since arming it with 0.1 would bring it forward.
    if (finder && finder->UpdateHangBubble() && !updateLevelScrollRequest.IsArmed())
        RequestUpdateLevelScroll(kScrollAfterHang);
    // Still true after a check when a later one remains to be done.
    return updateHangRequest.IsArmed();
}

bool LevelModifyManager::UpdateLevelScroll() {
    if (!updateLevelScrollRequest.Step(engine::Time::deltaTime())) return updateLevelScrollRequest.IsArmed();
    const GamePlayScene* scene = bubbleGame.get();
    if (LevelScroll* scroll = scene ? scene->m_levelScroll() : nullptr) scroll->StartScroll();
    return updateLevelScrollRequest.IsArmed();
}

}  // namespace KelvoGame::Bubble::Play
