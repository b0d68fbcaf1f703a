#pragma once
#include <memory>
#include <vector>

#include "app/BaseScene.h"
#include "app/SceneInfo.h"
#include "app/SceneSettings.h"
#include "core/BaseGameService.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

// Brings one kind of content scene in and out, on the scene manager's loader holder.
class SceneLoader : public engine::Behaviour {
public:
    // Just before a scene of this kind is set up.
    virtual void Reset();
    virtual SceneInfo::Type type() const = 0;
    virtual engine::Routine OnUnLoadScene(engine::Ref<BaseScene> scene);
    virtual engine::Routine OnLoadScene(engine::Ref<BaseScene> scene,
                                        std::shared_ptr<SceneSettings> settings);

    // Sets up a content scene's services by priority, a group of equal priority at a time; each set-up
    // runs on the scene's root, so it stops when the scene goes. A group that finishes at once costs no
    // frame.
    engine::Routine SetupGameService(engine::Ref<BaseScene> scene, std::vector<BaseGameService*> services);
};

}  // namespace KelvoGame::Bubble
