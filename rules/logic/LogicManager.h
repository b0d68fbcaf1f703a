#pragma once
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "rules/logic/BaseGameLogic.h"
#include "rules/logic/ShootLogic.h"

namespace KelvoGame::Bubble::Play {

// Owns the turret's shoot-block mask and the level's framing sequences (the BaseGameLogic components on
// its object and below), and runs one sequence at a time.
class LogicManager : public engine::Behaviour {
public:
    // Refused, with an error, while any sequence runs: a quit during a win, or an out-of-ammo loss during
    // the intro, must not start a second sequence.
    template <typename T>
    void RunLogic(const BaseGameLogic::Args* args = nullptr) {
        if (IsLogicRunning()) {
            engine::Log::Error("Cut scene is running");
            return;
        }
        if (T* logic = GetLogic<T>()) logic->StartLogic(args);
    }

    template <typename T>
    T* GetLogic() const {
        for (const engine::Ref<BaseGameLogic>& logic : m_cutSceneList)
            if (T* found = dynamic_cast<T*>(logic.get())) return found;
        return nullptr;
    }

    bool IsLogicRunning() const;
    ShootLogic& m_shootLogic() { return _shootLogic; }
    const ShootLogic& m_shootLogic() const { return _shootLogic; }

private:
    void Awake() override;

    std::vector<engine::Ref<BaseGameLogic>> m_cutSceneList;  // in hierarchy order
    ShootLogic _shootLogic;
};

}  // namespace KelvoGame::Bubble::Play
