#pragma once
#include <unordered_map>

#include "engine/pool/TemplatePool.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace KelvoGame {

// Pooling for plain template objects, which carry no RecyclableObject: remembers which pool each
// instance it handed out came from. A scene component, found through the cached lookup and never made
// on demand; without one in the loaded scenes both operations refuse with an error.
class NormalPools : public engine::Behaviour {
public:
    // An instance from the template's pool (made when missing, with no preload and no capacity limit)
    // under `parent`, active or not.
    static engine::GameObject* SpawnFromPool(engine::GameObject* templateObject, engine::Transform* parent,
                                             bool active);
    // Gives an instance it handed out back to its pool; any other object is logged and left alone.
    static void Despawn(engine::GameObject* instance);

private:
    static NormalPools* Find();

    std::unordered_map<int, engine::Ref<engine::TemplatePool>> m_spawnedObjects;  // instance id -> its pool
};

}  // namespace KelvoGame
