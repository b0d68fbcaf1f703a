/*
 * Answers each query by looking the handle up afresh in the current world's registry, so a handle
 * whose record is gone yields false, zero or something empty instead of a dangling pointer.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

bool Scene::IsValid() const {
    return World::Current().scenes().Find(m_handle) != nullptr;
}

bool Scene::isLoaded() const {
    return IsValid();
}

bool Scene::isPersistent() const {
    auto* record = World::Current().scenes().Find(m_handle);
    return record && record->persistent;
}

const std::string& Scene::name() const {
    // The returned reference needs a string that outlives the call when there is no record.
    static const std::string none;
    auto* record = World::Current().scenes().Find(m_handle);
    return record ? record->name : none;
}

int Scene::rootCount() const {
    auto* record = World::Current().scenes().Find(m_handle);
    return record ? static_cast<int>(record->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    if (auto* record = World::Current().scenes().Find(m_handle))
        for (Transform* t : record->roots)
            roots.push_back(t->gameObject());
    return roots;
}

}  // namespace engine
