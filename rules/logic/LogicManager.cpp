/*
 * Collects the sequence components once at Awake, inactive ones included, and answers running as
 * soon as one of them says it is.
 */
#include "rules/logic/LogicManager.h"

#include "engine/scene/GameObject.h"

namespace KelvoGame::Bubble::Play {

void LogicManager::Awake() {
    for (BaseGameLogic* logic : gameObject()->GetComponentsInChildren<BaseGameLogic>(true))
        m_cutSceneList.emplace_back(logic);
}

bool LogicManager::IsLogicRunning() const {
    for (const engine::Ref<BaseGameLogic>& logic : m_cutSceneList)
        if (logic && logic->IsRunning()) return true;
    return false;
}

}  // namespace KelvoGame::Bubble::Play
