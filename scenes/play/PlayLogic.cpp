/*
 * Creates the start, win and lose sequences as children of one manager object. The manager finds
 * them by their place in the hierarchy, so a further sequence has to be put under the same object.
 */
#include "scenes/play/PlayLogic.h"

#include "engine/scene/GameObject.h"
#include "rules/logic/GameLogicLose.h"
#include "rules/logic/GameLogicStart.h"
#include "rules/logic/GameLogicWin.h"
#include "rules/logic/LogicManager.h"

namespace KelvoGame::Bubble {

void BuildPlayLogic(engine::Transform* root) {
    using engine::GameObject;
    // The manager component is added last, when its three children already exist.
    GameObject* logics = GameObject::Create("LogicManager", root);
    GameObject::Create("GameLogicStart", logics->transform())->AddComponent<Play::GameLogicStart>();
    GameObject::Create("GameLogicWin", logics->transform())->AddComponent<Play::GameLogicWin>();
    GameObject::Create("GameLogicLose", logics->transform())->AddComponent<Play::GameLogicLose>();
    // It collects the sequences under it when the scene wakes.
    logics->AddComponent<Play::LogicManager>();
}

}  // namespace KelvoGame::Bubble
